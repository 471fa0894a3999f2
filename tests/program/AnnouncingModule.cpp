// A windows module that does nothing but say that it ran: where a test finds
// its words, the program ran a module it was handed.
#include <cstdio>

extern "C" __attribute__((visibility("default"))) int KorvanWindowsMain(int, char**)
{
    std::fputs("the announcing module ran\n", stderr);
    return 0;
}
