#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "resources/ResourceError.h"

namespace korvan::resources {

struct PaletteColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const PaletteColor&, const PaletteColor&) = default;
};

// A device-independent bitmap with a palette of 1, 4 or 8 bits a pixel, as the
// bitmap resources and the icon images hold it.
struct Dib {
    int width = 0;
    int height = 0;
    int bitCount = 0;
    std::vector<PaletteColor> palette;
    std::vector<std::uint8_t> rows; // bottom row first, each padded to a multiple of 4 bytes

    std::size_t Stride() const;
    // The palette index at (x, y), y counted from the top. It may lie beyond a
    // palette shorter than the bit count allows.
    std::uint8_t PixelIndex(int x, int y) const;
};

// One image of an icon: the colour image and its transparency mask.
struct IconImage {
    Dib image;
    std::vector<std::uint8_t> mask; // 1 bit a pixel, rows laid out like the image's

    std::size_t MaskStride() const;
    bool IsTransparent(int x, int y) const;
    bool IsOpaque() const; // no mask bit set
};

// A bitmap resource: the bitmap without its file header.
Result<Dib> DecodeBitmap(std::span<const std::byte> data);
// An icon image resource: a bitmap of twice the image's height holding the image
// and then its mask.
Result<IconImage> DecodeIconImage(std::span<const std::byte> data);

} // namespace korvan::resources
