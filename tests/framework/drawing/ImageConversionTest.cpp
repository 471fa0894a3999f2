/*
 * Checks the step from decoded bitmap and icon data to QImage. Specs are turned into bytes by
 * DibBytes, decoded, converted with ToQImage and compared pixel by pixel with values worked out by
 * hand. The last test runs the same conversion on the images built into the program.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "ResourceTestSupport.h"
#include "drawing/ImageConversion.h"
#include "resources/Bitmap.h"
#include "resources/ResourceLibrary.h"
using namespace korvan::drawing;

namespace korvan::resources {
namespace {

using test::DibBytes;
using test::DibSpec;

Dib DecodeOrDie(const DibSpec& spec)
{
    auto dib = DecodeBitmap(DibBytes(spec));
    EXPECT_TRUE(dib) << dib.Error().message;
    return std::move(dib).Value();
}

TEST(ImageConversion, BitmapBecomesAnIndexedImageTopRowFirst)
{
    struct Case {
        const char* name;
        DibSpec spec;
        std::vector<std::vector<int>> indices; // top row first
    };
    // Every row is padded to four bytes, and the leftmost pixel sits in the highest bits. In the
    // first case 0x01 0x20 reads as 0, 1, 2 with half a byte unused; in the second, the last two
    // of ten pixels come from the top of the second byte.
    const Case cases[] = {
        {"4 bits, odd width, short palette",
         {3, 2, 4, {0xFF0000, 0x00FF00, 0x0000FF}, {{0x01, 0x20, 0, 0}, {0x25, 0x00, 0, 0}}, {}},
         {{0, 1, 2}, {2, 5, 0}}},
        {"1 bit across a byte",
         {10, 1, 1, {0x000000, 0xFFFFFF}, {{0b10110000, 0b01000000, 0, 0}}, {}},
         {{1, 0, 1, 1, 0, 0, 0, 0, 0, 1}}},
        {"8 bits", {2, 2, 8, {0x102030, 0x405060}, {{1, 0, 0, 0}, {0, 1, 0, 0}}, {}}, {{1, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Dib dib = DecodeOrDie(c.spec);
        const QImage image = ToQImage(dib);
        ASSERT_EQ(image.format(), QImage::Format_Indexed8);
        ASSERT_EQ(image.size(), QSize(c.spec.width, c.spec.height));
        // The colour table is filled to the full size for the depth: 4 bits give 16 entries
        // although the first case supplies three.
        ASSERT_EQ(image.colorCount(), 1 << c.spec.bitCount);
        for (std::size_t i = 0; i < c.spec.palette.size(); ++i)
            EXPECT_EQ(image.color(static_cast<int>(i)), 0xFF000000u | c.spec.palette[i]) << "colour " << i;
        // Pixel value 5 in the first case points past the three given colours, so these entries
        // must exist and be black.
        for (int i = static_cast<int>(c.spec.palette.size()); i < image.colorCount(); ++i)
            EXPECT_EQ(image.color(i), qRgb(0, 0, 0)) << "colour " << i << " past the palette";
        for (int y = 0; y < c.spec.height; ++y) {
            for (int x = 0; x < c.spec.width; ++x)
                EXPECT_EQ(image.pixelIndex(x, y), c.indices[y][x]) << "at " << x << ", " << y;
        }
    }
}

TEST(ImageConversion, IconMaskBecomesTransparency)
{
    std::vector<std::uint32_t> palette(16, 0);
    // 0x0A141E is red 10, green 20, blue 30. Each byte 0x33 holds two pixels of entry 3, so the
    // whole icon has this one colour and any difference comes from the mask.
    palette[3] = 0x0A141E;
    const DibSpec spec{8,
                       2,
                       4,
                       palette,
                       {{0x33, 0x33, 0x33, 0x33}, {0x33, 0x33, 0x33, 0x33}},
                       {{0b10000001, 0, 0, 0}, {0b01000000, 0, 0, 0}}};
    auto icon = DecodeIconImage(DibBytes(spec));
    ASSERT_TRUE(icon) << icon.Error().message;
    EXPECT_FALSE(icon->IsOpaque());

    const QImage image = ToQImage(icon.Value());
    ASSERT_EQ(image.size(), QSize(8, 2));
    ASSERT_TRUE(image.hasAlphaChannel());
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 8; ++x) {
            // A set mask bit means transparent: 0b10000001 clears the first and last pixel of the
            // upper row, 0b01000000 the second pixel of the lower one.
            const bool transparent = (y == 0 && (x == 0 || x == 7)) || (y == 1 && x == 1);
            EXPECT_EQ(icon->IsTransparent(x, y), transparent) << "at " << x << ", " << y;
            // Transparent pixels become zero in all four channels and do not keep the palette
            // colour.
            EXPECT_EQ(image.pixel(x, y), transparent ? qRgba(0, 0, 0, 0) : qRgb(10, 20, 30)) << "at " << x << ", " << y;
        }
    }
}

TEST(ImageConversion, ProgramImages)
{
    auto bitmap = ApplicationResources().LoadBitmap(128);
    ASSERT_TRUE(bitmap) << bitmap.Error().message;
    const QImage toolbar = ToQImage(bitmap.Value());
    EXPECT_EQ(toolbar.size(), QSize(144, 15));
    EXPECT_EQ(toolbar.colorCount(), 16);
    EXPECT_EQ(toolbar.color(7), qRgb(192, 192, 192));

    for (std::uint16_t id : {128, 129}) {
        auto images = ApplicationResources().LoadIcon(id);
        ASSERT_TRUE(images) << images.Error().message;
        for (const IconImage& icon : images.Value()) {
            const QImage image = ToQImage(icon);
            ASSERT_EQ(image.size(), QSize(icon.image.width, icon.image.height));
            for (int y = 0; y < image.height(); ++y) {
                // These icons have no transparent pixels, so any alpha below 255 would mean that
                // the mask was misread.
                for (int x = 0; x < image.width(); ++x)
                    ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << "icon " << id << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace korvan::resources
