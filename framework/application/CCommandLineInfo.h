#pragma once

#include <string>

#include "core/Types.h"

namespace korvan::application {

// What the command line asks the program to do at start-up.
class CCommandLineInfo {
public:
    enum {
        FileNew,
        FileOpen,
        FilePrint,
        FilePrintTo,
        FileDDE,
        AppUnregister,
        FileNothing = -1
    } m_nShellCommand = FileNew;

    virtual ~CCommandLineInfo() = default;

    // One argument: a switch (bFlag, without its "/" or "-") or a parameter;
    // bLast for the last argument.
    virtual void ParseParam(const char* pszParam, core::BOOL bFlag, core::BOOL bLast);

    std::string m_strFileName;
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;
    core::BOOL m_bShowSplash = core::TRUE;
    core::BOOL m_bRunEmbedded = core::FALSE;
    core::BOOL m_bRunAutomated = core::FALSE;

private:
    void ParseFlag(const std::string& flag);
    void ParseParamNotFlag(const char* pszParam);
    void ParseLast(core::BOOL bLast);

    int m_nParameter = 0;
};

// Whether an argument that begins with "/" is one of the platform's switches.
// Absolute paths begin with "/" here too; any other such argument is a path.
bool IsSlashSwitch(const std::string& nameWithoutSlash);

} // namespace korvan::application
