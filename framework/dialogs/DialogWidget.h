#pragma once

#include <QDialog>
#include <vector>

#include "dialogs/DialogControls.h"

namespace korvan::resources {
struct DialogTemplate;
} // namespace korvan::resources

namespace korvan::dialogs {

// The Qt side of a CDialog: a dialog window laid out from a template. Its push
// buttons, Esc and the close box all end up as the id of a command handed to
// onCommand (IDCANCEL for Esc and the close box); ending the dialog is the
// handler's business.
class DialogWidget : public QDialog {
public:
    DialogWidget(QWidget* owner, ButtonHandler onCommand);

    // Makes the window and its controls; false when the template asks for a
    // control this framework cannot make.
    bool Build(const resources::DialogTemplate& dialogTemplate);

    // The control with template id nID, the first one when several share it.
    QWidget* Control(int nID) const;
    // The first control, in template order, that Tab can reach.
    QWidget* FirstTabStop() const;

    void reject() override;

private:
    void Place(const resources::DialogTemplate& dialogTemplate);

    ButtonHandler m_onCommand;
    std::vector<QWidget*> m_controls; // in template order
};

// The control with template id nID of window, or null when window is no
// DialogWidget or has no such control.
QWidget* DialogControl(const QWidget* window, int nID);

} // namespace korvan::dialogs
