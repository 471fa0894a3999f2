#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/AirfoilParameters.h"
#include "profile/Profile.h"
#include "drawing/DrawingExport.h"

// The profile in the files the export writes, each chosen by the file's extension.
namespace ProfileExport {

enum class Format {
    Dat,  // Selig coordinates
    Svg,  // the outline as the view draws it, at true size
    Png,  // the view's drawing as a picture
    Pdf,  // a true-size template on an A4 page
    Csv,  // the pressure along the outline
};

// The format that path's extension names, in any letter case; nothing for another.
std::optional<Format> FormatOf(std::string_view path);

// The view draws 1000 units of 0.1 mm per model unit.
inline constexpr double kDrawnMmPerModelUnit = 100.0;

inline constexpr int kDefaultDpi = 96;
// What a view of this size shows at 96 dpi is the picture: every outline fits
// whole around the view's origin.
inline constexpr int kPictureWidth = 600;
inline constexpr int kPictureHeight = 300;

struct Options {
    // The chord's length on paper (.svg, .pdf); by default the view's, about 100 mm.
    std::optional<double> chordMm;
    // The picture's resolution (.png).
    int dpi = kDefaultDpi;
    // .svg, .png and .pdf plot the pressure along the profile instead of its outline.
    bool pressure = false;
    // What the parameters were chosen for, after the name wherever it is written.
    std::string designNote;
};

// "KORVAN Joukowski t=12 c=4", the numbers as the parameters dialog shows them.
std::string AirfoilName(const AirfoilParameters& parameters);
// The same, followed by designNote when there is one.
std::string AirfoilName(const AirfoilParameters& parameters, const std::string& designNote);

// The name line, then 361 points of the outline, one "x y" line each, with the
// shortest digits that read back to the same double: from the trailing edge
// over the upper surface and back along the lower one, one degree of the
// circle apart, starting and ending exactly at "1 0". x is shifted and both are
// scaled by one factor, so that x runs from 0 at the leftmost point to 1 at the
// trailing edge; the profile is not turned.
std::string SeligCoordinates(const AirfoilParameters& parameters, const std::string& designNote = {});

// The Selig file's points, as they read back: the outline from the cusp, in
// the frame described above.
korvan::profile::Points SeligPoints(const AirfoilParameters& parameters);

// A header line "x,y,cp", then one line per point of the Selig file: its x and
// y and the pressure coefficient there at the angle of incidence.
std::string PressureTable(const AirfoilParameters& parameters);

// The profile as the window draws it.
korvan::drawing::Drawing ViewDrawing(const AirfoilParameters& parameters);

// The file's content; nothing when the picture is too large to make in memory.
std::optional<std::string> Render(Format format, const AirfoilParameters& parameters, const Options& options);

}  // namespace ProfileExport
