/*
 * Turns palette bitmaps and icons into Qt images. Both conversions first build a full colour table
 * and then go pixel by pixel: a bitmap keeps its indices, while an icon has each index resolved to
 * a colour because its transparency needs an alpha channel.
 */
#include "drawing/ImageConversion.h"

#include <QImage>

#include "resources/Bitmap.h"

namespace korvan::drawing {

using namespace korvan::resources;

namespace {

// Sized by the bit count, so that each index of that many bits has an entry: 4 bits give 16, of
// which a palette of 10 colours fills the first ten.
QList<QRgb> ColorTable(const Dib& bitmap)
{
    // A palette may be shorter than the bit count allows; indices past its end show black.
    QList<QRgb> table(1 << bitmap.bitCount, qRgb(0, 0, 0));
    for (qsizetype i = 0; i < static_cast<qsizetype>(bitmap.palette.size()); ++i) {
        const PaletteColor& color = bitmap.palette[static_cast<std::size_t>(i)];
        table[i] = qRgb(color.red, color.green, color.blue);
    }
    return table;
}

} // namespace

QImage ToQImage(const Dib& bitmap)
{
    QImage image(bitmap.width, bitmap.height, QImage::Format_Indexed8);
    image.setColorTable(ColorTable(bitmap));
    for (int y = 0; y < bitmap.height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < bitmap.width; ++x)
            line[x] = bitmap.PixelIndex(x, y);
    }
    return image;
}

QImage ToQImage(const IconImage& icon)
{
    const QList<QRgb> table = ColorTable(icon.image);
    QImage image(icon.image.width, icon.image.height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.image.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < icon.image.width; ++x)
            line[x] = icon.IsTransparent(x, y) ? qRgba(0, 0, 0, 0) : table[icon.image.PixelIndex(x, y)];
    }
    return image;
}

} // namespace korvan::drawing
