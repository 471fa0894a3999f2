/*
 * Reads nothing from the command line and never fails there; the text is built when carried out.
 */
#include "HelpRequest.h"

#include "cli/HelpText.h"

namespace korvan::cli {

ToolResult<HelpRequest> HelpRequest::From(const CommandLineOptions&)
{
    return HelpRequest{};
}

ToolResult<int> HelpRequest::CarryOut(PictureSource) const
{
    return Print(HelpText());
}

} // namespace korvan::cli
