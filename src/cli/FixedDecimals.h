#pragma once

#include <string>

// value with decimals digits after the point, a negative zero as 0.
std::string Fixed(double value, int decimals);
