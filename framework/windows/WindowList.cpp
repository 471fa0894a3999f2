/*
 * Show compares the wanted entries with those of the last call and touches only the actions that
 * differ. A change of popup, count or bMore makes it remove its actions and build new ones
 * instead.
 */
#include "windows/WindowList.h"

#include <QAction>
#include <QMenu>

namespace korvan::windows {

void WindowList::Show(QMenu& popup, const std::vector<Entry>& entries, bool bMore, unsigned int nFirstCommand)
{
    // nFirstCommand is not compared, so it has to stay the same between rebuilds.
    const bool rebuilt = m_popup != &popup || entries.size() != m_entries.size() || bMore != m_bMore;
    if (rebuilt) {
        Remove();
        if (!entries.empty())
            Rebuild(popup, entries.size(), bMore, nFirstCommand);
    }
    // The separator comes first.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!rebuilt && entries[i] == m_entries[i])
            continue;
        QAction* action = m_actions[i + 1];
        const QString caption = QString::fromStdString(entries[i].caption).replace("&", "&&");
        // The caption goes in last, so a "%1" within it is not taken for a placeholder.
        action->setText(QString("&%1 %2").arg(i + 1).arg(caption));
        // Only the active window carries a mark; the others show none.
        action->setCheckable(entries[i].active);
        action->setChecked(entries[i].active);
    }
    m_entries = entries;
}

void WindowList::Rebuild(QMenu& popup, std::size_t count, bool bMore, unsigned int nFirstCommand)
{
    m_popup = &popup;
    m_bMore = bMore;
    m_actions.push_back(popup.addSeparator());
    for (std::size_t i = 0; i < count; ++i) {
        QAction* action = popup.addAction(QString());
        // With first command 100 and three entries the commands are 100 to 102, and More Windows
        // gets 103.
        action->setData(nFirstCommand + static_cast<unsigned int>(i));
        m_actions.push_back(action);
    }
    if (bMore) {
        QAction* more = popup.addAction("&More Windows...");
        more->setData(nFirstCommand + static_cast<unsigned int>(count));
        m_actions.push_back(more);
    }
}

void WindowList::Remove()
{
    // A popup already destroyed took its actions along; only the pointers are dropped then.
    if (m_popup != nullptr) {
        for (QAction* action : m_actions) {
            m_popup->removeAction(action);
            action->deleteLater();
        }
    }
    m_actions.clear();
    m_popup = nullptr;
    m_bMore = false;
}

} // namespace korvan::windows
