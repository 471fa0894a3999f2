// The one function the windows module exports (kWindowsEntryPoints).
#include "WindowsModule.h"

#include "PictureExport.h"
#include "application/AppMain.h"

// C linkage keeps the name unmangled for lookup by name.
extern "C" __attribute__((visibility("default"))) const korvan::application::WindowsEntryPoints*
KorvanWindowsEntryPoints()
{
    static constexpr korvan::app::KorvanWindowsModule kModule{{&korvan::application::RunWindows},
                                                              korvan::app::PictureExport::kEntryPoints};
    // Static, so the table outlives the call; WindowsPictures casts this base pointer back.
    return &kModule;
}
