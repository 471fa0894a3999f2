#pragma once

#include <QImage>
#include <QSize>

class QIcon;
class QPalette;

namespace korvan::bars {

// The button images of a toolbar bitmap, side by side in one palette image.
// The bitmap's black, dark grey, light grey and white stand for the user's
// button text, shadow, face and highlight colours.
class ToolbarImages {
public:
    ToolbarImages(const QImage& bitmap, QSize imageSize);

    int Count() const;
    QSize ImageSize() const { return m_imageSize; }

    // Image nIndex in the palette's colours, the face colour left transparent so
    // that the button's own face shows in every state, and its disabled form:
    // the image's outline etched in highlight and shadow.
    QIcon Icon(int nIndex, const QPalette& palette) const;

private:
    QImage Slice(int nIndex) const;

    QImage m_bitmap;
    QSize m_imageSize;
};

} // namespace korvan::bars
