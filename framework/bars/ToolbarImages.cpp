/*
 * Cuts single pictures out of a strip and recolours them for a palette. Icon takes one slice and
 * makes two pixmaps from it, one with the fixed colours mapped and one etched. Nothing is kept, so
 * a changed palette needs a new call of Icon.
 */
#include "bars/ToolbarImages.h"

#include <QIcon>
#include <QPalette>
#include <QPixmap>

namespace korvan::windows {

namespace {

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kDarkGrey = qRgb(128, 128, 128);
constexpr QRgb kLightGrey = qRgb(192, 192, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kClear = qRgba(0, 0, 0, 0);

// Only exact matches are mapped: 192 in all three channels turns clear, 193 stays as it is. The
// source must be opaque, since the constants compared with it have full alpha.
QRgb MappedColour(QRgb source, const QPalette& palette)
{
    switch (source) {
    case kBlack:
        return palette.color(QPalette::ButtonText).rgb();
    case kDarkGrey:
        return palette.color(QPalette::Dark).rgb();
    case kLightGrey:
        return kClear;
    case kWhite:
        return palette.color(QPalette::Light).rgb();
    default:
        return source;
    }
}

QImage NormalImage(const QImage& slice, const QPalette& palette)
{
    QImage image(slice.size(), QImage::Format_ARGB32);
    for (int y = 0; y < slice.height(); ++y) {
        for (int x = 0; x < slice.width(); ++x)
            image.setPixel(x, y, MappedColour(slice.pixel(x, y) | 0xFF000000u, palette));
    }
    return image;
}

// The platform's disabled look: whatever is neither face nor highlight is drawn
// in the highlight colour one pixel down and right, and in the shadow colour on top.
QImage DisabledImage(const QImage& slice, const QPalette& palette)
{
    const auto isInk = [&slice](int x, int y) {
        const QRgb source = slice.pixel(x, y) | 0xFF000000u;
        return source != kLightGrey && source != kWhite;
    };
    const QRgb highlight = palette.color(QPalette::Light).rgb();
    const QRgb shadow = palette.color(QPalette::Dark).rgb();
    QImage image(slice.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Stops one short of the last row and column, whose highlight would fall outside the image.
    for (int y = 0; y + 1 < slice.height(); ++y) {
        for (int x = 0; x + 1 < slice.width(); ++x) {
            if (isInk(x, y))
                image.setPixel(x + 1, y + 1, highlight);
        }
    }
    // Has to follow the highlight pass: with ink at (3, 3) and (4, 4), the highlight of the first
    // is covered by the shadow of the second.
    for (int y = 0; y < slice.height(); ++y) {
        for (int x = 0; x < slice.width(); ++x) {
            if (isInk(x, y))
                image.setPixel(x, y, shadow);
        }
    }
    return image;
}

} // namespace

ToolbarImages::ToolbarImages(QImage bitmap, QSize imageSize) : m_bitmap(std::move(bitmap)), m_imageSize(imageSize) {}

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
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(NormalImage(slice, palette)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(DisabledImage(slice, palette)), QIcon::Disabled);
    return icon;
}

} // namespace korvan::windows
