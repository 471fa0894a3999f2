#pragma once

#include "export/PictureEntryPoints.h"

namespace korvan::cli {

// Where the pictures come from, asked only once a picture's request was found
// sound: nothing when they cannot be had, standard error told why.
using PictureSource = const exports::PictureExport::EntryPoints* (*)();

} // namespace korvan::cli
