// The files of a half wing, the SVG, DXF and PDF templates of its ribs and
// plan, for 50 ribs against the same wing of 10: the time grows linearly with
// the ribs when the ratio stays near 5. The tip's section differs from the
// root's, so that every rib is a section of its own, measured on its own.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchPairs.h"
#include "WingOptions.h"
#include "drawing/DrawingExport.h"
#include "export/ProfileExport.h"
#include "export/TemplateSheets.h"

using namespace korvan::exports;
using korvan::bench::kWingRoot;
using korvan::bench::WingOptions;

namespace {

template <int kRibs> struct WingFiles {
    ProfileExport::Options options = WingOptions(kRibs);

    void operator()()
    {
        for (const ProfileExport::Format format : {ProfileExport::Format::Svg, ProfileExport::Format::Dxf}) {
            const std::string text = ProfileExport::Render(format, kWingRoot, options).Value();
            benchmark::DoNotOptimize(text.data());
        }
        const auto ribs = ProfileExport::RibsFor(kWingRoot, options).Value();
        // As the windows module draws it.
        const std::string pdf = korvan::drawing::RenderPdfSheets(TemplateSheets::Pages(ribs, options.lineWidthMm),
                                                                 ProfileExport::AirfoilName(kWingRoot));
        benchmark::DoNotOptimize(pdf.data());
    }
};

using FiftyRibs = WingFiles<50>;
using TenRibs = WingFiles<10>;

} // namespace

// Five times the ribs in at most 5.5 times the time.
KORVAN_BENCH_PAIR("wing-50-vs-10-ribs", "5.5", FiftyRibs, TenRibs);
