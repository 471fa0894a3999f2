/*
 * Compares parameters bit by bit and builds expected message texts for the document tests.
 */
#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

using namespace korvan::app;
using namespace korvan::profile;

void ExpectSameBits(const AirfoilParameters& actual, const AirfoilParameters& expected)
{
    // As bits, 0.0 and -0.0 differ, which == would let pass.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual.dThickness), std::bit_cast<std::uint64_t>(expected.dThickness))
        << "thickness " << actual.dThickness << ", expected " << expected.dThickness;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual.dCamber), std::bit_cast<std::uint64_t>(expected.dCamber))
        << "camber " << actual.dCamber << ", expected " << expected.dCamber;
    EXPECT_EQ(actual.nAngle, expected.nAngle);
}

std::string MessageFor(std::string_view message, const std::string& path)
{
    std::string text(message);
    // Only the first "%1" gives way to the path; a message without one comes back unchanged.
    const auto at = text.find("%1");
    return at == std::string::npos ? text : text.replace(at, 2, path);
}
