#pragma once

#include <QPointer>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace korvan::windows {

// The numbered entries of the open document windows at the end of the Window
// popup. They stay in the popup between openings and change only where what
// they show changed, so opening the popup costs the same however many windows
// there are.
class WindowList {
public:
    struct Entry {
        std::string caption;
        bool active = false;
        bool operator==(const Entry&) const = default;
    };

    // Entries numbered from 1 with commands from nFirstCommand on, then, with
    // bMore, the item that offers every window (command nFirstCommand + the
    // count of entries).
    void Show(QMenu& popup, const std::vector<Entry>& entries, bool bMore, unsigned int nFirstCommand);

private:
    void Rebuild(QMenu& popup, std::size_t count, bool bMore, unsigned int nFirstCommand);
    void Remove();

    QPointer<QMenu> m_popup;
    std::vector<QAction*> m_actions;
    std::vector<Entry> m_entries;
    bool m_bMore = false;
};

} // namespace korvan::windows
