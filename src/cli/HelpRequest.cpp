#include "HelpRequest.h"

#include "cli/HelpText.h"

ToolResult<HelpRequest> HelpRequest::From(const CommandLineOptions&)
{
    return HelpRequest{};
}

ToolResult<int> HelpRequest::CarryOut(PictureSource) const
{
    return Print(HelpText());
}
