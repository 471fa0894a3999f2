#pragma once

// Diagnostics exist in debug builds only (_DEBUG, set by the Debug configuration).
// Release builds compile every macro here to nothing, and classes declare their
// AssertValid and Dump overrides inside #ifdef _DEBUG.

#ifdef _DEBUG

#include <string_view>

namespace korvan::core {
[[noreturn]] void AssertionFailed(const char* expression, const char* file, int line);
void Trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Where the diagnostic output of Dump goes: standard error.
class CDumpContext {
public:
    CDumpContext& operator<<(std::string_view text);
    CDumpContext& operator<<(double value);
    CDumpContext& operator<<(long long value);
    CDumpContext& operator<<(int value) { return *this << static_cast<long long>(value); }
};
extern CDumpContext afxDump;
} // namespace korvan::core

#define ASSERT(expr) ((expr) ? static_cast<void>(0) : ::korvan::core::AssertionFailed(#expr, __FILE__, __LINE__))
#define VERIFY(expr) ASSERT(expr)
#define TRACE(...) ::korvan::core::Trace(__VA_ARGS__)
#define ASSERT_VALID(pObject) (ASSERT((pObject) != nullptr), (pObject)->AssertValid())

#else

#define ASSERT(expr) static_cast<void>(0)
#define VERIFY(expr) static_cast<void>(expr)
#define TRACE(...) static_cast<void>(0)
#define ASSERT_VALID(pObject) static_cast<void>(0)

#endif
