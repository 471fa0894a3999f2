#pragma once

// The set the rib-set benchmarks write, so that their figures speak of the
// same ribs: fifty chords tapering from 300 mm, as a wing of tapered ribs
// asks for, of one profile.
#include "export/ProfileExport.h"
#include "profile/AirfoilParameters.h"

namespace korvan::bench {

inline constexpr int kRibs = 50;
inline const profile::AirfoilParameters kParameters{12.0, 4.0, 0};

inline exports::ProfileExport::Options RibSetOptions()
{
    exports::ProfileExport::Options options;
    for (int i = 0; i < kRibs; ++i)
        options.chordsMm.push_back(300.0 - 3.0 * i);
    return options;
}

} // namespace korvan::bench
