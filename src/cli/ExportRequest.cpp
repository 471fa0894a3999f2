/*
 * Turns the options of an export into a file's content and writes it. ExportRequest::From reads
 * the values into a request, and CarryOut renders the whole content in memory, as text or through
 * the picture entry points, before it touches the file. A rendering failure comes back as a reason
 * with an index and a chord, not as a message; RenderFailureOf turns it into words about the
 * option at fault. For that it looks the index up in the request's own lists, so their order has
 * to stay the one the options were given in.
 */
#include "ExportRequest.h"

#include <optional>
#include <utility>
#include <vector>

#include "cli/HotWireChoice.h"
#include "cli/OptionValues.h"
#include "cli/SparOption.h"
#include "cli/WingChoice.h"
#include "docview/CFile.h"
#include "export/TemplateSheets.h"
#include "text/NumberText.h"

namespace korvan::cli {

using namespace korvan::docview;
using namespace korvan::exports;
using namespace korvan::profile;

namespace {

using korvan::docview::FileError;
using korvan::drawing::PaperSheet;
using ProfileExport::Format;
using ProfileExport::RenderFailure;

// More than any rib has room for.
constexpr int kMaxHoles = 20;

// Fills a default Options from the line and stops at the first value that is refused. The design
// notes and the wing are not set here: From adds them once the airfoil is known.
ToolResult<ProfileExport::Options> OptionsOf(const CommandLineOptions& line, Format format)
{
    ProfileExport::Options options;
    // The coordinates are of one profile, and so of the one chord its
    // trailing edge is opened at.
    ToolResult<std::vector<double>> chords = format == Format::Dat
                                                 ? ReadDoubles(line, Option::Chord, 1, "chord for .dat")
                                                 : ReadDoubles(line, Option::Chord, kMaxRibs, "chords");
    if (!chords)
        return chords.Error();
    options.chordsMm = std::move(chords).Value();
    // Each option is paired with the address of the field it fills. The field's present value is
    // handed to ReadDouble and is overwritten only when the reading succeeds.
    for (const auto& [option, value] :
         {std::pair{Option::LineWidth, &options.lineWidthMm}, std::pair{Option::Inset, &options.insetMm},
          std::pair{Option::TeThickness, &options.trailingEdgeMm}, std::pair{Option::Datum, &options.datumMm}}) {
        const ToolResult<double> given = ReadDouble(line, option, *value);
        if (!given)
            return given.Error();
        *value = *given;
    }
    const ToolResult<int> dpi = ReadInt(line, Option::Dpi, options.dpi);
    if (!dpi)
        return dpi.Error();
    options.dpi = *dpi;
    ToolResult<std::vector<SparNotch>> spars = ReadSpars(line);
    if (!spars)
        return spars.Error();
    options.spars = std::move(spars).Value();
    ToolResult<std::vector<double>> holes = ReadDoubles(line, Option::Holes, kMaxHoles, "holes");
    if (!holes)
        return holes.Error();
    options.holesPercent = std::move(holes).Value();
    options.pressure = line[Option::Pressure].has_value();
    if (const std::optional<std::string>& paper = line[Option::Paper]) {
        // PaperNamed gives nothing for a name it does not know. Without --paper the field stays
        // empty, which PagesOf takes to mean that no paper was asked for.
        options.paper = PaperNamed(*paper);
        if (!options.paper)
            return ValueFailure(Option::Paper, "Please enter a4, a3 or letter.");
    }
    options.tile = line[Option::Tile].has_value();
    // The hot wire's settings are read only for its own format, and after the chords, because
    // HotWireOf is given them.
    if (format == Format::Ngc) {
        ToolResult<exports::HotWireOptions> hotWire = HotWireOf(line, options.chordsMm);
        if (!hotWire)
            return hotWire.Error();
        options.hotWire = *hotWire;
    }
    return options;
}

// The rib a failure is of: a wing's by its number and chord, as the builder
// finds it on the plan, one of a set by its chord alone.
std::string RibNamed(const RenderFailure& failure)
{
    const std::string chord = "of chord " + MillimetreText(failure.chordMm) + " mm";
    // Numbers of a wing's ribs start at 1, so the third reads "rib 3, of chord ..."; a rib without
    // a number reads "the rib of chord ...".
    return failure.rib > 0 ? "rib " + std::to_string(failure.rib) + ", " + chord : "the rib " + chord;
}

ToolFailure InsetFailure(const RenderFailure& failure, double insetMm)
{
    return ValueFailure(Option::Inset, korvan::text::FormatDouble(insetMm) +
                                           " mm inside the outline leaves nothing of " + RibNamed(failure));
}

// Sheeting as thick as a core's section at one end, or thick enough to part
// the core there: a wire goes round one piece.
ToolFailure CoreInsetFailure(const RenderFailure& failure, double insetMm)
{
    // The index here tells the end of the core rather than an item of a list: 0 is the root,
    // anything else the tip.
    return ValueFailure(Option::Inset, korvan::text::FormatDouble(insetMm) +
                                           " mm inside the outline leaves no core to cut in one piece at the " +
                                           (failure.index == 0 ? "root" : "tip") + ", chord " +
                                           MillimetreText(failure.chordMm) + " mm");
}

ToolFailure PaperFailure(const std::vector<RibTemplate>& ribs, std::size_t tooLarge, Paper paper)
{
    // An index at or past the end of ribs stands for the plan's page. With three ribs, 0 to 2 name
    // a rib and 3 names the plan.
    const std::string what =
        tooLarge < ribs.size() ? "the rib of chord " + MillimetreText(ribs[tooLarge].chordMm) + " mm" : "the plan";
    return ValueFailure(Option::Paper, what + " fits on no page of " + std::string(PaperName(paper)) +
                                           ": add --tile to print it on several pages");
}

// The template's pages, on the paper asked or on pages that grow with the ribs.
ToolResult<std::vector<PaperSheet>> PagesOf(const std::vector<RibTemplate>& ribs, const ProfileExport::Options& options)
{
    if (!options.paper && !options.tile)
        return TemplateSheets::Pages(ribs, options.lineWidthMm);
    // --tile given alone comes this far without a paper and gets A4.
    const Paper paper = options.paper.value_or(Paper::A4);
    auto pages = TemplateSheets::PagesOn(ribs, options.lineWidthMm, paper,
                                         options.tile ? TemplateSheets::Tiling::Tiles : TemplateSheets::Tiling::None);
    // PagesOn returns either pages or the rib that does not fit. The failure has to be ruled out
    // first, since std::get below throws when the variant holds the other type.
    if (const auto* tooLarge = std::get_if<TemplateSheets::RibTooLarge>(&pages))
        return PaperFailure(ribs, tooLarge->rib, paper);
    return std::get<std::vector<PaperSheet>>(std::move(pages));
}

// A spar's notch that a rib cannot take, named as the spar was given.
ToolFailure NotchFailure(const RenderFailure& failure, const ExportRequest& request)
{
    const std::string rib = RibNamed(failure);
    // The index counts the --spar options in the order given, and the text is quoted as it was
    // typed, so that one of several spars can be told from the others.
    const std::string spar =
        std::string(OptionName(Option::Spar)) + " '" + request.spars.at(failure.index) + "': the notch ";
    // With an inset the message reads "reaches past the ends of the cut line of rib 3, ...", and
    // without one "reaches past the ends of rib 3, ...". The other reason that leads here is a
    // notch that cuts the rib in two.
    if (failure.reason == RenderFailure::Reason::NotchPastTheEnds) {
        // The cut line of a sheeted rib stops short of its thin tail.
        const std::string line = request.options.insetMm > 0.0 ? "the cut line of " : "";
        return ToolFailure{kUsageFailure, spar + "reaches past the ends of " + line + rib};
    }
    return ToolFailure{kUsageFailure, spar + "cuts through " + rib};
}

// A hole that leaves too thin a web, named as an item of the list.
ToolFailure HoleFailure(const RenderFailure& failure, const ExportRequest& request)
{
    // The holes come in a single list, so the message gives the item's place as well as its value.
    // The index starts at 0 and the message at 1: for holes at 20, 40 and 60, index 1 is reported
    // as item 2, the one at 40.
    const double percent = request.options.holesPercent.at(failure.index);
    return ToolFailure{kUsageFailure,
                       std::string(OptionName(Option::Holes)) + ", item " + std::to_string(failure.index + 1) + " '" +
                           korvan::text::FormatDouble(percent) + "': the hole leaves less than " +
                           korvan::text::FormatDouble(kHoleWebMm) + " mm of " + RibNamed(failure) + " round it"};
}

// Why the ribs or the coordinates could not be made: the option at fault.
ToolFailure RenderFailureOf(const RenderFailure& failure, const ExportRequest& request)
{
    // TooLarge leaves the switch for the write failure below. A new reason without a case of its
    // own would end there too and be reported as a file that could not be written.
    switch (failure.reason) {
    case RenderFailure::Reason::InsetLeavesNoRib:
        return InsetFailure(failure, request.options.insetMm);
    case RenderFailure::Reason::InsetLeavesNoCore:
        return CoreInsetFailure(failure, request.options.insetMm);
    case RenderFailure::Reason::TrailingEdgeTooThick:
        return TrailingEdgeFailure(request.options.trailingEdgeMm, failure.chordMm, failure.limitMm);
    case RenderFailure::Reason::NoCore:
        return ValueFailure(Option::Thickness, "a profile without thickness leaves no core to cut");
    case RenderFailure::Reason::NotchPastTheEnds:
    case RenderFailure::Reason::NotchCutsThrough:
        return NotchFailure(failure, request);
    case RenderFailure::Reason::HoleWithoutWeb:
        return HoleFailure(failure, request);
    case RenderFailure::Reason::TooLarge:
        break;
    }
    // A file too large to hold is one that could not be written.
    return FileFailure(FileError::Generic, AFX_IDP_FILE_GENERIC_WRITE, request.path);
}

// A text format's content.
ToolResult<std::string> RenderText(const ExportRequest& request)
{
    ProfileExport::RenderResult<std::string> text =
        ProfileExport::Render(request.format, request.airfoil.parameters, request.options);
    if (!text)
        return RenderFailureOf(text.Error(), request);
    return std::move(text).Value();
}

// A picture's content, drawn by the windows module; the ribs that need no
// picture are made, and checked, before it is loaded.
ToolResult<std::string> RenderPicture(const ExportRequest& request, PictureSource source)
{
    const AirfoilParameters& parameters = request.airfoil.parameters;
    const ProfileExport::Options& options = request.options;
    std::vector<PaperSheet> pages;
    // Only a PDF of ribs needs pages. For a PNG or a pressure plot they stay empty and are not
    // passed on.
    if (request.format == Format::Pdf && !options.pressure) {
        ProfileExport::RenderResult<std::vector<RibTemplate>> made = ProfileExport::RibsFor(parameters, options);
        if (!made)
            return RenderFailureOf(made.Error(), request);
        ToolResult<std::vector<PaperSheet>> paged = PagesOf(made.Value(), options);
        if (!paged)
            return paged.Error();
        pages = std::move(paged).Value();
    }
    const PictureExport::EntryPoints* pictures = source();
    // Without entry points the export ends with the file status and an empty message, for which
    // RunCommandLineTool prints nothing.
    if (pictures == nullptr)
        return ToolFailure{kFileFailure, {}};
    const std::string name = ProfileExport::AirfoilName(parameters, options.designNote);
    // The pressure plot is chosen before the format is looked at, so it serves PNG and PDF alike.
    // The last branch takes whatever is left to be a PDF, so a further picture format needs a
    // branch ahead of it.
    ProfileExport::RenderResult<std::string> content =
        options.pressure                ? pictures->pressurePlot(parameters, name, request.format, options.dpi)
        : request.format == Format::Png ? pictures->png(parameters, options.dpi)
                                        : pictures->pdf(pages, name);
    if (!content)
        return RenderFailureOf(content.Error(), request);
    return std::move(content).Value();
}

} // namespace

// The line must have passed MisuseOf: both the option's value and the format told by the path are
// dereferenced here without a test.
ToolResult<ExportRequest> ExportRequest::From(const CommandLineOptions& line)
{
    const std::string& path = *line[Option::Export];
    ToolResult<ProfileExport::Options> options = OptionsOf(line, *ProfileExport::FormatOf(path));
    if (!options)
        return options.Error();
    ToolResult<Airfoil> airfoil = AirfoilOf(line);
    if (!airfoil)
        return airfoil.Error();
    // An operand is the document that the airfoil is read from, and writing the export to the same
    // file would replace it. MisuseOf allows no more than one, so the front is the only one to
    // compare.
    if (!line.operands.empty()) {
        if (auto failure = OutputOverDocument(path, line.operands.front()))
            return *failure;
    }
    // The spars' texts are kept beside their parsed notches because NotchFailure quotes them by
    // index.
    ExportRequest request{path, *ProfileExport::FormatOf(path), std::move(airfoil).Value(), std::move(options).Value(),
                          line.Every(Option::Spar)};
    // The note comes from the airfoil, which is read after the options; RenderPicture needs it in
    // place to name the drawing.
    request.options.designNote = request.airfoil.designNote;
    // This comes last because a wing is worked out from the airfoil's parameters, the chords and
    // the spars together.
    ToolResult<std::optional<korvan::cli::WingChoice>> wing =
        korvan::cli::WingOf(line, request.airfoil.parameters, request.options.chordsMm, request.options.spars);
    if (!wing)
        return wing.Error();
    // The result has three outcomes: a failure, returned above; success with an empty optional,
    // which leaves the request without a wing; and a wing, whose planform and tip note are copied
    // into the options.
    if (*wing) {
        request.options.wing = (*wing)->planform;
        request.options.tipDesignNote = (*wing)->tipDesignNote;
    }
    return request;
}

ToolResult<int> ExportRequest::CarryOut(PictureSource pictures) const
{
    const ToolResult<std::string> content =
        ProfileExport::IsPicture(format, options.pressure) ? RenderPicture(*this, pictures) : RenderText(*this);
    if (!content)
        return content.Error();
    // The file is reached only once the content is complete, so an export that fails while
    // rendering leaves a file already at that path as it was.
    if (const FileError error = CFile(path.c_str()).ReplaceAll(*content); error != FileError::None)
        return FileFailure(error, AFX_IDP_FILE_GENERIC_WRITE, path);
    return kDone;
}

} // namespace korvan::cli
