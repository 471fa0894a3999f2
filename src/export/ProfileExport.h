#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Result.h"
#include "export/HotWireCut.h"
#include "export/Paper.h"
#include "export/RibTemplate.h"
#include "profile/AirfoilParameters.h"
#include "profile/Profile.h"
#include "wing/Planform.h"

// The profile in the files the export writes, each chosen by the file's extension.
namespace korvan::exports::ProfileExport {

enum class Format {
    Dat, // Selig coordinates
    Svg, // a true-size template, every rib on one sheet
    Png, // the view's drawing as a picture
    Pdf, // a true-size template, one page per rib
    Dxf, // the ribs' outlines for a cutter, in millimetres
    Csv, // the pressure along the outline
    Ngc, // a hot wire's program round a core (.ngc, .nc, .gcode)
};

// The format that path's extension names, in any letter case; nothing for another.
std::optional<Format> FormatOf(std::string_view path);

// The view draws 1000 units of 0.1 mm per model unit.
inline constexpr double kDrawnMmPerModelUnit = 100.0;

inline constexpr int kDefaultDpi = 96;
inline constexpr double kDefaultLineWidthMm = 0.3;
// What a view of this size shows at 96 dpi is the picture: every outline fits
// whole around the view's origin.
inline constexpr int kPictureWidth = 600;
inline constexpr int kPictureHeight = 300;

struct Options {
    // One rib for each chord, its length on paper in millimetres (.svg, .pdf,
    // .dxf); without any, one rib at the view's chord, about 100 mm.
    std::vector<double> chordsMm;
    // The outline's pen on paper (.svg, .pdf).
    double lineWidthMm = kDefaultLineWidthMm;
    // How far inside the outline the cut line runs (.svg, .pdf, .dxf), or the
    // core is cut (.ngc); none at 0.
    double insetMm = 0.0;
    // The spars whose notches are cut into every rib's cut line (.svg, .pdf, .dxf).
    std::vector<SparNotch> spars;
    // Where lightening holes are cut, in percent of each rib's chord (.svg, .pdf, .dxf).
    std::vector<double> holesPercent;
    // The trailing edge's thickness at each rib's chord (.svg, .pdf, .dxf), at
    // the core's root's and tip's (.ngc), or at the one chord, or the view's,
    // that the coordinates are meant for (.dat); the cusp at 0.
    double trailingEdgeMm = 0.0;
    // The paper of the PDF's pages; without it, they grow from A4 to A3 to the
    // largest rib's size.
    std::optional<Paper> paper;
    // A rib larger than the paper is cut into tiles (.pdf).
    bool tile = false;
    // The picture's resolution (.png).
    int dpi = kDefaultDpi;
    // .svg, .png and .pdf plot the pressure along the profile instead of its outline.
    bool pressure = false;
    // What the parameters were chosen for, after the name wherever it is written.
    std::string designNote;
    // The hot wire's machine and how it cuts (.ngc), round the core from the
    // wing's root to its tip.
    korvan::exports::HotWireOptions hotWire;
    // A half wing's ribs in place of the chords' (.svg, .pdf, .dxf), its root
    // section the airfoil's, with a plan of it.
    std::optional<korvan::wing::Planform> wing;
    // What the wing's tip section was chosen for, after the tip rib's name;
    // the ribs between, blended, were chosen for nothing of either.
    std::string tipDesignNote;
    // How far below the spar line, the root's chord line, a wing's ribs are
    // built on the board's datum line.
    double datumMm = 0.0;
};

// Why there is no file to write.
struct RenderFailure {
    enum class Reason {
        TooLarge,             // the picture does not fit in memory
        InsetLeavesNoRib,     // the inset eats the whole rib of chord chordMm
        TrailingEdgeTooThick, // the rib of chord chordMm takes no more than limitMm
        NotchPastTheEnds,     // the notch of that spar reaches past that rib's ends
        NotchCutsThrough,     // the notch of that spar, alone or with another, cuts that rib through
        HoleWithoutWeb,       // the hole of that index leaves too thin a web of that rib
        NoCore,               // a profile without thickness
        InsetLeavesNoCore,    // the sheeting leaves no core to cut at the root (index 0) or the tip (1)
    };
    Reason reason;
    double chordMm = 0.0;
    double limitMm = 0.0;
    // The spar or the hole, counting from 0; or the core's end.
    std::size_t index = 0;
    // A wing's rib, by its number; 0 for a rib of a set, which its chord names.
    int rib = 0;
};

// A file's content, or why there is none.
template <class T> using RenderResult = korvan::core::Result<T, RenderFailure>;

// "KORVAN Joukowski t=12 c=4", the numbers as the parameters dialog shows them.
std::string AirfoilName(const profile::AirfoilParameters& parameters);
// The same, followed by designNote when there is one.
std::string AirfoilName(const profile::AirfoilParameters& parameters, const std::string& designNote);

// The name line, then 361 points of the outline, one "x y" line each, with the
// shortest digits that read back to the same double: from the trailing edge
// over the upper surface and back along the lower one, one degree of the
// circle apart, starting and ending exactly at "1 0". x is shifted and both are
// scaled by one factor, so that x runs from 0 at the leftmost point to 1 at the
// trailing edge; the profile is not turned. With the trailing edge opened to
// gap, in fractions of the chord, the first and the last point are its two
// ends, either side of where "1 0" was.
std::string SeligCoordinates(const profile::AirfoilParameters& parameters, const std::string& designNote = {},
                             double gap = 0.0);

// The Selig file's points, as they read back: the outline from the cusp, in
// the frame described above.
korvan::profile::Points SeligPoints(const profile::AirfoilParameters& parameters, double gap = 0.0);

// The chord a rib is drawn at without --chord: the view's.
double DrawnChordMm(const profile::AirfoilParameters& parameters);

// The one chord that the coordinates and --info take the trailing edge at:
// the first of the options' chords, or the view's.
double CoordinatesChordMm(const profile::AirfoilParameters& parameters, const Options& options);

// The trailing edge's gap, in fractions of that chord, or why the profile
// does not take it.
std::variant<double, RenderFailure> TrailingEdgeGap(const profile::AirfoilParameters& parameters,
                                                    const Options& options);

// A header line "x,y,cp", then one line per point of the Selig file: its x and
// y and the pressure coefficient there at the angle of incidence.
std::string PressureTable(const profile::AirfoilParameters& parameters);

// One rib template for each of the options' chords, or for each rib of their wing.
RenderResult<std::vector<RibTemplate>> RibsFor(const profile::AirfoilParameters& parameters, const Options& options);

// Whether the file is a picture, drawn as the window draws (.png, .pdf, and
// every pressure plot), which only the windows module draws; the others are text.
bool IsPicture(Format format, bool pressure);

// The content of a file that is not a picture.
RenderResult<std::string> Render(Format format, const profile::AirfoilParameters& parameters, const Options& options);

} // namespace korvan::exports::ProfileExport
