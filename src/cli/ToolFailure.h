#pragma once

#include <string>
#include <string_view>

#include "cli/CommandLineOptions.h"
#include "core/Result.h"
#include "docview/CFile.h"
#include "resources/ResourceConstants.h"

namespace korvan::cli {

// The tool's exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kFileFailure = 1;
inline constexpr int kUsageFailure = 2;

// Why the tool stops short: what standard error is told, and the exit status.
// Where standard error was told already, the message is empty.
struct ToolFailure {
    int status;
    std::string message;
};

template <class T> using ToolResult = korvan::core::Result<T, ToolFailure>;

// A wrong command line, with the hint to --help.
ToolFailure UsageFailure(const std::string& message);
// A wrong value of option: "--dpi: Please enter an integer between 10 and 1200."
ToolFailure ValueFailure(Option option, const std::string& message);
// The file at path could not be read or written: the message of error, or
// else string nIDGeneral.
ToolFailure FileFailure(korvan::docview::FileError error, core::UINT nIDGeneral, const std::string& path);

// A trailing edge thicker than the rib of chordMm takes, at most limitMm:
// "--te-thickness: 3 mm is more than the rib of chord 40 mm takes: at most
// 2.41 mm, half its thickness".
ToolFailure TrailingEdgeFailure(double thicknessMm, double chordMm, double limitMm);

// The program's string nID.
std::string Message(core::UINT nID);

// text on standard output, and the status of having written it.
ToolResult<int> Print(std::string_view text);

} // namespace korvan::cli
