// The one function the windows module exports (kWindowsEntryPoints).
#include "WindowsModule.h"

#include "application/AppMain.h"
#include "export/PictureExport.h"

extern "C" __attribute__((visibility("default"))) const korvan::application::WindowsEntryPoints*
KorvanWindowsEntryPoints()
{
    static constexpr korvan::app::KorvanWindowsModule kModule{{&korvan::application::RunWindows},
                                                              korvan::exports::PictureExport::kEntryPoints};
    return &kModule;
}
