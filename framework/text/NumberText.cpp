#include "text/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace korvan::text {

namespace {

constexpr int kSignificantDigits = 15;
constexpr std::size_t kMinExponentDigits = 3;
// A double in fixed notation has at most 309 digits before the point, and its
// shortest digits end at most 327 characters after the sign.
constexpr std::size_t kMaxFixedIntegerChars = 1 + 309 + 1;
constexpr std::size_t kMaxShortestFixedChars = 1 + 327;
// The shortest form's longest text: "-2.2250738585072014e-308".
constexpr std::size_t kMaxShortestChars = 24;

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsSign(char c)
{
    return c == '+' || c == '-';
}

constexpr bool IsExponentLetter(char c)
{
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

std::string_view SkipBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// The run of digits that starts at from (at most the text's length).
std::string_view DigitsAt(std::string_view text, std::size_t from)
{
    std::size_t end = from;
    while (end < text.size() && IsDigit(text[end]))
        ++end;
    return text.substr(from, end - from);
}

// The longest prefix of a text that has the number form, taken apart.
struct NumberPrefix {
    std::size_t length = 0; // 0 when the text does not start with a number
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool exponentNegative = false;
    std::string_view exponentDigits;
};

NumberPrefix ScanNumber(std::string_view text)
{
    NumberPrefix number;
    std::size_t end = 0;
    if (!text.empty() && IsSign(text.front())) {
        number.negative = text.front() == '-';
        ++end;
    }
    number.integerDigits = DigitsAt(text, end);
    end += number.integerDigits.size();
    if (end < text.size() && text[end] == '.') {
        number.fractionDigits = DigitsAt(text, end + 1);
        end += 1 + number.fractionDigits.size();
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty())
        return {};
    number.length = end;

    // An exponent letter only belongs to the number when digits follow it.
    if (end >= text.size() || !IsExponentLetter(text[end]))
        return number;
    std::size_t exponentEnd = end + 1;
    const bool signedExponent = exponentEnd < text.size() && IsSign(text[exponentEnd]);
    if (signedExponent)
        ++exponentEnd;
    const std::string_view exponentDigits = DigitsAt(text, exponentEnd);
    if (exponentDigits.empty())
        return number;
    number.exponentNegative = signedExponent && text[end + 1] == '-';
    number.exponentDigits = exponentDigits;
    number.length = exponentEnd + exponentDigits.size();
    return number;
}

// The power of ten of the number's leading non-zero digit, saturated far beyond
// the range of a double. Only called for numbers with a non-zero digit.
long long DecimalMagnitude(const NumberPrefix& number)
{
    constexpr long long kSaturation = 1'000'000'000'000;
    long long exponent = 0;
    for (char c : number.exponentDigits)
        exponent = std::min(exponent * 10 + (c - '0'), kSaturation);
    if (number.exponentNegative)
        exponent = -exponent;

    const auto leading = number.integerDigits.find_first_not_of('0');
    if (leading != std::string_view::npos)
        return exponent + static_cast<long long>(number.integerDigits.size() - leading) - 1;
    const auto fractionLeading = number.fractionDigits.find_first_not_of('0');
    return exponent - static_cast<long long>(fractionLeading) - 1;
}

double Magnitude(const NumberPrefix& number)
{
    // from_chars knows neither a leading plus nor the exponent letter d, so it
    // gets the number rebuilt in the form it reads.
    std::string plain;
    plain.reserve(number.length + 2);
    plain.append(number.integerDigits).append(1, '.').append(number.fractionDigits);
    if (!number.exponentDigits.empty()) {
        plain.append(number.exponentNegative ? "e-" : "e");
        plain.append(number.exponentDigits);
    }
    double value = 0.0;
    const auto result = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (result.ec != std::errc::result_out_of_range)
        return value;
    return DecimalMagnitude(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

int ClampedInteger(std::string_view digits, bool negative)
{
    // Anything above 2^32 is clamped either way, so the magnitude stops growing there.
    constexpr std::int64_t kCap = std::int64_t{1} << 32;
    std::int64_t magnitude = 0;
    for (char c : digits)
        magnitude = std::min(magnitude * 10 + (c - '0'), kCap);
    const std::int64_t value = negative ? -magnitude : magnitude;
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The rules both parsers share once the number has been read from the text that
// follows the leading blanks.
template <class T> std::optional<T> Accept(std::string_view text, std::size_t numberLength, T value)
{
    const char first = text.empty() ? '\0' : text.front();
    if (value == 0 && first != '0')
        return std::nullopt;
    if (!SkipBlanks(text.substr(numberLength)).empty())
        return std::nullopt;
    return value;
}

// The platform's C library writes at least three exponent digits, where the C
// standard's minimum is two.
std::string WidenExponent(std::string text)
{
    const auto letter = text.find('e');
    if (letter == std::string::npos)
        return text;
    const std::size_t digitsStart = letter + 2; // after the letter and the sign
    const std::size_t digits = text.size() - digitsStart;
    if (digits < kMinExponentDigits)
        text.insert(digitsStart, kMinExponentDigits - digits, '0');
    return text;
}

} // namespace

std::optional<double> ParseDouble(std::string_view text)
{
    text = SkipBlanks(text);
    const NumberPrefix number = ScanNumber(text);
    double value = number.length == 0 ? 0.0 : Magnitude(number);
    if (number.negative)
        value = -value;
    return Accept(text, number.length, value);
}

std::optional<int> ParseInt(std::string_view text)
{
    text = SkipBlanks(text);
    const bool hasSign = !text.empty() && IsSign(text.front());
    const std::string_view digits = DigitsAt(text, hasSign ? 1 : 0);
    if (digits.empty())
        return Accept(text, 0, 0);
    const bool negative = hasSign && text.front() == '-';
    return Accept(text, digits.size() + (hasSign ? 1 : 0), ClampedInteger(digits, negative));
}

std::string FormatDouble(double value)
{
    // The longest form: sign, 15 digits, point, letter, sign and three digits.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                                      kSignificantDigits);
    return WidenExponent(std::string(buffer.data(), result.ptr));
}

std::string FormatInteger(long value)
{
    return std::to_string(value);
}

std::string FormatFixed(double value, int decimals)
{
    decimals = std::max(decimals, 0);
    std::string text(kMaxFixedIntegerChars + static_cast<std::size_t>(decimals), '\0');
    // Adding +0.0 turns a negative zero into a positive one and leaves every other value as it is.
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value + 0.0, std::chars_format::fixed, decimals);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    return text;
}

std::string FormatPercent(double fraction, int decimals)
{
    return FormatFixed(fraction * 100.0, decimals) + " %";
}

std::string FormatUpToDecimals(double value, int decimals)
{
    std::string text = FormatFixed(value, decimals);
    if (text.find('.') == std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string FormatShortest(double value)
{
    std::array<char, kMaxShortestChars> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatShortestFixed(double value)
{
    std::array<char, kMaxShortestFixedChars> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0, std::chars_format::fixed);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatHex(unsigned int value, int minDigits, HexLetters letters)
{
    constexpr int kBase = 16;
    std::array<char, 2 * sizeof(unsigned int)> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, kBase);
    std::string digits(buffer.data(), result.ptr);
    if (letters == HexLetters::Upper)
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return c >= 'a' ? c - 'a' + 'A' : c; });
    const auto length = static_cast<int>(digits.size());
    return length < minDigits ? std::string(static_cast<std::size_t>(minDigits - length), '0') + digits : digits;
}

} // namespace korvan::text
