// Writes the application icon's images as PNG files for the desktop's icon
// theme: icon_export <output folder> <size>...
// Sizes the icon holds are written as they are; other sizes are scaled from
// the largest image without smoothing, which keeps the 16-colour drawing crisp.
#include <QDir>
#include <QImage>
#include <cstdio>
#include <string>

#include "drawing/ImageConversion.h"
#include "resources/ResourceLibrary.h"

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <size>...\n", argv[0]);
        return 2;
    }
    const auto images = korvan::resources::ApplicationResources().LoadIcon(128);
    if (!images || images->empty()) {
        std::fprintf(stderr, "icon 128: %s\n", images ? "no images" : images.Error().message.c_str());
        return 1;
    }
    QImage largest;
    for (const korvan::resources::IconImage& image : *images) {
        if (image.image.width > largest.width())
            largest = korvan::drawing::ToQImage(image);
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        QImage picture;
        for (const korvan::resources::IconImage& image : *images) {
            if (image.image.width == size)
                picture = korvan::drawing::ToQImage(image);
        }
        if (picture.isNull())
            picture = largest.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        const QString path = output.filePath(QString("korvan-%1.png").arg(size));
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
