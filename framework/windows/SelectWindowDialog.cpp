/*
 * A modal dialog built in code lets the user pick one caption from a list. It lives on the stack
 * and owns its widgets, so they go with it on return.
 */
#include "windows/SelectWindowDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace korvan::windows {

std::optional<int> ChooseWindow(QWidget* parent, const QStringList& captions, int current)
{
    QDialog dialog(parent);
    dialog.setWindowTitle("Select Window");
    auto* list = new QListWidget(&dialog);
    list->addItems(captions);
    list->setCurrentRow(current);
    auto* label = new QLabel("&Select Window:", &dialog);
    // The buddy makes the label's mnemonic, Alt+S, move the focus to the list.
    label->setBuddy(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Activating an item, by double click for instance, counts as OK.
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    // An empty list has no current row, so even OK gives nothing then.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return list->currentRow();
}

} // namespace korvan::windows
