#include "VersionRequest.h"

#include <cstdint>

#include "resources/ResourceLibrary.h"

namespace korvan::cli {

namespace {

// A version of the fixed part: major.minor in the high word, build.revision in the low one.
std::string VersionNumber(std::uint32_t high, std::uint32_t low)
{
    // A high word of 0x00010000 and a low one of 0x00000001 give 1.0.0.1.
    return std::to_string(high >> 16) + "." + std::to_string(high & 0xFFFF) + "." + std::to_string(low >> 16) + "." +
           std::to_string(low & 0xFFFF);
}

} // namespace

ToolResult<VersionRequest> VersionRequest::From(const CommandLineOptions&)
{
    // Nothing is taken from the command line, so this step cannot fail.
    return VersionRequest{};
}

ToolResult<int> VersionRequest::CarryOut(PictureSource) const
{
    const auto info = korvan::resources::ApplicationResources().LoadVersionInfo();
    if (!info)
        return ToolFailure{kFileFailure, info.Error().message};
    const auto& tables = info->stringTables;
    const std::string* name = tables.empty() ? nullptr : tables.front().Find("InternalName");
    const std::string* copyright = tables.empty() ? nullptr : tables.front().Find("LegalCopyright");
    std::string text = (name != nullptr ? *name : std::string("KORVAN")) + " " +
                       VersionNumber(info->fixed.productVersionMS, info->fixed.productVersionLS) + "\n";
    if (copyright != nullptr)
        text += *copyright + "\n";
    return Print(text);
}

} // namespace korvan::cli
