// Checks ParseInt against a second reading of the integer rules: a state machine
// over the whole text for the form, and the C library's strtoll, clamped to 32
// bits, for the value. Every accepted value must survive FormatInteger and a
// second parse.

#include "FuzzCheck.h"
#include "text/NumberText.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

using korvan::text::FormatInteger;
using korvan::text::ParseInt;

namespace {

// BarePoint has no counterpart here, so a text is accepted only if it ends in Digits or Trailing;
// empty text stays in Leading and is refused.
enum class State { Leading, Sign, Digits, Trailing, Rejected };

// Rejected leads only to itself and the whole text is stepped through, so one wrong character
// anywhere decides the result. " +7 " passes through Leading, Sign, Digits and Trailing; "+ 7" is
// refused, since only a digit may follow a sign.
State Step(State state, char c)
{
    const bool digit = c >= '0' && c <= '9';
    switch (state) {
    case State::Leading:
        if (IsBlankOrTab(c))
            return State::Leading;
        return digit ? State::Digits : (c == '+' || c == '-') ? State::Sign : State::Rejected;
    case State::Sign:
        return digit ? State::Digits : State::Rejected;
    case State::Digits:
        return digit ? State::Digits : IsBlankOrTab(c) ? State::Trailing : State::Rejected;
    case State::Trailing:
        return IsBlankOrTab(c) ? State::Trailing : State::Rejected;
    case State::Rejected:
        break;
    }
    return State::Rejected;
}

std::optional<int> Reference(std::string_view text)
{
    State state = State::Leading;
    for (char c : text)
        state = Step(state, c);
    if (state != State::Digits && state != State::Trailing)
        return std::nullopt;
    // The copy supplies the terminating null that a string_view need not have. strtoll saturates
    // at the limits of long long, so digits of any length still clamp to the right end of int:
    // 3000000000 becomes 2147483647.
    const long long value = strtoll_l(std::string(text).c_str(), nullptr, 10, CLocale());
    // A zero must begin with the digit 0 after its blanks, which refuses "-0" and "+0" but takes
    // "000".
    if (value == 0 && FirstAfterBlanks(text) != '0')
        return std::nullopt;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int> parsed = ParseInt(text);
    // Comparing the optionals checks acceptance and value at once.
    Require(parsed == Reference(text), "ParseInt differs from the reference", text);
    if (!parsed)
        return 0;
    const std::string formatted = FormatInteger(*parsed);
    char reference[16];
    std::snprintf(reference, sizeof reference, "%d", *parsed);
    Require(formatted == reference, "FormatInteger differs from %d", text);
    Require(ParseInt(formatted) == parsed, "a formatted integer reads back differently", formatted);
    return 0;
}
