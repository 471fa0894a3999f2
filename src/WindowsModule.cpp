// The one function the windows module exports (kWindowsEntryPoints).
#include "WindowsModule.h"

#include "application/AppMain.h"
#include "PictureExport.h"

extern "C" __attribute__((visibility("default"))) const korvan::application::WindowsEntryPoints*
KorvanWindowsEntryPoints()
{
    static constexpr KorvanWindowsModule kModule{{&korvan::application::RunWindows}, PictureExport::kEntryPoints};
    return &kModule;
}
