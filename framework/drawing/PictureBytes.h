#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cmath>
#include <optional>
#include <string>

// What the files of drawings and of charts share: the resolutions they are
// made at, as their files record them, and their bytes.
namespace korvan::drawing {

inline constexpr double kMmPerInch = 25.4;
// A PDF page's own unit; fine enough that placing a drawing costs no precision.
inline constexpr int kPdfDpi = 1200;
inline constexpr double kPdfPixelsPerMm = kPdfDpi / kMmPerInch;
inline constexpr double kInchesPerMetre = 1.0 / 0.0254;

inline std::string ToString(const QByteArray& bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Records dpi in the image, in the dots per metre that a PNG file carries.
inline void SetDpi(QImage& image, double dpi)
{
    const int dotsPerMetre = static_cast<int>(std::lround(dpi * kInchesPerMetre));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
}

// The image as a PNG file; nothing when it cannot be encoded.
inline std::optional<std::string> PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return std::nullopt;
    return ToString(bytes);
}

} // namespace korvan::drawing
