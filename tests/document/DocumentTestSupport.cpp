#include "DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <bit>
#include <cstdint>

std::string ReadBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return file.readAll().toStdString();
}

void WriteBytes(const std::string& path, std::string_view bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path;
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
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
