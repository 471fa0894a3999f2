/*
 * Asks the X server for a named keyboard indicator; no value means that it cannot tell.
 */
#include "windows/X11Indicators.h"

#include <X11/XKBlib.h>

namespace korvan::windows {

std::optional<bool> ReadX11Indicator(void* display, const char* indicatorName)
{
    auto* x = static_cast<Display*>(display);
    // True keeps the server from creating a name it does not know.
    const Atom name = XInternAtom(x, indicatorName, True);
    if (name == None)
        return std::nullopt;
    Bool on = False;
    if (!XkbGetNamedIndicator(x, name, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
}

} // namespace korvan::windows
