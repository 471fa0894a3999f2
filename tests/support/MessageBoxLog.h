#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

namespace korvan::test {

// Every message box of AfxMessageBox shown while it lives, each answered with
// its default button (Enter) from inside its own event loop, or closed when it
// has none.
class MessageBoxLog : public QObject {
public:
    struct Entry {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    };

    MessageBoxLog();
    ~MessageBoxLog() override;

    // The boxes shown since the last call.
    std::vector<Entry> Take() { return std::exchange(entries, {}); }

    std::vector<Entry> entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace korvan::test
