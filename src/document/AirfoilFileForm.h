#pragma once

#include "profile/AirfoilParameters.h"

#include <optional>
#include <string>
#include <string_view>

// The document's file form, UTF-8 text: a signature line that carries the form's
// version, then one name=value line per parameter.
//
//     KORVAN airfoil 1
//     thickness=12.5
//     camber=4
//     angle=-3
//
// Earlier versions of the program saved empty files; those still open, with the
// default parameters.
namespace korvan::document::AirfoilFileForm {

// The file for parameters: every line ends with "\n", doubles are written in the
// shortest form that reads back to the same bits.
std::string Write(const profile::AirfoilParameters& parameters);

// The parameters in file, or nothing when file is not a file of this form whose
// values all lie within the dialog's ranges.
std::optional<profile::AirfoilParameters> Read(std::string_view file);

} // namespace korvan::document::AirfoilFileForm
