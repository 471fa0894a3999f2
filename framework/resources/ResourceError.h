#pragma once

#include <string>

#include "core/Result.h"

namespace korvan::resources {

// Why a resource could not be found or decoded, worded for the developer who
// has to fix the resource script.
struct Error {
    std::string message;
};

template <class T> using Result = korvan::core::Result<T, Error>;

} // namespace korvan::resources
