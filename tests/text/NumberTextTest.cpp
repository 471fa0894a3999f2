/*
 * Checks reading and writing of numbers as text against tables of exact cases: which texts are
 * accepted, what value each gives, and which characters are written back. Double parsing goes
 * through ExpectParsesTo, which compares bit patterns, while integer and formatting cases are
 * compared directly. Cut shortens a text to kMaxTextLength first, to show how a shortened number
 * reads. The locale test changes state shared by the whole process and sets it back to "C" before
 * it ends.
 */
#include "text/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

using korvan::text::FormatDouble;
using korvan::text::FormatInteger;
using korvan::text::kMaxTextLength;
using korvan::text::ParseDouble;
using korvan::text::ParseInt;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

struct DoubleCase {
    std::string_view text;
    std::optional<double> expected;
};

// Bits, not values, so that a -0 or the wrong infinity cannot pass for the right one.
void ExpectParsesTo(std::string_view text, std::optional<double> expected)
{
    // The table loops call this helper from a single line, so the trace is what tells which row
    // failed.
    SCOPED_TRACE(testing::Message() << "text \"" << text << '"');
    const std::optional<double> parsed = ParseDouble(text);
    // Guards the dereference of parsed below: once both sides agree, a set expected means a set
    // parsed. A failure here leaves only this helper, so the caller goes on to its next row.
    ASSERT_EQ(parsed.has_value(), expected.has_value());
    if (expected) {
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*parsed), std::bit_cast<std::uint64_t>(*expected))
            << "parsed " << *parsed << ", expected " << *expected;
    }
}

// A text shorter than the limit comes back whole, since substr stops at the end.
std::string Cut(std::string_view text)
{
    return std::string(text.substr(0, kMaxTextLength));
}

} // namespace

TEST(ParseDoubleTest, AcceptsNumbersInTheCLocaleForm)
{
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
    // Blanks are skipped before the first character is judged, so " 0 " is zero. A sign or a point
    // in front of the zero, as in "-0" or ".0", gives no value. "0e" fails for another reason: its
    // exponent has no digits.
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
    // A valid start is not enough: "1e+" and "1d" are refused whole, not read as 1. Spaces and
    // tabs around a number are allowed, but line breaks are not, nor are bytes outside ASCII.
    const std::string_view cases[] = {
        "12,5",  "5x",  "1 2", "0x10", "1e",  "1e+", "1d",           "e5",           ".", "-", "+-1",
        "1.2.3", "inf", "nan", "\n5",  "5\n", "5\r", "\xEF\xBC\x91", "12.5\xC2\xA0",
    };
    for (std::string_view text : cases)
        ExpectParsesTo(text, std::nullopt);
}

TEST(ParseDoubleTest, OverflowGivesInfinityAndUnderflowGivesZero)
{
    // Range is judged on the value, not on the exponent alone: "0.0000000001e309" is 1e-10 times
    // 1e309, which fits as 1e299. A result that underflows to zero then meets the leading-digit
    // rule, so "01e-400" gives 0.0 and "1e-400" gives nothing. Exponents too long for any built-in
    // integer must not wrap round.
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
    // The parser takes all 42 characters and finds 12; the zero comes from Cut alone. Together
    // with the 31-character text below, which must survive whole, this holds kMaxTextLength
    // between 31 and 40.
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
    // Out-of-range integers give the nearest limit, not an empty result: 2147483648 is one past
    // kIntMax and reads as kIntMax. Zero follows the same rule as for doubles, so "00" is 0 but
    // "-0" is nothing. A fraction or an exponent is refused even when the value is whole, as in
    // "5.0".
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
    // Fifteen significant digits are kept and trailing zeros dropped, so 39.99999999999999, which
    // has sixteen, rounds to "40". A fifteen-digit whole number is still written plainly; one
    // digit more switches to the exponent form. On the small side the switch falls between 0.0001
    // and 0.00001.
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
    // The smallest int has no positive counterpart, so negating it before writing the digits would
    // overflow.
    EXPECT_EQ(FormatInteger(kIntMin), "-2147483648");
}

// Qt sets the process locale from the environment at start-up; a locale with a
// decimal comma must change neither what is read nor what is written.
TEST(NumberTextLocaleTest, IgnoresTheProcessLocale)
{
    const char* locales[] = {"C.UTF-8",     "de_DE.UTF-8", "fr_FR.UTF-8", "el_GR.UTF-8",
                             "ru_RU.UTF-8", "nl_NL.UTF-8", "es_ES.UTF-8", "de_DE"};
    int tried = 0;
    for (const char* name : locales) {
        // A null result means the locale is not installed and the current one stays in force, so
        // checking under that name would prove nothing.
        if (std::setlocale(LC_ALL, name) == nullptr)
            continue;
        ++tried;
        SCOPED_TRACE(name);
        ExpectParsesTo("12.5", 12.5);
        ExpectParsesTo(" 1.25e1", 12.5);
        ExpectParsesTo("12,5", std::nullopt);
        EXPECT_EQ(FormatDouble(12.5), "12.5");
        EXPECT_EQ(FormatDouble(0.00001), "1e-005");
    }
    // Reached even after failed checks, since those in the loop do not end the test. Otherwise the
    // last locale set would carry over into later tests in the same process.
    std::setlocale(LC_ALL, "C");
    EXPECT_GT(tried, 0) << "not even C.UTF-8 is installed";
}
