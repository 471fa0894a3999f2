#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

#include "core/Types.h"

namespace korvan::bars {

// The status-line prompts of a toolbar's buttons while the pointer rests on
// them. A prompt shows after a short rest on a button, or at once while the
// prompt of another button is showing; off the buttons the idle text returns.
class ToolbarFlyby : public QObject {
public:
    static constexpr std::chrono::milliseconds kPromptDelay{300};

    // Shows the prompt of a command on the status line, or the idle text for 0.
    using ShowPrompt = std::function<void(core::UINT nID)>;

    ToolbarFlyby(QObject* parent, ShowPrompt showPrompt);

    void Watch(QWidget* button, core::UINT nID);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnEnterButton(core::UINT nID);
    void OnLeaveButton();
    void Show(core::UINT nID);

    ShowPrompt m_showPrompt;
    QTimer m_delay;
    // Leaving one button and entering the next arrive together; the check that
    // the pointer is off every button waits until both have been seen.
    QTimer m_offButtons;
    core::UINT m_nPending = 0;
    core::UINT m_nShown = 0; // the command whose prompt shows, 0 for none
};

} // namespace korvan::bars
