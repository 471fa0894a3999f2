// A wing's fifty ribs for a laser, sheeted and notched for two spars, written
// as one DXF: against the same ribs' DXF without sheeting or notches, whose
// outlines are only scaled and written.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchPairs.h"
#include "export/ProfileExport.h"

using namespace korvan::exports;
using namespace korvan::profile;

namespace {

constexpr int kRibs = 50;
const AirfoilParameters kParameters{12.0, 4.0, 0};

ProfileExport::Options PlainOptions()
{
    ProfileExport::Options options;
    for (int i = 0; i < kRibs; ++i)
        options.chordsMm.push_back(300.0 - 3.0 * i);
    return options;
}

ProfileExport::Options SheetedOptions()
{
    ProfileExport::Options options = PlainOptions();
    options.insetMm = 1.5;
    options.spars = {{25.0, 6.0, 3.0, NotchSide::Both}, {65.0, 3.0, 3.0, NotchSide::Top}};
    return options;
}

template <ProfileExport::Options (*Of)()> struct Dxf {
    ProfileExport::Options options = Of();

    void operator()()
    {
        const std::string dxf = ProfileExport::Render(ProfileExport::Format::Dxf, kParameters, options).Value();
        benchmark::DoNotOptimize(dxf.data());
    }
};

using SheetedDxf = Dxf<SheetedOptions>;
using PlainDxf = Dxf<PlainOptions>;

} // namespace

KORVAN_BENCH_PAIR("rib-set-50-dxf-sheeted-notched-vs-plain", "100", SheetedDxf, PlainDxf);
