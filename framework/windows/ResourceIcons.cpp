#include "windows/ResourceIcons.h"

#include <QImage>
#include <QPixmap>

#include "resources/ImageConversion.h"
#include "resources/ResourceLibrary.h"

namespace korvan::windows {

QIcon LoadResourceIcon(unsigned int nID)
{
    QIcon icon;
    auto images = resources::ApplicationResources().LoadIcon(static_cast<std::uint16_t>(nID));
    if (!images)
        return icon;
    for (const resources::IconImage& image : *images)
        icon.addPixmap(QPixmap::fromImage(resources::ToQImage(image)));
    return icon;
}

}  // namespace korvan::windows
