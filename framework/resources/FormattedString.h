#pragma once

#include <initializer_list>
#include <string>

#include "core/Types.h"

namespace korvan::resources {

// String nIDText with %1 (and %2) replaced.
std::string AfxFormatString1(core::UINT nIDText, const std::string& arg1);
std::string AfxFormatString2(core::UINT nIDText, const std::string& arg1, const std::string& arg2);
// String nIDText with %1 to %9 replaced by the arguments in order, in one pass.
std::string AfxFormatStrings(core::UINT nIDText, std::initializer_list<std::string> args);

} // namespace korvan::resources
