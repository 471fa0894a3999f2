// A wing's fifty ribs for a laser, sheeted and notched for two spars, written
// as one DXF: against the same ribs' DXF without sheeting or notches, whose
// outlines are only scaled and written.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchPairs.h"
#include "RibSetOptions.h"
#include "export/ProfileExport.h"

using namespace korvan::bench;
using namespace korvan::exports;
using namespace korvan::profile;

namespace {

ProfileExport::Options SheetedOptions()
{
    ProfileExport::Options options = RibSetOptions();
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
using PlainDxf = Dxf<RibSetOptions>;

} // namespace

KORVAN_BENCH_PAIR("rib-set-50-dxf-sheeted-notched-vs-plain", "100", SheetedDxf, PlainDxf);
