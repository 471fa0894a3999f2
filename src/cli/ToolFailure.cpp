/*
 * Puts the tool's failures into words with their exit statuses, and writes results to standard
 * output. The texts come partly from the program's string resources and partly from here.
 */
#include "ToolFailure.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "resources/FormattedString.h"
#include "resources/ResourceLibrary.h"
#include "text/NumberText.h"

namespace korvan::cli {

using namespace korvan::core;
using namespace korvan::resources;

ToolFailure UsageFailure(const std::string& message)
{
    return {kUsageFailure, message + "\nTry 'korvan --help' for more information."};
}

std::string Message(UINT nID)
{
    // A string that cannot be loaded becomes empty text, not a failure.
    return korvan::resources::ApplicationResources().LoadString(nID).value_or("");
}

ToolFailure ValueFailure(Option option, const std::string& message)
{
    return {kUsageFailure, std::string(OptionName(option)) + ": " + message};
}

ToolFailure TrailingEdgeFailure(double thicknessMm, double chordMm, double limitMm)
{
    // A limit of 2.418 becomes 241.8, then 241, and is told as 2.41; rounded to the nearest it
    // would read 2.42, which is over the limit.
    return ValueFailure(Option::TeThickness,
                        korvan::text::FormatDouble(thicknessMm) + " mm is more than the rib of chord " +
                            korvan::text::FormatUpToDecimals(chordMm, 2) + " mm takes: at most " +
                            // Down, so that the thickness it names is taken.
                            korvan::text::FormatUpToDecimals(std::floor(limitMm * 100.0) / 100.0, 2) +
                            " mm, half its thickness");
}

ToolFailure FileFailure(korvan::docview::FileError error, UINT nIDGeneral, const std::string& path)
{
    // An id of 0 means that error has no message of its own.
    const UINT nIDSpecific = korvan::docview::FileErrorMessageId(error);
    return {kFileFailure, AfxFormatString1(nIDSpecific != 0 ? nIDSpecific : nIDGeneral, path)};
}

ToolResult<int> Print(std::string_view text)
{
    // Cleared so that the message below does not tell an earlier call's error.
    errno = 0;
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Output is buffered, so a full disk may show only at the flush; ferror also catches a failure
    // during fwrite itself.
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return ToolFailure{kFileFailure, std::string("write error: ") + std::strerror(errno)};
    return kDone;
}

} // namespace korvan::cli
