/*
 * Turns a dialog template into a Qt dialog window and finds its controls again by id or tab order.
 * Build fills m_controls in template order, and the lookups search that list, so they find nothing
 * before it has run. Nothing here closes the window: button presses and reject pass an id to
 * m_onCommand, whose owner decides.
 */
#include "dialogs/DialogWidget.h"

#include <QScreen>

#include "core/Diagnostics.h"
#include "dialogs/DialogUnits.h"
#include "resources/DialogTemplate.h"
#include "resources/ResourceConstants.h"

namespace korvan::dialogs {

namespace {

Qt::WindowFlags FlagsOf(const resources::DialogTemplate& dialogTemplate)
{
    // No context-help button: the platform's dialogs only show one when asked for.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so test for both: a border alone
    // gives no title bar.
    if ((dialogTemplate.style & WS_CAPTION) == WS_CAPTION)
        flags |= Qt::WindowTitleHint;
    if ((dialogTemplate.style & WS_SYSMENU) != 0)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

bool IsTabStop(const QWidget* control)
{
    // Tests isHidden rather than isVisible, because the focus is placed before the dialog is
    // shown, when no child counts as visible yet.
    return (control->focusPolicy() & Qt::TabFocus) != 0 && control->isEnabled() && !control->isHidden();
}

} // namespace

DialogWidget::DialogWidget(QWidget* owner, ButtonHandler onCommand) : QDialog(owner), m_onCommand(std::move(onCommand))
{
}

bool DialogWidget::Build(const resources::DialogTemplate& dialogTemplate)
{
    setWindowFlags(FlagsOf(dialogTemplate));
    setWindowTitle(QString::fromStdString(dialogTemplate.title));
    // Set before the units are measured and the controls made: sizes derive from this font, and
    // the children inherit it.
    setFont(DialogFont(dialogTemplate));
    const DialogBaseUnits units = BaseUnitsOf(font());
    setFixedSize(MapDialogSize(units, dialogTemplate.cx, dialogTemplate.cy));
    // Creation order is Qt's tab order, as template order is the platform's.
    for (const resources::DialogItemTemplate& item : dialogTemplate.items) {
        QWidget* control = CreateControl(item, this, units, m_onCommand);
        if (control == nullptr) {
            TRACE("Error: dialog control %d is of a kind that cannot be made.\n", static_cast<int>(item.id));
            // The controls made so far are children of this widget and go when the caller deletes
            // it.
            return false;
        }
        m_controls.push_back(control);
    }
    // Needs the full list, since a label's target comes after it.
    LinkMnemonics(m_controls);
    NameEditsByLabels(m_controls);
    Place(dialogTemplate);
    return true;
}

void DialogWidget::Place(const resources::DialogTemplate& dialogTemplate)
{
    const bool centreOnOwner =
        dialogTemplate.x == 0 && dialogTemplate.y == 0 && (dialogTemplate.style & (DS_CENTER | DS_ABSALIGN)) == 0;
    // Qt centres a dialog over its parent window when it first shows, unless it was moved.
    if (centreOnOwner)
        return;
    if ((dialogTemplate.style & DS_CENTER) != 0) {
        const QRect available = (parentWidget() != nullptr ? parentWidget()->screen() : screen())->availableGeometry();
        // With 1920x1040 available from 0,0 and a 300x200 dialog, this is (959,519) minus
        // (149,99), so (810,420).
        move(available.center() - rect().center());
        return;
    }
    // With base units of 8 by 16, a template position of 10,20 becomes 20,40 pixels.
    const QPoint offset = MapDialogRect(BaseUnitsOf(font()), dialogTemplate.x, dialogTemplate.y, 0, 0).topLeft();
    const bool fromScreen = (dialogTemplate.style & DS_ABSALIGN) != 0 || parentWidget() == nullptr;
    move(fromScreen ? offset : parentWidget()->mapToGlobal(offset));
}

QWidget* DialogWidget::Control(int nID) const
{
    for (QWidget* control : m_controls) {
        if (HasControlId(control, nID))
            return control;
    }
    return nullptr;
}

QWidget* DialogControl(const QWidget* window, int nID)
{
    // A null window also gives null here, so looking up a control of a closed dialog is harmless.
    const auto* dialog = dynamic_cast<const DialogWidget*>(window);
    return dialog != nullptr ? dialog->Control(nID) : nullptr;
}

QWidget* DialogWidget::FirstTabStop() const
{
    for (QWidget* control : m_controls) {
        if (IsTabStop(control))
            return control;
    }
    return nullptr;
}

// Qt routes Esc and the close box here. The base reject is not called, so the dialog stays open
// until the handler calls done.
void DialogWidget::reject()
{
    m_onCommand(IDCANCEL);
}

} // namespace korvan::dialogs
