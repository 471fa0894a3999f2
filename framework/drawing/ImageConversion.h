#pragma once

class QImage;

namespace korvan::resources {
struct Dib;
struct IconImage;
} // namespace korvan::resources

namespace korvan::drawing {

// An indexed image whose colour table is the bitmap's palette, so that the
// toolbar can put the user's colours in place of palette entries.
QImage ToQImage(const resources::Dib& bitmap);

// A 32-bit image with alpha, transparent where the icon's mask bit is set.
QImage ToQImage(const resources::IconImage& icon);

} // namespace korvan::drawing
