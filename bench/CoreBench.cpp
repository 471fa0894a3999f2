// A foam core's program for a sheeted wing with a trailing edge that can be
// cut, against the same wing's core cut to its bare profile: the sheeting
// adds an offset inwards before the kerf's outward one, and the opened edge
// a face to go round.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchPairs.h"
#include "WingOptions.h"
#include "export/ProfileExport.h"

using namespace korvan::exports;
using korvan::bench::kWingRoot;
using korvan::bench::WingOptions;

namespace {

ProfileExport::Options CoreOptions()
{
    ProfileExport::Options options = WingOptions(2);
    options.hotWire = {{900.0, 150.0}, 1.0, 200.0, WireAxes::Xyuv};
    return options;
}

ProfileExport::Options SheetedOpenedOptions()
{
    ProfileExport::Options options = CoreOptions();
    options.insetMm = 1.5;
    options.trailingEdgeMm = 0.8;
    return options;
}

template <ProfileExport::Options (*Of)()> struct Core {
    ProfileExport::Options options = Of();

    void operator()()
    {
        const std::string program = ProfileExport::Render(ProfileExport::Format::Ngc, kWingRoot, options).Value();
        benchmark::DoNotOptimize(program.data());
    }
};

using SheetedOpenedCore = Core<SheetedOpenedOptions>;
using BareCore = Core<CoreOptions>;

} // namespace

// An offset inwards, which clears away the tail where the two surfaces'
// offsets cross, besides the kerf's outwards: at most four times the time.
KORVAN_BENCH_PAIR("core-ngc-sheeted-opened-vs-bare", "4", SheetedOpenedCore, BareCore);
