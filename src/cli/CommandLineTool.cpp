#include "CommandLineTool.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "cli/CommandLineOptions.h"
#include "cli/ExportRequest.h"
#include "cli/HelpRequest.h"
#include "cli/InfoRequest.h"
#include "cli/ThumbnailRequest.h"
#include "cli/ToolFailure.h"
#include "cli/VersionRequest.h"

namespace korvan::cli {

namespace {

template <class Request> ToolResult<int> CarryOut(const CommandLineOptions& line, PictureSource pictures)
{
    const ToolResult<Request> request = Request::From(line);
    if (!request)
        return request.Error();
    return request->CarryOut(pictures);
}

// Each action, the option that asks for it and its request, in the order in
// which they are looked for; the misuse of the command line is checked before
// the first that needs a sound one.
struct Action {
    Option option;
    bool checked;
    ToolResult<int> (*carryOut)(const CommandLineOptions& line, PictureSource pictures);
};
constexpr std::array<Action, 5> kActions{{
    {Option::Help, false, &CarryOut<HelpRequest>},
    {Option::Version, false, &CarryOut<VersionRequest>},
    {Option::Thumbnail, true, &CarryOut<ThumbnailRequest>},
    {Option::Info, true, &CarryOut<InfoRequest>},
    {Option::Export, true, &CarryOut<ExportRequest>},
}};

// What the command line asks for, read and checked once.
ToolResult<int> Run(const std::vector<std::string>& arguments, PictureSource pictures)
{
    const korvan::core::Result<CommandLineOptions, std::string> parsed = ParseCommandLineOptions(arguments);
    if (!parsed)
        return UsageFailure(parsed.Error());
    const CommandLineOptions& line = *parsed;
    std::optional<std::string> misuse;
    bool checked = false;
    for (const Action& action : kActions) {
        if (action.checked && !checked) {
            if ((misuse = MisuseOf(line)))
                return UsageFailure(*misuse);
            checked = true;
        }
        if (line[action.option])
            return action.carryOut(line, pictures);
    }
    // MisuseOf has found an action or said that none was asked for.
    return UsageFailure(misuse.value_or(""));
}

} // namespace

std::optional<int> RunCommandLineTool(const std::vector<std::string>& arguments, PictureSource pictures)
{
    if (std::none_of(arguments.begin(), arguments.end(), [](const std::string& a) { return a.starts_with("--"); }))
        return std::nullopt;
    const ToolResult<int> outcome = Run(arguments, pictures);
    if (!outcome) {
        if (!outcome.Error().message.empty())
            std::fprintf(stderr, "korvan: %s\n", outcome.Error().message.c_str());
        return outcome.Error().status;
    }
    return *outcome;
}

} // namespace korvan::cli
