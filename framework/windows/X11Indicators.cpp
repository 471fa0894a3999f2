/*
 * Reads keyboard indicators in two steps: the constructor sends the atom requests over XCB, and
 * the first read collects the replies before Xkb is asked for a state.
 */
#include "windows/X11Indicators.h"

#include <X11/XKBlib.h>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace korvan::windows {

X11Indicators::X11Indicators(void* display, void* connection, std::vector<const char*> names)
    : m_display(display),
      m_connection(connection),
      m_names(std::move(names))
{
    auto* c = static_cast<xcb_connection_t*>(m_connection);
    for (const char* name : m_names)
        m_pending.push_back(xcb_intern_atom(c, 1, static_cast<std::uint16_t>(std::strlen(name)), name).sequence);
    // Without the flush the requests could sit in XCB's output buffer until the first read, and
    // the wait would start only then.
    xcb_flush(c);
}

void X11Indicators::CollectAtoms()
{
    auto* c = static_cast<xcb_connection_t*>(m_connection);
    for (unsigned int sequence : m_pending) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, xcb_intern_atom_cookie_t{sequence}, nullptr);
        // A failed request still adds None, which keeps each index in m_atoms in step with
        // m_names.
        m_atoms.push_back(reply != nullptr ? reply->atom : None);
        std::free(reply);
    }
    m_pending.clear();
}

std::optional<bool> X11Indicators::Read(std::size_t i)
{
    if (!m_pending.empty())
        CollectAtoms();
    if (i >= m_atoms.size() || m_atoms[i] == None)
        return std::nullopt;
    Bool on = False;
    if (!XkbGetNamedIndicator(static_cast<Display*>(m_display), m_atoms[i], nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
}

} // namespace korvan::windows
