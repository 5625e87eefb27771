// Where the exact boundary splits a circle about the pulley's axis in two (every surface of
// revolution needs a seam): at -Y and +Y, or, for the hub and a round bore, clear of every set
// screw's hole, so that each hole lies inside one half.
#pragma once

#include <cstdint>
#include <vector>

#include "drawing/turns.h"
#include "solid/solid_plan.h"

namespace tandrel::solid {

// Where a circle about the axis is split in two: its first half runs counterclockwise from
// `south` to `north`, its second back. At -Y and +Y unless set screws stand there.
struct Seams {
  drawing::CosSin south{0, -1};
  drawing::CosSin north{0, 1};
  std::int64_t south_turn = 36, north_turn = 12;  // in 48ths of a turn
};

// Seams clear of every set screw: in the middle of the two widest gaps between them (a single
// screw's gap a third of a turn either side of it); -Y and +Y without screws.
Seams seams_between(const std::vector<ScrewPlace>& screws);

// Whether a screw stands on a circle's first half (south to north).
bool on_first_half(const Seams& seams, const ScrewPlace& screw);

}  // namespace tandrel::solid
