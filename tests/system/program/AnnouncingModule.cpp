// A windows module that does nothing but say that it ran: where a test finds
// its words, the program ran a module it was handed.
#include <cstdio>

#include "application/ProgramStart.h"

namespace {

int Announce(int, char**)
{
    std::fputs("the announcing module ran\n", stderr);
    return 0;
}

} // namespace

extern "C" __attribute__((visibility("default"))) const korvan::application::WindowsEntryPoints*
KorvanWindowsEntryPoints()
{
    static constexpr korvan::application::WindowsEntryPoints kTable{&Announce};
    return &kTable;
}
