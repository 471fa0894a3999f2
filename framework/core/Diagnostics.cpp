/*
 * Writes debug traces, dumps and failed assertions to standard error; a failed assertion also
 * aborts the process.
 */
#include "core/Diagnostics.h"

#ifdef _DEBUG

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace korvan::core {

void AssertionFailed(const char* expression, const char* file, int line)
{
    std::fprintf(stderr, "%s(%d): assertion failed: %s\n", file, line, expression);
    std::fflush(stderr);
    std::abort();
}

void Trace(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}

CDumpContext afxDump;

CDumpContext& CDumpContext::operator<<(std::string_view text)
{
    // Written by length, since a string_view need not end in a null character.
    std::fwrite(text.data(), 1, text.size(), stderr);
    return *this;
}

CDumpContext& CDumpContext::operator<<(double value)
{
    // Seventeen significant digits identify a double exactly: 0.1 prints as 0.10000000000000001.
    std::fprintf(stderr, "%.17g", value);
    return *this;
}

CDumpContext& CDumpContext::operator<<(long long value)
{
    std::fprintf(stderr, "%lld", value);
    return *this;
}

} // namespace korvan::core

#endif
