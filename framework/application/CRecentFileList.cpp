/*
 * Keeps a fixed number of file paths, newest first, and moves them between the settings store,
 * memory and the File menu. Add and Remove shift places without changing their number, so that,
 * given non-empty paths, used places stay packed at the front and the first empty one ends the
 * list. UpdateMenu relies on that packing and ReadList restores it, while WriteList stores only
 * the used places.
 */
#include "application/CRecentFileList.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <climits>
#include <cstdio>

#include "application/SettingsStore.h"
#include "commands/CCmdUI.h"

namespace korvan::application {

using namespace korvan::commands;
using namespace korvan::core;

namespace {

std::vector<std::string> Split(const std::string& path)
{
    std::vector<std::string> parts;
    std::size_t begin = 0;
    while (begin <= path.size()) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        if (end > begin)
            parts.push_back(path.substr(begin, end - begin));
        begin = end + 1;
    }
    return parts;
}

} // namespace

std::string AbbreviatePath(const std::string& path, int nMaxLength, const std::string& curDir)
{
    const QFileInfo file(QString::fromStdString(path));
    const std::string title = file.fileName().toStdString();
    if (file.absolutePath() == QDir(QString::fromStdString(curDir)).absolutePath())
        return title;
    if (static_cast<int>(path.size()) <= nMaxLength)
        return path;

    // "/first/.../last folders/title": the root and the first folder, then as
    // many of the last folders as fit.
    const std::vector<std::string> parts = Split(path);
    if (parts.size() < 3)
        return title;
    const std::string head = "/" + parts.front() + "/...";
    const std::size_t folders = parts.size() - 2; // between the first folder and the title
    // At least one folder gives way to the dots, so the count starts one below all. Example:
    // /home/docs/work/plans/a.txt with a limit of 21 has three middle folders; keeping two gives
    // 26 bytes, keeping one gives /home/.../plans/a.txt with exactly 21. After zero the unsigned
    // count wraps to its largest value, which ends the loop.
    for (std::size_t kept = folders - 1; kept != static_cast<std::size_t>(-1); --kept) {
        std::string candidate = head;
        for (std::size_t i = parts.size() - 1 - kept; i + 1 < parts.size(); ++i)
            candidate += "/" + parts[i];
        candidate += "/" + title;
        if (static_cast<int>(candidate.size()) <= nMaxLength)
            return candidate;
    }
    return title;
}

CRecentFileList::CRecentFileList(LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen)
    : m_arrNames(static_cast<std::size_t>(nSize)),
      m_strSectionName(lpszSection),
      m_strEntryFormat(lpszEntryFormat),
      m_nMaxDisplayLength(nMaxDispLen)
{
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (m_arrNames.empty())
        return;
    const std::string path = lpszPathName;
    auto found = std::find(m_arrNames.begin(), m_arrNames.end(), path);
    // Moving up from where it was, or from the last place, which drops out.
    auto from = found != m_arrNames.end() ? found : m_arrNames.end() - 1;
    // From a, b, c: adding b gives b, a, c; adding d brings c to the front, where the next line
    // overwrites it, giving d, a, b.
    std::rotate(m_arrNames.begin(), from, from + 1);
    m_arrNames.front() = path;
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetSize())
        return;
    m_arrNames.erase(m_arrNames.begin() + nIndex);
    m_arrNames.emplace_back();
}

std::string CRecentFileList::GetDisplayName(int nIndex, const std::string& curDir) const
{
    return korvan::application::AbbreviatePath(m_arrNames[nIndex], m_nMaxDisplayLength, curDir);
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI) const
{
    QAction* placeholder = pCmdUI->m_pMenuItem;
    QMenu* menu = pCmdUI->m_pMenu;
    // Asked without its menu, the entry only tells whether the list holds a file.
    if (placeholder == nullptr || menu == nullptr) {
        pCmdUI->Enable(GetSize() > 0 && !m_arrNames[0].empty() ? TRUE : FALSE);
        return;
    }
    const UINT first = pCmdUI->m_nID;
    // Take out what the last opening added after the placeholder.
    for (QAction* action : menu->actions()) {
        const UINT nID = action->data().toUInt();
        if (action != placeholder && nID > first && nID < first + 16) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
    const std::string curDir = QDir::currentPath().toStdString();
    // Found only after the removal, so that it cannot be an item just taken out. It stays null
    // when the placeholder comes last, and insertAction then appends.
    QAction* before = nullptr;
    const QList<QAction*> actions = menu->actions();
    const auto at = actions.indexOf(placeholder);
    if (at >= 0 && at + 1 < actions.size())
        before = actions[at + 1];

    int shown = 0;
    for (int i = 0; i < GetSize(); ++i) {
        if (m_arrNames[i].empty())
            break;
        char number[16];
        std::snprintf(number, sizeof number, "&%d ", i + 1);
        QString name = QString::fromStdString(GetDisplayName(i, curDir));
        // A single & would mark a shortcut key instead of showing, so those in the name are
        // doubled.
        const QString text = QString::fromLatin1(number) + name.replace("&", "&&");
        if (shown == 0) {
            placeholder->setText(text);
        } else {
            auto* action = new QAction(text, menu);
            // The id carries the index: CWinApp::OnOpenRecentFile subtracts the first id to find
            // the file, and the next UpdateMenu finds the item by it.
            action->setData(first + static_cast<UINT>(i));
            menu->insertAction(before, action);
        }
        ++shown;
    }
    if (shown == 0) {
        placeholder->setText("Recent File");
        pCmdUI->Enable(FALSE);
        return;
    }
    pCmdUI->Enable(TRUE);
}

void CRecentFileList::ReadList(const korvan::application::SettingsStore& settings)
{
    std::size_t next = 0;
    for (int i = 0; i < GetSize(); ++i) {
        char entry[32];
        std::snprintf(entry, sizeof entry, m_strEntryFormat.c_str(), i + 1);
        std::string name = settings.GetString(m_strSectionName.c_str(), entry).value_or("");
        // No file has a longer path; such an entry would only cost the menu its time.
        if (name.size() >= PATH_MAX)
            continue;
        // Gaps in the stored numbering close up: with File1 empty and File2 set, File2's path
        // lands in place 0.
        if (!name.empty())
            m_arrNames[next++] = std::move(name);
    }
}

void CRecentFileList::WriteList(korvan::application::SettingsStore& settings) const
{
    // The loop skips empty places, so entries of a formerly longer list would survive without
    // clearing the section first.
    settings.WriteString(m_strSectionName.c_str(), nullptr, nullptr);
    for (int i = 0; i < GetSize(); ++i) {
        if (m_arrNames[i].empty())
            continue;
        char entry[32];
        std::snprintf(entry, sizeof entry, m_strEntryFormat.c_str(), i + 1);
        settings.WriteString(m_strSectionName.c_str(), entry, m_arrNames[i].c_str());
    }
}

} // namespace korvan::application
