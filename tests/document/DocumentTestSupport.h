#pragma once

#include <string>
#include <string_view>

#include "KORVANDoc.h"
#include "RawFiles.h"
#include "profile/AirfoilParameters.h"

using namespace korvan::app;

using namespace korvan::profile;

void ExpectSameBits(const AirfoilParameters& actual, const AirfoilParameters& expected);

// A message of the framework's, "%1 was not found." say, as it reads for path.
std::string MessageFor(std::string_view message, const std::string& path);
