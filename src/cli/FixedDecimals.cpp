/*
 * Writes a number through std::to_chars, whose decimal point stays a point whatever locale the
 * program has set.
 */
#include "FixedDecimals.h"

#include <array>
#include <charconv>

std::string Fixed(double value, int decimals)
{
    std::array<char, 64> buffer{};
    // + 0.0 writes a negative zero as 0.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0, std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}
