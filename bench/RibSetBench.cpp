// A rib set of fifty chords, as a wing of tapered ribs asks for, written as
// one SVG sheet: against the least that sheet needs, against the same ribs
// made one by one, each measuring the profile again, and with a trailing edge
// that can be cut, each rib opened for its own chord, against the sharp set.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>
#include <variant>
#include <vector>

#include "BenchPairs.h"
#include "RibSetOptions.h"
#include "export/ProfileExport.h"
#include "export/SvgSheet.h"
#include "export/TemplateSheets.h"
#include "profile/Profile.h"
#include "profile/ProfileGeometry.h"

using namespace korvan::bench;
using namespace korvan::exports;
using namespace korvan::profile;

namespace {

std::string SvgText(const ProfileExport::Options& options)
{
    return ProfileExport::Render(ProfileExport::Format::Svg, kParameters, options).Value();
}

struct RibSet {
    ProfileExport::Options options = RibSetOptions();

    void operator()()
    {
        const std::string svg = SvgText(options);
        benchmark::DoNotOptimize(svg.data());
    }
};

// The same set, each rib's trailing edge 0.8 mm thick.
struct OpenedRibSet {
    ProfileExport::Options options = [] {
        ProfileExport::Options opened = RibSetOptions();
        opened.trailingEdgeMm = 0.8;
        return opened;
    }();

    void operator()()
    {
        const std::string svg = SvgText(options);
        benchmark::DoNotOptimize(svg.data());
    }
};

// Each rib made as a set of one, and the sheet laid out from them.
struct RibByRib {
    ProfileExport::Options options = RibSetOptions();

    void operator()()
    {
        std::vector<RibTemplate> ribs;
        for (double chord : options.chordsMm) {
            ProfileExport::Options one = options;
            one.chordsMm = {chord};
            auto made = ProfileExport::RibsFor(kParameters, one).Value();
            ribs.push_back(std::move(made.front()));
        }
        const std::string svg =
            SvgSheet(TemplateSheets::StackedSheet(ribs, options.lineWidthMm), ProfileExport::AirfoilName(kParameters));
        benchmark::DoNotOptimize(svg.data());
    }
};

void Append(std::string& text, double value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    text.append(buffer.data(), result.ptr);
}

// What any program writing these ribs cannot avoid: the outline worked out
// once, then for each rib its 361 curve points and 360 polygon points scaled
// and written with the shortest digits, as the sheet writes its numbers.
struct ScaledOutlinesWritten {
    std::vector<double> chords = RibSetOptions().chordsMm;

    void operator()()
    {
        const korvan::profile::Points outline =
            korvan::profile::OutlinePoints(kParameters.dThickness, kParameters.dCamber);
        const double chord = korvan::profile::Chord(kParameters.dThickness, kParameters.dCamber);
        std::string text;
        for (double chordMm : chords) {
            const double scale = chordMm / chord;
            for (int pass = 0; pass < 2; ++pass) {
                for (const korvan::profile::Point& p : outline) {
                    Append(text, p.x * scale);
                    text += ' ';
                    Append(text, p.y * scale);
                    text += ' ';
                }
            }
        }
        benchmark::DoNotOptimize(text.data());
    }
};

} // namespace

KORVAN_BENCH_PAIR("rib-set-50-svg", "1.5", RibSet, ScaledOutlinesWritten);
KORVAN_BENCH_PAIR("rib-set-50-vs-rib-by-rib", "-", RibSet, RibByRib);
KORVAN_BENCH_PAIR("rib-set-50-te-vs-sharp", "3", OpenedRibSet, RibSet);
