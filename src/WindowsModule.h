#pragma once

#include "application/ProgramStart.h"
#include "export/PictureEntryPoints.h"

namespace korvan::app {

// The windows module's table of entry points: the windows, and the pictures,
// which need the drawing layer that only the module carries.
struct KorvanWindowsModule : korvan::application::WindowsEntryPoints {
    exports::PictureExport::EntryPoints pictures;
};

} // namespace korvan::app
