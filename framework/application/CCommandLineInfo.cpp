/*
 * Sorts the command line's arguments into a shell command, up to four names and the start-up
 * flags. ParseParam receives them one at a time in order and sends each to the switch or the
 * parameter branch, then lets ParseLast settle the command. The parameter count lives on between
 * calls, so one object serves one command line.
 */
#include "application/CCommandLineInfo.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace korvan::application {

using namespace korvan::core;

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char can hold for
               // non-ASCII bytes, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr std::array<std::string_view, 3> kExactSwitches = {"p", "pt", "dde"};
constexpr std::array<std::string_view, 4> kAnyCaseSwitches = {"Embedding", "Automation", "Unregister", "Unregserver"};

} // namespace

bool IsSlashSwitch(const std::string& nameWithoutSlash)
{
    // Case counts here: /p is the print switch, while /P is taken for a path.
    if (std::find(kExactSwitches.begin(), kExactSwitches.end(), nameWithoutSlash) != kExactSwitches.end())
        return true;
    return std::any_of(kAnyCaseSwitches.begin(), kAnyCaseSwitches.end(),
                       [&](std::string_view name) { return EqualsIgnoringCase(name, nameWithoutSlash); });
}

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast)
{
    if (bFlag)
        ParseFlag(pszParam);
    else
        ParseParamNotFlag(pszParam);
    ParseLast(bLast);
}

void CCommandLineInfo::ParseFlag(const std::string& flag)
{
    if (flag == "pt")
        m_nShellCommand = FilePrintTo;
    else if (flag == "p")
        m_nShellCommand = FilePrint;
    else if (EqualsIgnoringCase(flag, "Unregister") || EqualsIgnoringCase(flag, "Unregserver"))
        m_nShellCommand = AppUnregister;
    else if (flag == "dde")
        m_nShellCommand = FileDDE;
    else if (EqualsIgnoringCase(flag, "Embedding")) {
        m_bRunEmbedded = TRUE;
        m_bShowSplash = FALSE;
    } else if (EqualsIgnoringCase(flag, "Automation")) {
        m_bRunAutomated = TRUE;
        m_bShowSplash = FALSE;
    }
}

void CCommandLineInfo::ParseParamNotFlag(const char* pszParam)
{
    // With /pt a.txt lp drv port, the four names fill in this order; a fifth is dropped.
    switch (m_nParameter++) {
    case 0:
        m_strFileName = pszParam;
        break;
    case 1:
        m_strPrinterName = pszParam;
        break;
    case 2:
        m_strDriverName = pszParam;
        break;
    case 3:
        m_strPortName = pszParam;
        break;
    default:
        break;
    }
}

void CCommandLineInfo::ParseLast(BOOL bLast)
{
    // Only an untouched FileNew turns into FileOpen, so /p a.txt stays a print. The last argument
    // may itself be a switch: a.txt -Embedding still opens the file.
    if (bLast && m_nShellCommand == FileNew && !m_strFileName.empty())
        m_nShellCommand = FileOpen;
}

} // namespace korvan::application
