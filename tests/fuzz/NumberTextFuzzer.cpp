// Checks ParseDouble against a second reading of the number rules: a state machine
// over the whole text for the form, and the C library's strtod for the value.
// Every accepted value must also survive FormatDouble and a second parse.

#include "FuzzCheck.h"
#include "text/NumberText.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

using korvan::text::FormatDouble;
using korvan::text::ParseDouble;

namespace {

// BarePoint is kept apart from Fraction because a point needs a digit on at least one side: "5."
// ends in Fraction and is accepted, "." ends in BarePoint and is not.
enum class State {
    Leading,
    Sign,
    Integer,
    BarePoint, // a point with no digit before it
    Fraction,
    ExponentLetter,
    ExponentSign,
    Exponent,
    Trailing,
    Rejected,
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsExponentLetter(char c)
{
    return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Reads one character with no lookahead. "1.5d3" passes through Integer, Fraction, Fraction,
// ExponentLetter and Exponent, while "1e+" stops in ExponentSign, which is not an accepting state.
State Step(State state, char c)
{
    const bool digit = IsDigit(c);
    const bool sign = c == '+' || c == '-';
    switch (state) {
    case State::Leading:
        if (IsBlankOrTab(c))
            return State::Leading;
        return digit ? State::Integer : sign ? State::Sign : c == '.' ? State::BarePoint : State::Rejected;
    case State::Sign:
        return digit ? State::Integer : c == '.' ? State::BarePoint : State::Rejected;
    case State::Integer:
        if (c == '.')
            return State::Fraction;
        // Apart from the point, Integer follows the rules of Fraction. The shared code returns
        // state itself on a digit, so each of the two stays what it was and a second point is
        // still refused.
        [[fallthrough]];
    case State::Fraction:
        if (digit)
            return state;
        if (IsExponentLetter(c))
            return State::ExponentLetter;
        return IsBlankOrTab(c) ? State::Trailing : State::Rejected;
    case State::BarePoint:
        return digit ? State::Fraction : State::Rejected;
    case State::ExponentLetter:
        return digit ? State::Exponent : sign ? State::ExponentSign : State::Rejected;
    case State::ExponentSign:
        return digit ? State::Exponent : State::Rejected;
    case State::Exponent:
        return digit ? State::Exponent : IsBlankOrTab(c) ? State::Trailing : State::Rejected;
    case State::Trailing:
        return IsBlankOrTab(c) ? State::Trailing : State::Rejected;
    case State::Rejected:
        break;
    }
    return State::Rejected;
}

bool HasNumberForm(std::string_view text)
{
    State state = State::Leading;
    for (char c : text)
        state = Step(state, c);
    return state == State::Integer || state == State::Fraction || state == State::Exponent || state == State::Trailing;
}

std::optional<double> Reference(std::string_view text)
{
    if (!HasNumberForm(text))
        return std::nullopt;
    // strtod does not know d as an exponent letter, so it becomes e. The form check has to come
    // first: it keeps out texts such as "inf", "nan" and "0x1", which strtod would take, and
    // leaves the exponent as the only place for a d.
    std::string copy(text);
    for (char& c : copy) {
        if (c == 'd' || c == 'D')
            c = 'e';
    }
    const double value = strtod_l(copy.c_str(), nullptr, CLocale());
    // This refuses signed zeros and ".0", and also nonzero numbers too small for a double:
    // "1e-999" becomes 0 but starts with 1. "0.0" and "0e5" pass.
    if (value == 0 && FirstAfterBlanks(text) != '0')
        return std::nullopt;
    // An overflowing text such as "1e999" yields infinity and counts as accepted.
    return value;
}

// "%.15g" by the C library in the C locale.
std::string ReferenceFormat(double value)
{
    // snprintf takes no locale argument, so this thread's locale is switched for the call and put
    // back afterwards.
    const locale_t previous = uselocale(CLocale());
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    uselocale(previous);
    return buffer;
}

// FormatDouble's text is the C library's with the exponent zero-padded to three digits.
void CheckFormat(double value, const std::string& text)
{
    const std::string reference = ReferenceFormat(value);
    const auto letter = reference.find('e');
    if (letter == std::string::npos) {
        Require(text == reference, "FormatDouble differs from %.15g", text);
        return;
    }
    // The first letter + 2 characters are the digits, the e and the exponent's sign. For 1e+20
    // that is "1e+", and the text under test should be "1e+020". Once they match, the text is long
    // enough for the substr below.
    Require(text.compare(0, letter + 2, reference, 0, letter + 2) == 0, "FormatDouble's digits differ from %.15g",
            text);
    const std::string digits = text.substr(letter + 2);
    Require(digits.size() >= 3 && (digits.size() == 3 || digits.front() != '0'),
            "the exponent is not padded to exactly three digits", text);
    // atoi reads decimal whatever the leading zeros, so "020" and "20" compare equal.
    Require(std::atoi(digits.c_str()) == std::atoi(reference.c_str() + letter + 2), "the exponent differs from %.15g",
            text);
}

// Needs a finite value. The second pass compares texts and not values, because 15 digits do not
// tell all doubles apart: the value read back may differ from the first in its last bits, but it
// must format the same.
void CheckRoundTrip(double value)
{
    const std::string text = FormatDouble(value);
    CheckFormat(value, text);
    const std::optional<double> again = ParseDouble(text);
    Require(again.has_value(), "a formatted value does not parse", text);
    // The 15-digit forms of the very largest doubles round up beyond the range.
    if (std::isfinite(*again))
        Require(FormatDouble(*again) == text, "a formatted value formats differently once read", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> parsed = ParseDouble(text);
    const std::optional<double> expected = Reference(text);
    Require(parsed.has_value() == expected.has_value(), "acceptance differs from the reference", text);
    if (!parsed)
        return 0;
    // Comparing bits also tells 0 from -0, which == would treat as equal.
    Require(std::bit_cast<std::uint64_t>(*parsed) == std::bit_cast<std::uint64_t>(*expected),
            "the value differs from strtod's", text);
    // Infinity has been compared above and has no decimal form to send round.
    if (std::isfinite(*parsed))
        CheckRoundTrip(*parsed);
    return 0;
}
