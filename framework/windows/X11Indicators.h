#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace korvan::windows {

// The keyboard indicators of the given names ("Caps Lock", ...) on an X
// display. The server is asked for the names' atoms as this is made, without
// waiting for its answer, so that the first reading, which comes before the
// first paint, waits only for the states. Apart from the rest because X11's
// headers define macros that clash with Qt's names.
class X11Indicators {
public:
    // display is Xlib's, connection the XCB one under it; names must outlive
    // this, and this the connection.
    X11Indicators(void* display, void* connection, std::vector<const char*> names);
    X11Indicators(const X11Indicators&) = delete;
    X11Indicators& operator=(const X11Indicators&) = delete;

    // The state of indicator i, or nothing when the server does not tell.
    std::optional<bool> Read(std::size_t i);

private:
    void CollectAtoms();

    void* m_display;
    void* m_connection;
    std::vector<const char*> m_names;
    // The sequence numbers of the atoms' requests until their answers are taken.
    std::vector<unsigned int> m_pending;
    // None (0) for a name the server does not know.
    std::vector<unsigned long> m_atoms;
};

} // namespace korvan::windows
