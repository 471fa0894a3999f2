#pragma once

#include <string>
#include <string_view>

#include "KORVANDoc.h"
#include "RawFiles.h"
#include "profile/AirfoilParameters.h"

void ExpectSameBits(const korvan::profile::AirfoilParameters& actual,
                    const korvan::profile::AirfoilParameters& expected);

// A message of the framework's, "%1 was not found." say, as it reads for path.
std::string MessageFor(std::string_view message, const std::string& path);
