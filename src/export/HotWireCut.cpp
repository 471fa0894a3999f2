#include "export/HotWireCut.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "export/Inset.h"
#include "profile/ProfileGeometry.h"
#include "profile/TrailingEdgeGap.h"
#include "text/NumberText.h"

namespace korvan::exports {
namespace {

using profile::Point;

// The finest step a cutter resolves: the wire's path keeps no detail below it
// and keeps within it of the exact offset.
constexpr double kCutterResolutionMm = 0.005;
// How closely the outline is followed before it is offset.
constexpr double kFollowedMm = kCutterResolutionMm / 50.0;
// Steps of the generating circle for the exact outline: dense enough that the
// polygon strays from the curve far less than the cutter resolves.
constexpr double kOutlineStepDegrees = 0.05;
// The wire comes down this far behind each trailing edge, so that it enters
// the block through its back face, level with the trailing edge.
constexpr double kLeadInMm = 20.0;
// Above the highest point of the cut at either tower.
constexpr double kSafeClearanceMm = 10.0;
// LinuxCNC blends moves within this, so the wire neither stops at every
// vertex (and melts a dent) nor cuts a corner farther than it.
constexpr double kBlendToleranceMm = 0.01;
// A comment line's text, its parentheses with it no wider than 70
// characters: well inside GRBL's line buffer of 80.
constexpr std::size_t kCommentWidth = 68;
// What a fact's comment line that carries the one before it on begins with.
constexpr std::string_view kCarriedOn = "  ";
// A micrometre is far below a foam cutter's step.
constexpr int kCoordinateDecimals = 3;
// Two directions from the trailing edge that add up to less than this run on
// straight through it, within a twentieth of a degree.
constexpr double kStraightOn = 1e-3;
// A face square to aft leans by no more than this once simplified, each of
// its ends within the cutter's resolution of the exact offset.
constexpr double kSquareMm = 2.0 * kCutterResolutionMm;

Point operator+(Point p, Point q)
{
    return {p.x + q.x, p.y + q.y};
}

Point Between(Point p, Point q, double s)
{
    return {p.x + (q.x - p.x) * s, p.y + (q.y - p.y) * s};
}

double SignedArea(const std::vector<Point>& polygon)
{
    double twice = 0.0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& p = polygon[i];
        const Point& q = polygon[(i + 1) % polygon.size()];
        twice += p.x * q.y - q.x * p.y;
    }
    return twice / 2.0;
}

// The outward direction at the outline's first point, its trailing edge:
// halving the angle of a cusp, or square to a face that the outline begins
// halfway up, where it runs straight on.
Point Aft(const std::vector<Point>& outline)
{
    const Point te = outline.front();
    const auto unit = [&](Point p) {
        const double length = std::hypot(p.x - te.x, p.y - te.y);
        return Point{(p.x - te.x) / length, (p.y - te.y) / length};
    };
    const Point next = unit(outline[1]);
    const Point previous = unit(outline.back());
    const Point inward = next + previous;
    const double length = std::hypot(inward.x, inward.y);
    if (length > kStraightOn)
        return {-inward.x / length, -inward.y / length};
    // Outside is on the right of the way a counterclockwise outline runs.
    const double turn = SignedArea(outline) > 0.0 ? 0.5 : -0.5;
    return {turn * (next.y - previous.y), -turn * (next.x - previous.x)};
}

// The closed path begun, and ended, at its point at, which lies on the
// segment from its vertex from to the next and becomes a vertex itself,
// unless a vertex is closer than the cutter resolves: then no move is shorter.
std::vector<Point> BegunAt(const std::vector<Point>& path, std::size_t from, Point at)
{
    const std::size_t n = path.size();
    for (const Point& end : {path[from], path[(from + 1) % n]}) {
        if (std::hypot(end.x - at.x, end.y - at.y) < kCutterResolutionMm)
            at = end;
    }
    std::vector<Point> begun{at};
    for (std::size_t k = 1; k <= n; ++k) {
        if (const Point& p = path[(from + k) % n]; p != begun.back())
            begun.push_back(p);
    }
    if (begun.back() != at)
        begun.push_back(at);
    return begun;
}

// The closed path begun, and ended, at its trailing edge: the vertex
// farthest aft of te, or where the path runs square to aft there, as round
// an opened edge's face, the point of the face on the line through te along
// aft. Neither offset gives that point a vertex of its own, nor the same one
// on the root's and the tip's face.
std::vector<Point> FromTheTrailingEdge(const std::vector<Point>& path, Point te, Point aft)
{
    const std::size_t n = path.size();
    const auto along = [&](Point p) { return (p.x - te.x) * aft.x + (p.y - te.y) * aft.y; };
    const auto across = [&](Point p) { return aft.x * (p.y - te.y) - aft.y * (p.x - te.x); };
    const auto farthest = static_cast<std::size_t>(
        std::max_element(path.begin(), path.end(), [&](Point p, Point q) { return along(p) < along(q); }) -
        path.begin());
    // The face, as the vertices level with the farthest.
    const double level = along(path[farthest]) - kSquareMm;
    std::size_t first = farthest;
    std::size_t count = 1;
    while (count < n && along(path[(first + n - 1) % n]) >= level) {
        first = (first + n - 1) % n;
        ++count;
    }
    while (count < n && along(path[(first + count) % n]) >= level)
        ++count;
    std::size_t from = first;
    double nearest = std::abs(across(path[first]));
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = (first + k) % n;
        const double here = across(path[i]);
        if (std::abs(here) < nearest) {
            nearest = std::abs(here);
            from = i;
        }
        const double next = across(path[(i + 1) % n]);
        if (k + 1 < count && here * next < 0.0)
            return BegunAt(path, i, Between(path[i], path[(i + 1) % n], here / (here - next)));
    }
    return BegunAt(path, from, path[from]);
}

using PathResult = korvan::core::Result<std::vector<Point>, CoreFailure::Reason>;

// The wire's path round one outline: inside it by the sheeting's thickness,
// then outside that by half the kerf, counterclockwise (over the upper
// surface first, y being up), from behind the trailing edge, that point
// repeated at the end.
PathResult PathRound(const std::vector<Point>& outline, double sheetingMm, double kerfMm)
{
    // A profile no thicker on the whole than a cutter resolves is no core,
    // whatever the wire melts round it.
    if (outline.size() < 3)
        return CoreFailure::Reason::NoOutline;
    const auto [left, right] =
        std::minmax_element(outline.begin(), outline.end(), [](Point p, Point q) { return p.x < q.x; });
    if (std::abs(SignedArea(outline)) <= kCutterResolutionMm * (right->x - left->x))
        return CoreFailure::Reason::NoOutline;
    // Clipper's offset slows far faster than the outline's vertices grow: as
    // the templates do, the steps within a fiftieth of the cutter's resolution
    // of the curve are left out first, and the rest is simplified once, after
    // the offsets, so that the path strays no farther than that.
    std::vector<std::vector<Point>> core = SimplifiedPolygons({outline}, kFollowedMm);
    if (core.size() != 1)
        return CoreFailure::Reason::NoOutline;
    if (sheetingMm > 0.0) {
        // As the templates take the sheeting off a rib.
        core = OffsetInwards(core.front(), sheetingMm);
        if (core.size() != 1)
            return CoreFailure::Reason::SheetingLeavesNothing;
    }
    std::vector<std::vector<Point>> pieces =
        SimplifiedPolygons(OffsetInwards(core.front(), -kerfMm / 2.0), kCutterResolutionMm);
    if (pieces.size() != 1)
        return sheetingMm > 0.0 ? CoreFailure::Reason::SheetingLeavesNothing : CoreFailure::Reason::NoOutline;
    // Clipper gives an outer outline counterclockwise, whichever way it came.
    return FromTheTrailingEdge(pieces.front(), outline.front(), Aft(outline));
}

// How far along the path each of its points is, as a fraction of the whole.
std::vector<double> Fractions(const std::vector<Point>& path)
{
    std::vector<double> along{0.0};
    for (std::size_t i = 1; i < path.size(); ++i)
        along.push_back(along.back() + std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y));
    for (double& s : along)
        s /= along.back();
    along.back() = 1.0;
    return along;
}

// The point of path at fraction s, from the segment that holds it; next is
// where the search starts and ends, as the fractions asked only grow.
Point At(const std::vector<Point>& path, const std::vector<double>& fractions, double s, std::size_t& next)
{
    while (next + 1 < fractions.size() && fractions[next + 1] < s)
        ++next;
    const double span = fractions[next + 1] - fractions[next];
    return Between(path[next], path[next + 1], span > 0.0 ? (s - fractions[next]) / span : 0.0);
}

std::string Coordinate(double mm)
{
    return text::FormatFixed(mm, kCoordinateDecimals);
}

// One move of both towers: "X.. Y.. U.. V..".
std::string Axes(const WireEnds& atTowers, WireAxes axes)
{
    const char* const far = axes == WireAxes::Xyuv ? "UV" : "ZA";
    return "X" + Coordinate(atTowers.root.x) + " Y" + Coordinate(atTowers.root.y) + " " + far[0] +
           Coordinate(atTowers.tip.x) + " " + far[1] + Coordinate(atTowers.tip.y);
}

// Both LinuxCNC and GRBL end a comment at its first closing parenthesis and
// take no opening one inside it.
std::string CommentText(std::string text)
{
    std::replace(text.begin(), text.end(), '(', '[');
    std::replace(text.begin(), text.end(), ')', ']');
    return text;
}

// The length of text without the separator it ends with.
std::size_t Shown(const std::string& text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? 0 : last + 1;
}

// The comment lines of one fact: its phrases run on while they fit, and the
// line wraps between two of them, carried on indented; a phrase longer than a
// line on its own, as a long design note, wraps between its words.
std::string Comment(const HeaderLine& phrases)
{
    std::string lines;
    std::string line;
    bool begun = false;
    const auto carryOn = [&] {
        lines += "(" + line.substr(0, Shown(line)) + ")\n";
        line = kCarriedOn;
        begun = false;
    };
    for (const std::string& given : phrases) {
        std::string phrase = CommentText(given);
        if (begun && line.size() + Shown(phrase) > kCommentWidth)
            carryOn();
        while (line.size() + Shown(phrase) > kCommentWidth) {
            const std::size_t room = kCommentWidth - line.size();
            std::size_t at = phrase.rfind(' ', room);
            if (at == std::string::npos || at == 0)
                at = room;
            line += phrase.substr(0, at);
            phrase.erase(0, phrase.find_first_not_of(' ', at));
            carryOn();
        }
        line += phrase;
        begun = true;
    }
    return lines + "(" + line.substr(0, Shown(line)) + ")\n";
}

std::string Mm(double mm)
{
    return text::FormatUpToDecimals(mm, kCoordinateDecimals) + " mm";
}

} // namespace

CoreResult<std::vector<WireEnds>> WirePath(const CoreSections& core, double kerfMm)
{
    const PathResult rootPath = PathRound(core.root, core.sheetingMm, kerfMm);
    if (!rootPath)
        return CoreFailure{rootPath.Error(), false};
    PathResult tipPath = PathRound(core.tip, core.sheetingMm, kerfMm);
    if (!tipPath)
        return CoreFailure{tipPath.Error(), true};
    const std::vector<Point>& root = *rootPath;
    std::vector<Point> tip = std::move(tipPath).Value();
    for (Point& p : tip)
        p = p + core.tipOffset;
    const std::vector<double> rootFractions = Fractions(root);
    const std::vector<double> tipFractions = Fractions(tip);
    // Every vertex of either path is a point of the wire's: between two of
    // them both ends run straight, so the machine's straight moves are the
    // paths themselves.
    std::vector<double> fractions;
    std::merge(rootFractions.begin(), rootFractions.end(), tipFractions.begin(), tipFractions.end(),
               std::back_inserter(fractions));
    fractions.erase(std::unique(fractions.begin(), fractions.end()), fractions.end());
    std::vector<WireEnds> wire;
    std::size_t rootNext = 0;
    std::size_t tipNext = 0;
    for (double s : fractions)
        wire.push_back({At(root, rootFractions, s, rootNext), At(tip, tipFractions, s, tipNext)});
    return wire;
}

WireEnds AtTowers(const WireEnds& ends, double coreLengthMm, const TowerSetup& towers)
{
    const double nearTower = -towers.rootFaceMm / coreLengthMm;
    const double farTower = (towers.spacingMm - towers.rootFaceMm) / coreLengthMm;
    return {Between(ends.root, ends.tip, nearTower), Between(ends.root, ends.tip, farTower)};
}

CoreResult<std::string> HotWireProgram(const CoreSections& core, const HotWireOptions& options,
                                       const std::vector<HeaderLine>& sections)
{
    const CoreResult<std::vector<WireEnds>> wire = WirePath(core, options.kerfMm);
    if (!wire)
        return wire.Error();
    const auto towers = [&](const WireEnds& ends) { return AtTowers(ends, core.lengthMm, options.towers); };
    const WireEnds start = wire->front();
    const WireEnds leadIn = towers({start.root + Point{kLeadInMm, 0.0}, start.tip + Point{kLeadInMm, 0.0}});
    std::vector<WireEnds> cut{leadIn};
    for (const WireEnds& ends : *wire)
        cut.push_back(towers(ends));
    cut.push_back(leadIn);
    double highest = cut.front().root.y;
    for (const WireEnds& ends : cut)
        highest = std::max({highest, ends.root.y, ends.tip.y});
    const double safe = highest + kSafeClearanceMm;
    const auto raised = [&](WireEnds ends) {
        ends.root.y = safe;
        ends.tip.y = safe;
        return ends;
    };
    const char* const yFar = options.axes == WireAxes::Xyuv ? "V" : "A";

    // Commas part the phrases: a semicolon starts a comment to the line's end,
    // and a sender that strips those first would leave the parenthesis open.
    std::string program;
    for (const HeaderLine& line : sections)
        program += Comment(line);
    program += Comment({"core " + Mm(core.lengthMm) + " long, ", "towers " + Mm(options.towers.spacingMm) + " apart, ",
                        "the root's face " + Mm(options.towers.rootFaceMm) + " from the X/Y tower"});
    HeaderLine kerf{"kerf " + Mm(options.kerfMm)};
    if (core.sheetingMm > 0.0)
        kerf = {kerf.front() + ", ", "the core " + Mm(core.sheetingMm) + " undersize for its sheeting"};
    program += Comment(kerf);
    program += Comment({"zero at the root's leading edge, ", "x aft along its chord, ", "y up"});
    program += "G21 G90 G94\n";
    if (options.axes == WireAxes::Xyuv)
        program += "G64 P" + text::FormatDouble(kBlendToleranceMm) + "\n";
    program += "F" + text::FormatUpToDecimals(options.feedMmPerMin, 1) + "\n";
    program += "G0 Y" + Coordinate(safe) + " " + yFar + Coordinate(safe) + "\n";
    program += "G0 " + Axes(raised(leadIn), options.axes) + "\n";
    for (const WireEnds& ends : cut)
        program += "G1 " + Axes(ends, options.axes) + "\n";
    program += "G1 " + Axes(raised(leadIn), options.axes) + "\n";
    program += "M2\n";
    return program;
}

std::vector<Point> SectionOutline(const profile::AirfoilParameters& parameters, double chordMm, SectionTwist twist,
                                  double trailingEdgeMm)
{
    const profile::Measurement m = profile::Measure(parameters);
    const profile::Circle circle = profile::CircleFor(parameters.dThickness, parameters.dCamber);
    const double from = profile::TrailingEdgeAngle(circle);
    const Point te = profile::TrailingEdge();
    const auto steps = static_cast<int>(std::lround(360.0 / kOutlineStepDegrees));
    std::vector<Point> outline;
    for (int k = 0; k < steps; ++k)
        outline.push_back(k == 0 ? te : profile::OutlineAt(circle, from + k * kOutlineStepDegrees));
    if (trailingEdgeMm > 0.0) {
        // Opened in the profile's own units, before the scaling, as a rib's
        // outline is: the cusp once more at the end of the lower surface, so
        // that the face runs between the two ends it opens to.
        outline.push_back(te);
        profile::OpenTrailingEdge(outline, {m.leadingEdge, te}, trailingEdgeMm / chordMm);
        outline.insert(outline.begin(), te);
    }
    // Scaled to the chord and turned about the leading edge so that the chord
    // line runs along x; then nose down, which is the trailing edge up:
    // counterclockwise, x running aft.
    const double scale = chordMm / m.chord;
    const double level = -std::atan2(te.y - m.leadingEdge.y, te.x - m.leadingEdge.x);
    const double cosLevel = std::cos(level) * scale;
    const double sinLevel = std::sin(level) * scale;
    const double cosTwist = std::cos(twist.degrees * std::numbers::pi / 180.0);
    const double sinTwist = std::sin(twist.degrees * std::numbers::pi / 180.0);
    for (Point& p : outline) {
        const double dx = p.x - m.leadingEdge.x;
        const double dy = p.y - m.leadingEdge.y;
        const Point onChord{dx * cosLevel - dy * sinLevel, dx * sinLevel + dy * cosLevel};
        const double fromPivot = onChord.x - twist.pivotMm;
        p = {twist.pivotMm + fromPivot * cosTwist - onChord.y * sinTwist, fromPivot * sinTwist + onChord.y * cosTwist};
    }
    return outline;
}

} // namespace korvan::exports
