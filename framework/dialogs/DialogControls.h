#pragma once

#include <functional>
#include <span>

class QWidget;

namespace korvan::resources {
struct DialogItemTemplate;
} // namespace korvan::resources

namespace korvan::dialogs {

struct DialogBaseUnits;

// What a push button does when it is pressed: tells the dialog its id.
using ButtonHandler = std::function<void(int nID)>;

// The control an item of a dialog template describes, made as a child of dialog
// at the item's place, or null for a kind of control this framework does not make.
QWidget* CreateControl(const resources::DialogItemTemplate& item, QWidget* dialog, DialogBaseUnits units,
                       const ButtonHandler& onButton);

// Whether the control was made from a template item of id nID; a widget made
// otherwise has no id.
bool HasControlId(const QWidget* widget, int nID);

// A static text's mnemonic moves the focus to the first tab stop after it in
// template order; controls are the dialog's, in that order.
void LinkMnemonics(std::span<QWidget* const> controls);

// Gives each edit box the words of its label as the name a screen reader says.
// The label is the static text before the box in template order; where a run of
// labels comes before a run of boxes, as a column of labels beside a column of
// boxes is written, they pair off in order.
void NameEditsByLabels(std::span<QWidget* const> controls);

} // namespace korvan::dialogs
