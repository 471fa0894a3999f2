#include "bars/ToolbarImages.h"

#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace korvan::bars {

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kDarkGrey = qRgb(128, 128, 128);
constexpr QRgb kLightGrey = qRgb(192, 192, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kClear = qRgba(0, 0, 0, 0);

// The palette's colours for the bitmap's four, looked up once per image rather
// than once per pixel.
struct ButtonColours {
    explicit ButtonColours(const QPalette& palette)
        : text(palette.color(QPalette::ButtonText).rgb()),
          shadow(palette.color(QPalette::Dark).rgb()),
          highlight(palette.color(QPalette::Light).rgb())
    {
    }

    QRgb Mapped(QRgb source) const
    {
        switch (source) {
        case kBlack:
            return text;
        case kDarkGrey:
            return shadow;
        case kLightGrey:
            return kClear;
        case kWhite:
            return highlight;
        default:
            return source;
        }
    }

    QRgb text;
    QRgb shadow;
    QRgb highlight;
};

const QRgb* Line(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

QRgb* Line(QImage& image, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

QImage NormalImage(const QImage& source, const ButtonColours& colours)
{
    QImage image(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* from = Line(source, y);
        QRgb* to = Line(image, y);
        for (int x = 0; x < source.width(); ++x)
            to[x] = colours.Mapped(from[x] | 0xFF000000u);
    }
    return image;
}

// The platform's disabled look: whatever is neither face nor highlight is drawn
// in the highlight colour one pixel down and right, and in the shadow colour on top.
QImage DisabledImage(const QImage& source, const ButtonColours& colours)
{
    const auto isInk = [](QRgb pixel) {
        pixel |= 0xFF000000u;
        return pixel != kLightGrey && pixel != kWhite;
    };
    QImage image(source.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y + 1 < source.height(); ++y) {
        const QRgb* from = Line(source, y);
        QRgb* below = Line(image, y + 1);
        for (int x = 0; x + 1 < source.width(); ++x) {
            if (isInk(from[x]))
                below[x + 1] = colours.highlight;
        }
    }
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* from = Line(source, y);
        QRgb* to = Line(image, y);
        for (int x = 0; x < source.width(); ++x) {
            if (isInk(from[x]))
                to[x] = colours.shadow;
        }
    }
    return image;
}

} // namespace

// Held as opaque 32-bit pixels, converted once, so that each image's pixels are
// read a line at a time.
ToolbarImages::ToolbarImages(const QImage& bitmap, QSize imageSize)
    : m_bitmap(bitmap.convertToFormat(QImage::Format_RGB32)),
      m_imageSize(imageSize)
{
}

int ToolbarImages::Count() const
{
    // A part image at the end is not counted: 100 pixels at 16 each make 6. The test also prevents
    // a division by zero.
    return m_imageSize.width() > 0 ? m_bitmap.width() / m_imageSize.width() : 0;
}

QImage ToolbarImages::Slice(int nIndex) const
{
    return m_bitmap.copy(QRect(QPoint(nIndex * m_imageSize.width(), 0), m_imageSize));
}

QIcon ToolbarImages::Icon(int nIndex, const QPalette& palette) const
{
    const QImage slice = Slice(nIndex);
    const ButtonColours colours(palette);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(NormalImage(slice, colours)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(DisabledImage(slice, colours)), QIcon::Disabled);
    return icon;
}

} // namespace korvan::bars
