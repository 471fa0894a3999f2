#pragma once

#include <string>
#include <vector>

#include "core/Types.h"

namespace korvan::commands {
class CCmdUI;
} // namespace korvan::commands

namespace korvan::application {

class SettingsStore;

// The most recently opened or saved files, newest first, kept between runs in
// the settings store's section "Recent File List" as File1, File2, ...
class CRecentFileList {
public:
    CRecentFileList(core::LPCTSTR lpszSection, core::LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen);

    int GetSize() const { return static_cast<int>(m_arrNames.size()); }
    const std::string& operator[](int nIndex) const { return m_arrNames[nIndex]; }

    // To the top; moved, not duplicated; the last entry drops out when full.
    void Add(core::LPCTSTR lpszPathName);
    void Remove(int nIndex);

    // The entry as the File menu shows it: the title alone for a file in
    // lpszCurDir, otherwise the path shortened to at most m_nMaxDisplayLength
    // characters (root and first folder, "/...", the last folders that fit, the
    // title), or the title alone when even that does not fit.
    std::string GetDisplayName(int nIndex, const std::string& curDir) const;

    // Replaces the placeholder item of pCmdUI's menu by one item per entry.
    void UpdateMenu(commands::CCmdUI* pCmdUI) const;

    // From the settings store's section and back into it, replacing the section.
    void ReadList(const korvan::application::SettingsStore& settings);
    void WriteList(korvan::application::SettingsStore& settings) const;

private:
    std::vector<std::string> m_arrNames; // empty entries are unused places
    std::string m_strSectionName;
    std::string m_strEntryFormat;
    int m_nMaxDisplayLength;
};

// The shortened display form of a path, independent of any list.
std::string AbbreviatePath(const std::string& path, int nMaxLength, const std::string& curDir);

} // namespace korvan::application
