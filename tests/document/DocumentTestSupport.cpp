#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>

// By the path's bytes, which need not be UTF-8.
std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.is_open()) << path;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    ASSERT_TRUE(file.is_open()) << path;
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    ASSERT_TRUE(file.good()) << path;
}

void ExpectSameBits(const AirfoilParameters& actual, const AirfoilParameters& expected)
{
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual.dThickness), std::bit_cast<std::uint64_t>(expected.dThickness))
        << "thickness " << actual.dThickness << ", expected " << expected.dThickness;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual.dCamber), std::bit_cast<std::uint64_t>(expected.dCamber))
        << "camber " << actual.dCamber << ", expected " << expected.dCamber;
    EXPECT_EQ(actual.nAngle, expected.nAngle);
}

std::string MessageFor(std::string_view message, const std::string& path)
{
    std::string text(message);
    const auto at = text.find("%1");
    return at == std::string::npos ? text : text.replace(at, 2, path);
}
