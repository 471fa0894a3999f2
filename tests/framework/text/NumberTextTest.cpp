/*
 * Pins down the exact values and texts that the number parsing and formatting functions must give.
 * Most tests run a table of cases through one function and name the failing input in the message;
 * parsing to double goes through ExpectParsesTo, which compares bit patterns. Further tests read
 * the shortest forms back with std::from_chars and repeat some conversions under other locales.
 * That last test changes state of the whole process, so it sets the "C" locale again when it is
 * done.
 */
#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

using korvan::text::FormatDouble;
using korvan::text::FormatFixed;
using korvan::text::FormatHex;
using korvan::text::FormatInteger;
using korvan::text::FormatPercent;
using korvan::text::FormatShortest;
using korvan::text::FormatShortestFixed;
using korvan::text::FormatUpToDecimals;
using korvan::text::HexLetters;
using korvan::text::kMaxTextLength;
using korvan::text::ParseDouble;
using korvan::text::ParseInt;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// An empty expected means that the text must be refused, which is different from being read as
// zero.
struct DoubleCase {
    std::string_view text;
    std::optional<double> expected;
};

// Bits, not values, so that a -0 or the wrong infinity cannot pass for the right one.
void ExpectParsesTo(std::string_view text, std::optional<double> expected)
{
    // A failure below is reported at a line of this helper, so the trace has to say which case it
    // was.
    SCOPED_TRACE(testing::Message() << "text \"" << text << '"');
    const std::optional<double> parsed = ParseDouble(text);
    // The fatal check leaves only this helper, so the caller's loop goes on with its next case. It
    // also guards the dereference of parsed below.
    ASSERT_EQ(parsed.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*parsed), std::bit_cast<std::uint64_t>(*expected))
            << "parsed " << *parsed << ", expected " << *expected;
    }
}

// Shortens text to the length limit; text already within it comes back unchanged, since substr
// stops at the end.
std::string Cut(std::string_view text)
{
    return std::string(text.substr(0, kMaxTextLength));
}

} // namespace

TEST(ParseDoubleTest, AcceptsNumbersInTheCLocaleForm)
{
    // Spaces and tabs around the number are skipped, d and D mark an exponent just as e does, and
    // the digits on one side of the point may be missing. So "125d-1" is 125 times 0.1, or 12.5.
    const DoubleCase cases[] = {
        {"12.5", 12.5}, {" 12.5 ", 12.5}, {"\t12.5\t", 12.5}, {"1.25e1", 12.5}, {"1.25E+1", 12.5},    {"125d-1", 12.5},
        {"1d1", 10.0},  {"1D1", 10.0},    {"+5", 5.0},        {"-5", -5.0},     {".5", 0.5},          {"5.", 5.0},
        {"-.5", -0.5},  {"5.e1", 50.0},   {"0.1", 0.1},       {"-11", -11.0},   {"40.0001", 40.0001},
    };
    for (const auto& c : cases)
        ExpectParsesTo(c.text, c.expected);
}

TEST(ParseDoubleTest, AcceptsZeroOnlyWhenItsTextStartsWithTheDigitZero)
{
    // After leading blanks the first character must be the digit 0 itself, so "-0" and ".0" are
    // refused although "-5" and ".5" are read. "0e" fails for another reason: its exponent has no
    // digits.
    const DoubleCase cases[] = {
        {"0", 0.0},           {"00", 0.0},          {"0.0", 0.0},           {"0e5", 0.0},         {"0.", 0.0},
        {" 0 ", 0.0},         {"", std::nullopt},   {"   ", std::nullopt},  {"\t", std::nullopt}, {"-0", std::nullopt},
        {"+0", std::nullopt}, {".0", std::nullopt}, {"-0.0", std::nullopt}, {"0e", std::nullopt},
    };
    for (const auto& c : cases)
        ExpectParsesTo(c.text, c.expected);
}

TEST(ParseDoubleTest, RejectsAnythingLeftOverAfterTheNumber)
{
    // A line break does not count as a blank the way a space or tab does. An exponent mark without
    // digits spoils the whole text instead of leaving the number before it. The escaped bytes are
    // UTF-8 for a full-width digit one and for a no-break space, neither of which may pass as its
    // ASCII counterpart.
    const std::string_view cases[] = {
        "12,5",  "5x",  "1 2", "0x10", "1e",  "1e+", "1d",           "e5",           ".", "-", "+-1",
        "1.2.3", "inf", "nan", "\n5",  "5\n", "5\r", "\xEF\xBC\x91", "12.5\xC2\xA0",
    };
    for (std::string_view text : cases)
        ExpectParsesTo(text, std::nullopt);
}

TEST(ParseDoubleTest, OverflowGivesInfinityAndUnderflowGivesZero)
{
    // Underflow yields zero and then meets the rule for zeros: "1e-400" starts with 1 and is
    // refused, while "01e-400" starts with 0 and is accepted. In "0.0000000001e309" the exponent
    // alone is beyond a double's range, but the ten decimal places bring the value back to 1e299,
    // so range must be judged on the whole number. The exponents of 23 digits must not wrap around
    // while they are being read.
    const DoubleCase cases[] = {
        {"1e400", kInfinity},
        {"-1e400", -kInfinity},
        {"1e99999999999999999999999", kInfinity},
        {"0.0000000001e309", 1e299},
        {"1e-310", 1e-310}, // subnormal, but not zero
        {"1e-400", std::nullopt},
        {"-1e-400", std::nullopt},
        {"01e-400", 0.0},
        {"100000000000000000000e-99999999999999999999999", std::nullopt},
    };
    for (const auto& c : cases)
        ExpectParsesTo(c.text, c.expected);
}

TEST(ParseDoubleTest, ALongRunOfLeadingZerosIsCutToZero)
{
    // The parser itself takes text of this length; only cutting it first loses the 12. The last
    // two checks together hold the limit between 31 and 40 characters: at 30 the final text would
    // end in 1, and at 41 the middle one would.
    const std::string longRun = std::string(40, '0') + "12";
    ExpectParsesTo(longRun, 12.0);
    ExpectParsesTo(Cut(longRun), 0.0);
    ExpectParsesTo(Cut(std::string(29, '0') + "12"), 12.0);
}

TEST(ParseIntTest, ReadsDecimalIntegersAndClampsThemToThirtyTwoBits)
{
    struct Case {
        std::string_view text;
        std::optional<int> expected;
    };
    // Values out of range clamp to the nearer limit and are not refused. Zero follows the same
    // rule as in ParseDouble, so "00" is read and "-0" is not. A point or an exponent is refused
    // even where the value would be whole, as in "5.0".
    const Case cases[] = {
        {"0", 0},
        {"00", 0},
        {"007", 7},
        {" -5 ", -5},
        {"\t+5", 5},
        {"-10", -10},
        {"10", 10},
        {"-11", -11},
        {"2147483647", kIntMax},
        {"-2147483648", kIntMin},
        {"2147483648", kIntMax},
        {"-2147483649", kIntMin},
        {"99999999999999999999", kIntMax},
        {"-99999999999999999999", kIntMin},
        {"18446744073709551617", kIntMax}, // 2^64 + 1, which a wrapping sum reads as 1
        {"-18446744073709551617", kIntMin},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-0", std::nullopt},
        {"+0", std::nullopt},
        {"5.0", std::nullopt},
        {"5e1", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"5x", std::nullopt},
        {"-", std::nullopt},
        {"- 5", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseInt(c.text), c.expected) << "text \"" << c.text << '"';
}

TEST(ParseIntTest, ALongRunOfLeadingZerosIsCutToZero)
{
    // As with doubles, the full text gives its value, and the cut one has only zeros left.
    const std::string longRun = std::string(40, '0') + "7";
    EXPECT_EQ(ParseInt(longRun), 7);
    EXPECT_EQ(ParseInt(Cut(longRun)), 0);
}

TEST(FormatDoubleTest, WritesFifteenDigitsAndThreeExponentDigits)
{
    struct Case {
        double value;
        std::string_view text;
    };
    // Fifteen significant digits, trailing zeros dropped. 1234567890123456 has sixteen, so it
    // moves to exponent form and rounds to 1.23456789012346e+015; 39.99999999999999 also has
    // sixteen and rounds up to 40. On the small side the switch to an exponent falls between
    // 0.0001 and 0.00001.
    const Case cases[] = {
        {10.0, "10"},
        {0.0, "0"},
        {12.5, "12.5"},
        {40.0, "40"},
        {-5.5, "-5.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00001, "1e-005"},
        {1.5e20, "1.5e+020"},
        {1e300, "1e+300"},
        {1e-300, "1e-300"},
        {123456789012345.0, "123456789012345"},
        {1234567890123456.0, "1.23456789012346e+015"},
        {39.99999999999999, "40"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDouble(c.value), c.text) << "value " << c.value;
}

TEST(FormatIntegerTest, WritesPlainDecimals)
{
    EXPECT_EQ(FormatInteger(-5), "-5");
    EXPECT_EQ(FormatInteger(0), "0");
    EXPECT_EQ(FormatInteger(10), "10");
    // The magnitude of the smallest int does not fit in an int, so negating it before writing the
    // digits would overflow.
    EXPECT_EQ(FormatInteger(kIntMin), "-2147483648");
}

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kDenormMin = std::numeric_limits<double>::denorm_min();

// Shared by the tests of the three functions that take a number of decimals.
struct FormCase {
    double value;
    int decimals;
    std::string_view text;
};

// The forms the exports, the file form and the tool wrote each with a copy of
// their own, over the values where copies drift apart: a negative zero, ties,
// values that round to zero, and magnitudes beyond a small fixed buffer.
TEST(FormatFixedTest, WritesThatManyDecimalsAndNoSignOnZero)
{
    // Only a true negative zero loses its sign: -0.0001 is rounded to zero digits but keeps the
    // minus, giving "-0.00". A negative count of decimals acts as 0, so 12.5 with -1 is a tie that
    // goes to the even "12".
    const FormCase cases[] = {
        {0.0, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {-0.0, 0, "0"},
        {-0.0001, 2, "-0.00"},
        {1e-7, 6, "0.000000"},
        {1e-7, 7, "0.0000001"},
        {0.125, 2, "0.12"}, // exactly a tie: to the even digit, as printf does
        {0.375, 2, "0.38"},
        {2.5, 0, "2"},
        {1.5, 0, "2"},
        {0.15, 1, "0.1"}, // just below the tie in binary
        {1.0051362, 6, "1.005136"},
        {-0.25, 1, "-0.2"},
        {123456789.0, 1, "123456789.0"},
        {1e21, 0, "1000000000000000000000"},
        {1e100, 0,
         "10000000000000000159028911097599180468360808563945281389781327557747838772170381060813469985856815104"},
        {12.5, -1, "12"},
        {std::numeric_limits<double>::infinity(), 2, "inf"},
        {-std::numeric_limits<double>::infinity(), 2, "-inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << "value " << c.value << ", " << c.decimals;
}

TEST(FormatFixedTest, WritesTheLargestDoubleWhole)
{
    const std::string text = FormatFixed(-kMax, 7);
    // One sign, 309 digits before the point, the point and 7 decimals make 318 characters.
    EXPECT_EQ(text.size(), 1 + 309 + 1 + 7u);
    EXPECT_TRUE(text.starts_with("-17976931348623157")) << text;
    EXPECT_TRUE(text.ends_with("368.0000000")) << text;
}

TEST(FormatPercentTest, WritesTheFractionInPercentWithItsSign)
{
    // The decimals apply after scaling by 100: 0.30149999 becomes 30.149999 and then 30.15.
    // Trailing zeros stay, and here too a negative zero loses its sign.
    const FormCase cases[] = {
        {0.1098, 2, "10.98 %"},  {0.0, 2, "0.00 %"},       {-0.0, 1, "0.0 %"}, {0.30149999, 2, "30.15 %"},
        {0.251914, 1, "25.2 %"}, {1e-7, 7, "0.0000100 %"}, {1.0, 0, "100 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatPercent(c.value, c.decimals), c.text) << "value " << c.value << ", " << c.decimals;
}

TEST(FormatUpToDecimalsTest, DropsTrailingZerosButNeverDigitsBeforeThePoint)
{
    // Rounding comes first and trimming second: 99.999 becomes 100.00 and then 100. With 0
    // decimals there is no point, so the zeros of 200 must stay. -0.001 keeps its sign as "-0",
    // while a true negative zero does not. 100.505 goes down and 10.005 goes up because their
    // binary values lie on different sides of the tie.
    const FormCase cases[] = {
        {200.0, 2, "200"},    {180.5, 2, "180.5"}, {100.51, 2, "100.51"}, {100.505, 2, "100.5"},
        {10.005, 2, "10.01"}, {99.999, 2, "100"},  {0.0049, 2, "0"},      {0.0, 2, "0"},
        {-0.0, 2, "0"},       {-0.001, 2, "-0"},   {200.0, 0, "200"},     {1000.0, 1, "1000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatUpToDecimals(c.value, c.decimals), c.text) << "value " << c.value << ", " << c.decimals;
}

// The two shortest forms write the same digits, one with an exponent where it
// is shorter, the other never.
TEST(FormatShortestTest, WritesTheShorterOfFixedAndExponentOrFixedAlone)
{
    struct Case {
        double value;
        std::string_view shortest;
        std::string_view fixed;
    };
    // 100000 takes six characters in fixed form and five as "1e+05", so the exponent wins;
    // 123456789 would only grow with one. An exponent has at least two digits here, against three
    // in FormatDouble.
    const Case cases[] = {
        {0.0, "0", "0"},
        {-0.0, "0", "0"},
        {1e-7, "1e-07", "0.0000001"},
        {0.1, "0.1", "0.1"},
        {12.5, "12.5", "12.5"},
        {-0.25, "-0.25", "-0.25"},
        {100000.0, "1e+05", "100000"},
        {123456789.0, "123456789", "123456789"},
        {1e21, "1e+21", "1000000000000000000000"},
        {0.30000000000000004, "0.30000000000000004", "0.30000000000000004"},
        {33.333333333333336, "33.333333333333336", "33.333333333333336"},
        {std::numeric_limits<double>::infinity(), "inf", "inf"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatShortest(c.value), c.shortest) << "value " << c.value;
        EXPECT_EQ(FormatShortestFixed(c.value), c.fixed) << "value " << c.value;
    }
}

TEST(FormatShortestTest, WritesTheExtremesWhole)
{
    // A single digit is enough to tell the smallest subnormal from its neighbours, so no more are
    // written.
    EXPECT_EQ(FormatShortest(kDenormMin), "5e-324");
    EXPECT_EQ(FormatShortest(-2.2250738585072014e-308), "-2.2250738585072014e-308"); // the longest text there is
    EXPECT_EQ(FormatShortest(kMax), "1.7976931348623157e+308");

    // The 5 stands in the 324th decimal place, which makes the text 326 characters long.
    EXPECT_EQ(FormatShortestFixed(kDenormMin), "0." + std::string(323, '0') + "5");
    const std::string largest = FormatShortestFixed(-kMax);
    // One sign and 309 digits, with no point after them.
    EXPECT_EQ(largest.size(), 310u);
    EXPECT_TRUE(largest.starts_with("-17976931348623157")) << largest;
}

// Both shortest forms exist for files that are read back: what they write must
// come back bit for bit.
TEST(FormatShortestTest, ReadsBackToTheSameDouble)
{
    // Negative zero cannot be in this list: both forms write it as "0", which reads back with a
    // different sign bit.
    const double values[] = {
        0.1,       1.0 / 3.0,          2.0 / 3.0,          1e-7, 12.5, 1e21, 1e22, kMax, kDenormMin,
        4.35e-308, -7.123456789012345, 0.30000000000000004};
    for (double value : values) {
        for (const std::string& text : {FormatShortest(value), FormatShortestFixed(value)}) {
            double back = 0.0;
            // std::from_chars ignores the locale and is independent of ParseDouble, so an error in
            // the parser cannot hide one in the formatters.
            const auto result = std::from_chars(text.data(), text.data() + text.size(), back);
            ASSERT_EQ(result.ec, std::errc()) << text;
            // Without this check, text with stray characters after a valid number would still
            // pass.
            EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
        }
    }
}

TEST(FormatHexTest, PadsWithZerosToTheDigitsAsked)
{
    struct Case {
        unsigned int value;
        int minDigits;
        HexLetters letters;
        std::string_view text;
    };
    // The count of digits is a minimum: 0x1abcdef asked for 6 keeps all seven, and zero still gets
    // one digit when 1 is asked for.
    const Case cases[] = {
        {0xff0000u, 6, HexLetters::Lower, "ff0000"},
        {0xffu, 6, HexLetters::Lower, "0000ff"},
        {0u, 6, HexLetters::Lower, "000000"},
        {0x1abcdefu, 6, HexLetters::Lower, "1abcdef"},
        {0x2au, 1, HexLetters::Upper, "2A"},
        {0u, 1, HexLetters::Upper, "0"},
        {0xffffffffu, 1, HexLetters::Upper, "FFFFFFFF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatHex(c.value, c.minDigits, c.letters), c.text) << "value " << c.value;
}

// Qt sets the process locale from the environment at start-up; a locale with a
// decimal comma must change neither what is read nor what is written.
TEST(NumberTextLocaleTest, IgnoresTheProcessLocale)
{
    const char* locales[] = {"C.UTF-8",     "de_DE.UTF-8", "fr_FR.UTF-8", "el_GR.UTF-8",
                             "ru_RU.UTF-8", "nl_NL.UTF-8", "es_ES.UTF-8", "de_DE"};
    int tried = 0;
    for (const char* name : locales) {
        // A locale that is not installed gives null and leaves the current one in force, so it is
        // skipped.
        if (std::setlocale(LC_ALL, name) == nullptr)
            continue;
        // Counted so that a machine with none of these locales fails at the end instead of passing
        // without having checked anything.
        ++tried;
        SCOPED_TRACE(name);
        ExpectParsesTo("12.5", 12.5);
        ExpectParsesTo(" 1.25e1", 12.5);
        // Stays refused even where the comma is the locale's own decimal sign.
        ExpectParsesTo("12,5", std::nullopt);
        EXPECT_EQ(FormatDouble(12.5), "12.5");
        EXPECT_EQ(FormatDouble(0.00001), "1e-005");
        EXPECT_EQ(FormatFixed(12.5, 2), "12.50");
        EXPECT_EQ(FormatPercent(0.125, 1), "12.5 %");
        EXPECT_EQ(FormatShortest(12.5), "12.5");
        EXPECT_EQ(FormatShortestFixed(1e-7), "0.0000001");
    }
    // The locale belongs to the whole process, so leaving the last one set would carry over into
    // tests that run later.
    std::setlocale(LC_ALL, "C");
    EXPECT_GT(tried, 0) << "not even C.UTF-8 is installed";
}
