#pragma once

#include "application/ProgramStart.h"
#include "export/PictureEntryPoints.h"

// The windows module's table of entry points: the windows, and the pictures,
// which need the drawing layer that only the module carries.
struct KorvanWindowsModule : korvan::application::WindowsEntryPoints {
    PictureExport::EntryPoints pictures;
};
