#pragma once

// The half wing the wing and core benchmarks write, so that their figures
// speak of the same wing: 600 mm tapering from 220 to 150 mm, washed out 2
// degrees, the tip's section thinner than the root's so that every rib is a
// section of its own.
#include "export/ProfileExport.h"
#include "profile/AirfoilParameters.h"
#include "wing/Planform.h"

namespace korvan::bench {

inline const profile::AirfoilParameters kWingRoot{12.0, 4.0, 0};

inline exports::ProfileExport::Options WingOptions(int ribs)
{
    wing::Planform planform;
    planform.stationsMm = wing::EvenStations(600.0, ribs);
    planform.chordsMm = wing::TaperedChords(planform.stationsMm, 220.0, 150.0);
    planform.washoutDeg = 2.0;
    planform.rootSection = kWingRoot;
    planform.tipSection = {9.0, 2.0, 0};
    exports::ProfileExport::Options options;
    options.wing = planform;
    return options;
}

} // namespace korvan::bench
