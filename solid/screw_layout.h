// The bore's cut and the set screws round the hub, placed and checked for one plan: where each
// screw's hole points, what of the bore it meets, and its captive nut's pocket. Both the mesh
// and the exact boundary build on what this lays out, so they refuse the same requests.
#pragma once

#include <optional>

#include "calc/answer.h"
#include "solid/solid_plan.h"

namespace tandrel::solid {

// Fills at.cut and at.screws (at's radii and heights already placed). Refuses, with what to
// give instead: a fit that moves a flat past the axis, a keyway wider than the hub, a hole over
// the keyway or flat not narrower than it, holes that meet one another or the cut, a nut's
// pocket below the straight hub or not between the bore and the hub's outside, and pockets that
// meet.
std::optional<Refusal> lay_out_screws(const SolidPlan& plan, Layout& at);

}  // namespace tandrel::solid
