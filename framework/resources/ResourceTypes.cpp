/*
 * Supplies the words by which error messages and traces name a resource's type.
 */
#include "resources/ResourceTypes.h"

namespace korvan::resources {

std::string_view ResourceTypeName(ResourceType type)
{
    switch (type) {
    case ResourceType::Bitmap:
        return "bitmap";
    case ResourceType::Icon:
        return "icon image";
    case ResourceType::Menu:
        return "menu";
    case ResourceType::Dialog:
        return "dialog";
    case ResourceType::String:
        return "string block";
    case ResourceType::Accelerator:
        return "accelerator table";
    case ResourceType::GroupIcon:
        // The group is what callers load as an icon, hence the plain word here and "icon image"
        // for its single pictures.
        return "icon";
    case ResourceType::Version:
        return "version block";
    case ResourceType::Toolbar:
        return "toolbar";
    }
    // Reached by a number cast to the enum that matches no enumerator.
    return "resource";
}

} // namespace korvan::resources
