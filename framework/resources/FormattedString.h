#pragma once

#include <initializer_list>
#include <string>

#include "core/Types.h"

// String nIDText with %1 (and %2) replaced.
std::string AfxFormatString1(UINT nIDText, const std::string& arg1);
std::string AfxFormatString2(UINT nIDText, const std::string& arg1, const std::string& arg2);
// String nIDText with %1 to %9 replaced by the arguments in order, in one pass.
std::string AfxFormatStrings(UINT nIDText, std::initializer_list<std::string> args);
