#include "windows/ResourceIcons.h"

#include <QImage>
#include <QPixmap>
#include <map>

#include "drawing/ImageConversion.h"
#include "resources/ResourceLibrary.h"

namespace korvan::windows {

namespace {

QIcon BuildResourceIcon(unsigned int nID)
{
    QIcon icon;
    auto images = resources::ApplicationResources().LoadIcon(static_cast<std::uint16_t>(nID));
    if (!images)
        return icon;
    for (const resources::IconImage& image : *images)
        icon.addPixmap(QPixmap::fromImage(drawing::ToQImage(image)));
    return icon;
}

} // namespace

QIcon LoadResourceIcon(unsigned int nID)
{
    // Every window of a kind shares one icon: a fresh one per window would give
    // Qt's pixmap cache a new set of scaled copies each time, kept until it fills.
    static std::map<unsigned int, QIcon> loaded;
    auto found = loaded.find(nID);
    if (found == loaded.end())
        found = loaded.emplace(nID, BuildResourceIcon(nID)).first;
    return found->second;
}

} // namespace korvan::windows
