/*
 * Takes a command line from its raw arguments to an exit status. The arguments are parsed once,
 * then the action rows are walked in order until one finds its option given, and that action's
 * request type reads the options and does the work. A failure at any of these steps travels back
 * as a ToolFailure, which RunCommandLineTool turns into a message and a status.
 */
#include "CommandLineTool.h"

#include <algorithm>
#include <cstdio>

#include "cli/ActionRows.h"
#include "cli/CommandLineOptions.h"
#include "cli/ExportRequest.h"
#include "cli/HelpRequest.h"
#include "cli/InfoRequest.h"
#include "cli/ThumbnailRequest.h"
#include "cli/ToolFailure.h"
#include "cli/VersionRequest.h"
#include "core/Diagnostics.h"

namespace korvan::cli {

namespace {

// Request needs a static From, which reads the line into a request or fails, and a CarryOut, which
// runs only when From has succeeded.
template <class Request> ToolResult<int> CarryOut(const CommandLineOptions& line, PictureSource pictures)
{
    const ToolResult<Request> request = Request::From(line);
    if (!request)
        return request.Error();
    return request->CarryOut(pictures);
}

// The request that carries out each of the actions' rows.
ToolResult<int> CarryOutAction(Option action, const CommandLineOptions& line, PictureSource pictures)
{
    switch (action) {
    case Option::Help:
        return CarryOut<HelpRequest>(line, pictures);
    case Option::Version:
        return CarryOut<VersionRequest>(line, pictures);
    case Option::Thumbnail:
        return CarryOut<ThumbnailRequest>(line, pictures);
    case Option::Info:
        return CarryOut<InfoRequest>(line, pictures);
    case Option::Export:
        return CarryOut<ExportRequest>(line, pictures);
    default:
        break;
    }
    // Reached when a row is added to the actions without a case above; where asserts are compiled
    // out, the tool ends with the usage status and prints nothing.
    ASSERT(false && "an action row without its request");
    return ToolFailure{kUsageFailure, {}};
}

// What the command line asks for, read and checked once.
ToolResult<int> Run(const std::vector<std::string>& arguments, PictureSource pictures)
{
    const korvan::core::Result<CommandLineOptions, std::string> parsed = ParseCommandLineOptions(arguments);
    if (!parsed)
        return UsageFailure(parsed.Error());
    const CommandLineOptions& line = *parsed;
    std::optional<std::string> misuse;
    bool checked = false;
    for (const ActionRow& action : ActionRows()) {
        // Rows that are not checked match before MisuseOf has run, so their place ahead of the
        // checked ones matters; the first checked row runs it for itself and for those after it.
        if (action.checked && !checked) {
            if ((misuse = MisuseOf(line)))
                return UsageFailure(*misuse);
            checked = true;
        }
        if (line[action.option])
            return CarryOutAction(action.option, line, pictures);
    }
    // MisuseOf has found an action or said that none was asked for.
    return UsageFailure(misuse.value_or(""));
}

} // namespace

std::optional<int> RunCommandLineTool(const std::vector<std::string>& arguments, PictureSource pictures)
{
    // A bare "--" counts too and keeps the windows from starting.
    if (std::none_of(arguments.begin(), arguments.end(), [](const std::string& a) { return a.starts_with("--"); }))
        return std::nullopt;
    const ToolResult<int> outcome = Run(arguments, pictures);
    if (!outcome) {
        // With an empty message the status alone tells of the failure.
        if (!outcome.Error().message.empty())
            std::fprintf(stderr, "korvan: %s\n", outcome.Error().message.c_str());
        return outcome.Error().status;
    }
    return *outcome;
}

} // namespace korvan::cli
