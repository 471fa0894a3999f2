#pragma once

#include "core/Result.h"
#include "profile/AirfoilParameters.h"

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

// Why a file is not one of this form, found where reading it stopped.
struct ReadError {
    enum class Reason {
        NotThisForm,     // the first line is not the signature
        NotNameAndValue, // a line without "="
        UnknownName,     // a name that is not one of the parameters
        RepeatedName,    // a parameter given a second time
        ValueRefused,    // a value the parameters dialog would not take
        MissingName,     // a parameter not given at all
    };
    Reason reason;
    // The line, from 1; 0 for a missing parameter, which has none.
    int line = 0;
    // The parameter's name, where the fault is one parameter's; empty otherwise.
    std::string_view parameter;
};

// The parameters in file, or why file is not a file of this form whose values
// all lie within the dialog's ranges.
korvan::core::Result<profile::AirfoilParameters, ReadError> Read(std::string_view file);

} // namespace korvan::document::AirfoilFileForm
