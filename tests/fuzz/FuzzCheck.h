#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string_view>

// Stops the run on a broken rule; libFuzzer then keeps the input as a crash artifact.
inline void Require(bool condition, const char* rule, std::string_view input)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken: %s\ninput (%zu bytes): \"%.*s\"\n", rule, input.size(),
                 static_cast<int>(input.size()), input.data());
    std::abort();
}

// The C locale, for the C library's conversions that the references are built on.
inline locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

inline bool IsBlankOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// The first character after the leading blanks and tabs, or 0.
inline char FirstAfterBlanks(std::string_view text)
{
    for (char c : text) {
        if (!IsBlankOrTab(c))
            return c;
    }
    return '\0';
}
