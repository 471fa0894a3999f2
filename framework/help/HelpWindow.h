#pragma once

#include <QWidget>

#include <string>

#include "help/HelpFile.h"
#include "help/HelpWindowState.h"

class QScreen;
class QToolButton;
class QTreeWidget;

namespace korvan::help {

class HelpBrowser;

// The application's help window: the topics in a tree beside the text view,
// with Back, Forward and Contents above.
class HelpWindow : public QWidget {
public:
    HelpWindow();

    void SetHelpFile(HelpFile file);
    void ShowTopicList();
    void ShowContext(unsigned long context);
    HelpWindowState State() const;
    // Makes the window fit the available part of screen (the primary screen
    // when null), centred on it, when it is placed for the first time or no
    // longer fits there.
    void FitScreen(const QScreen* screen);

    // A window shown while a modal one is open gets no input, so the help window
    // becomes the modal window's child for as long as that stays on screen.
    // nullptr makes it a top-level window of its own again.
    void StayAbove(QWidget* modal);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Open(const std::string& url);
    void FillTopicTree();
    void MarkCurrentPage();
    void Reparent(QWidget* parent);

    HelpFile m_file;
    HelpBrowser* m_browser = nullptr;
    QTreeWidget* m_topics = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    bool m_bPlaced = false;
};

} // namespace korvan::help
