#pragma once

#include <string>
#include <string_view>

namespace korvan::bars {

// A button's tooltip from its command's string ("prompt\ntooltip"): the part
// after the first "\n", up to a further one, of the string as read into a
// buffer of 256 characters, cut to 79 characters. Empty when the string has no "\n".
std::string TooltipFromCommandString(std::string_view text);

} // namespace korvan::bars
