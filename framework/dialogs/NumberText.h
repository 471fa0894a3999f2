#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text forms in which dialog data exchange reads and writes numbers. They are
// those of the C locale whatever locale the process runs in: Qt adopts the user's
// locale at start-up, and a user with a decimal comma still types and sees 12.5.
namespace korvan::dialogs {

// The exchange reads at most this many characters of an edit box; the caller cuts
// the text before handing it to the parsers.
inline constexpr int kMaxTextLength = 31;

// The number in text, or nothing when text is not a number. Blanks and tabs may
// surround it; the exponent may be written with e, E, d or D. A zero is only a
// number when its text starts with the digit 0, so an empty box, -0 and .0 are not.
// Too large a magnitude gives an infinity, too small a one gives 0.
std::optional<double> ParseDouble(std::string_view text);

// The decimal integer in text, or nothing, by the same rules; values beyond the
// 32-bit range are clamped to its ends.
std::optional<int> ParseInt(std::string_view text);

// As "%.*g" with 15 significant digits writes value, with an exponent of at least
// three digits: 10, 12.5, 1e-005.
std::string FormatDouble(double value);

// As "%d" and "%ld" write value.
std::string FormatInteger(long value);

} // namespace korvan::dialogs
