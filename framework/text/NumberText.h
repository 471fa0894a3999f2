#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text forms in which the program reads and writes numbers: the dialogs' data
// exchange, the document's file, the exported files and the command line. They
// are those of the C locale whatever locale the process runs in: Qt adopts the
// user's locale at start-up, and a user with a decimal comma still types and
// sees 12.5, and a file written under any locale reads the same everywhere.
namespace korvan::text {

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

// As "%.*f" writes value with decimals digits after the point (none at 0), but
// a negative zero as "0": -0.0 comes out of sums that are 0, and a file should
// not show a sign there. A value that rounds to zero keeps its sign ("-0.00").
std::string FormatFixed(double value, int decimals);

// The fraction in percent with decimals digits after the point, followed by a
// blank and "%": 0.1098 with 2 decimals is "10.98 %".
std::string FormatPercent(double fraction, int decimals);

// value with at most decimals digits after the point, its trailing zeros and a
// bare point dropped: "200", "180.5", "100.51" for a hundredth.
std::string FormatUpToDecimals(double value, int decimals);

// The shortest text that reads back to the same double, in fixed or exponent
// notation whichever is shorter (fixed on a tie): 0.1, 1e-07, 1e+21, 123456789.
// A negative zero is written as 0.
std::string FormatShortest(double value);

// The same digits in fixed notation only, for readers that take no exponents:
// 0.0000001, 1000000000000000000000.
std::string FormatShortestFixed(double value);

enum class HexLetters { Lower, Upper };

// value in hexadecimal with at least minDigits digits, zeros in front: 0xff0000
// with 6 digits is "ff0000", 0x2A with 1 digit and upper letters is "2A".
std::string FormatHex(unsigned int value, int minDigits, HexLetters letters);

} // namespace korvan::text
