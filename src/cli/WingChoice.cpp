/*
 * Builds the half wing's planform from the command line, with the root section, chords and spars
 * read beforehand. WingOf fills the planform step by step and returns the first failure it meets.
 * The order matters: the chords are matched to the number of stations, the tip's targets start
 * from the tip section built just before, and the spar lines can be checked only on the finished
 * planform.
 */
#include "cli/WingChoice.h"

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "cli/AirfoilChoice.h"
#include "cli/OptionValues.h"
#include "export/ProfileExport.h"
#include "export/RibTemplate.h"
#include "profile/ProfileGeometry.h"
#include "text/NumberText.h"

namespace korvan::cli {

using namespace korvan::exports;
using namespace korvan::profile;

namespace {

using korvan::wing::Planform;
using korvan::wing::SweptLine;

// With --stations the list itself sets the ribs and --ribs is not read here. Otherwise the ribs
// are spaced evenly, by default one for each chord given but at least 2: five chords give 5 ribs,
// one chord or none gives 2. The count is capped at kMaxRibs before the cast, so that it fits an
// int.
ToolResult<std::vector<double>> StationsOf(const CommandLineOptions& line, double spanMm, std::size_t chords)
{
    if (!line[Option::Stations]) {
        const ToolResult<int> ribs =
            ReadInt(line, Option::Ribs, std::max(2, static_cast<int>(std::min<std::size_t>(chords, kMaxRibs))));
        if (!ribs)
            return ribs.Error();
        return korvan::wing::EvenStations(spanMm, *ribs);
    }
    ToolResult<std::vector<double>> stations = ReadDoubles(line, Option::Stations, kMaxRibs, "stations");
    if (!stations)
        return stations.Error();
    const std::vector<double>& given = *stations;
    // Looks for a neighbour that is equal or smaller, so 0,300,300 is refused as well as
    // 0,300,200.
    const bool increasing = std::adjacent_find(given.begin(), given.end(), std::greater_equal<>()) == given.end();
    // The size is tested first because front and back need a list that is not empty. The ends are
    // compared exactly: a last station of 999.9 does not do for a span of 1000.
    if (given.size() < 2 || given.front() != 0.0 || given.back() != spanMm || !increasing) {
        return ValueFailure(Option::Stations, "Please enter stations increasing from 0 at the root to the span, " +
                                                  korvan::text::FormatDouble(spanMm) + ", at the tip.");
    }
    return stations;
}

// Gives one chord per station. None means the chord the view draws, converted from model units to
// millimetres; one is repeated for every rib; two are the root's and the tip's, with TaperedChords
// filling in between. Any other number must equal the number of ribs, so three chords on five ribs
// are refused.
ToolResult<std::vector<double>> ChordsOf(const AirfoilParameters& root, const std::vector<double>& chordsMm,
                                         const std::vector<double>& stationsMm)
{
    const std::size_t ribs = stationsMm.size();
    if (chordsMm.empty()) {
        const double viewChord =
            korvan::profile::Chord(root.dThickness, root.dCamber) * ProfileExport::kDrawnMmPerModelUnit;
        return std::vector<double>(ribs, viewChord);
    }
    if (chordsMm.size() == 1)
        return std::vector<double>(ribs, chordsMm.front());
    if (chordsMm.size() == 2)
        return korvan::wing::TaperedChords(stationsMm, chordsMm.front(), chordsMm.back());
    if (chordsMm.size() == ribs)
        return chordsMm;
    return ValueFailure(Option::Chord, "Please enter one chord, the root's and the tip's, or one for each of the " +
                                           korvan::text::FormatInteger(static_cast<int>(ribs)) + " ribs.");
}

// Reads the angle and the line it applies to: 5:spar sweeps the spar line by 5 degrees, and a
// plain 5 the leading edge. The reference is checked before the number, so where both are wrong
// the reference is told.
ToolResult<std::pair<double, SweptLine>> SweepOf(const CommandLineOptions& line)
{
    if (!line[Option::Sweep])
        return std::pair{0.0, SweptLine::LeadingEdge};
    const std::string& text = *line[Option::Sweep];
    const std::size_t colon = text.find(':');
    const std::string reference = colon == std::string::npos ? std::string("le") : text.substr(colon + 1);
    // A colon with nothing after it leaves an empty reference, which is refused too.
    if (reference != "le" && reference != "spar") {
        return ValueFailure(Option::Sweep,
                            "Please enter degrees, followed by :le for the leading edge or :spar for the spar line.");
    }
    const ToolResult<double> degrees = ReadNumberText(Option::Sweep, text.substr(0, colon));
    if (!degrees)
        return degrees.Error();
    return std::pair{*degrees, reference == "le" ? SweptLine::LeadingEdge : SweptLine::Spar};
}

// A spar straight from root to tip may leave a rib between them, when the
// chords listed narrow and widen again: named as the spar was given, or as
// the chords were for the axis that no spar gives.
std::optional<ToolFailure> SparOutsideARib(const Planform& planform, const std::vector<std::string>& sparTexts)
{
    using korvan::wing::Rib;
    const std::vector<Rib> ribs = korvan::wing::RibsOf(planform);
    // A crossing exactly on the leading or trailing edge counts as outside.
    const auto outside = [](const Rib& rib, double crossingMm) {
        return crossingMm <= 0.0 || crossingMm >= rib.chordMm;
    };
    const auto where = [](const Rib& rib) {
        return "the spar line, straight from the root to the tip, runs outside rib " + std::to_string(rib.number) +
               ", of chord " + MillimetreText(rib.chordMm) + " mm";
    };
    for (const Rib& rib : ribs) {
        // Without spars only the axis, sparMm, is checked, and --chord is blamed as there is no
        // --spar text to quote.
        if (planform.sparFractions.empty() && outside(rib, rib.sparMm))
            return ValueFailure(Option::Chord, where(rib));
    }
    for (std::size_t k = 0; k < planform.sparFractions.size(); ++k) {
        for (const Rib& rib : ribs) {
            // Index k must mean the same spar in sparFractions, sparsMm and sparTexts. Spars are
            // the outer loop, so the first one given that leaves a rib is the one told.
            if (outside(rib, rib.sparsMm[k]))
                return ToolFailure{kUsageFailure,
                                   std::string(OptionName(Option::Spar)) + " '" + sparTexts.at(k) + "': " + where(rib)};
        }
    }
    return std::nullopt;
}

} // namespace

ToolResult<std::optional<WingChoice>> WingOf(const CommandLineOptions& line, const AirfoilParameters& root,
                                             const std::vector<double>& chordsMm,
                                             const std::vector<exports::SparNotch>& spars)
{
    const ToolResult<std::optional<double>> span = ReadNumber(line, Option::Span);
    if (!span)
        return span.Error();
    // No span means no wing: an empty optional is a success, and the other wing options are not
    // looked at here.
    if (!*span)
        return std::optional<WingChoice>();
    Planform planform;
    ToolResult<std::vector<double>> stations = StationsOf(line, **span, chordsMm.size());
    if (!stations)
        return stations.Error();
    planform.stationsMm = std::move(stations).Value();
    ToolResult<std::vector<double>> chords = ChordsOf(root, chordsMm, planform.stationsMm);
    if (!chords)
        return chords.Error();
    planform.chordsMm = std::move(chords).Value();
    const ToolResult<std::pair<double, SweptLine>> sweep = SweepOf(line);
    if (!sweep)
        return sweep.Error();
    std::tie(planform.sweepDeg, planform.sweptLine) = *sweep;
    const ToolResult<double> washout = ReadDouble(line, Option::Washout, 0.0);
    if (!washout)
        return washout.Error();
    planform.washoutDeg = *washout;
    planform.rootSection = root;
    // The tip starts as a copy of the root, and each value serves as the fallback of its own
    // option, so a tip option not given keeps the root's thickness or camber.
    planform.tipSection = root;
    for (const auto& [option, value] : {std::pair{Option::TipThickness, &planform.tipSection.dThickness},
                                        std::pair{Option::TipCamber, &planform.tipSection.dCamber}}) {
        const ToolResult<double> given = ReadDouble(line, option, *value);
        if (!given)
            return given.Error();
        *value = *given;
    }
    // Targets work on the tip section as the options above left it, and the outcome replaces that
    // section.
    ToolResult<Airfoil> tip = AirfoilForTargets(
        line, planform.tipSection,
        {Option::TipTargetThickness, Option::TipTargetCamber, Option::TipThickness, Option::TipCamber});
    if (!tip)
        return tip.Error();
    planform.tipSection = tip->parameters;
    // The first spar is the twist axis, so that the ribs turn about the spar
    // they are threaded on.
    for (const exports::SparNotch& spar : spars)
        planform.sparFractions.push_back(spar.percent / 100.0);
    if (std::optional<ToolFailure> failure = SparOutsideARib(planform, line.Every(Option::Spar)))
        return *failure;
    return std::optional<WingChoice>(WingChoice{std::move(planform), tip->designNote});
}

} // namespace korvan::cli
