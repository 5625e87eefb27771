// The printable pulley: the drawing's exact outline extruded over the face width, flanges, a
// hub with a set-screw hole and a bore, as one closed 2-manifold mesh in printing orientation
// (z up, standing on the bed at z = 0, millimetres).
//
// From the bed up: the first flange (on the bed, so it needs no support), the toothed body, the
// second flange, whose underside rises at 45 degrees from just inside the root circle to its
// rim so that it prints without support, and the hub. A hub wider than what it stands on gets
// the same 45-degree flare (a hub as wide as the second flange stands on that flange's foot).
// The bore (round, keyed or with a flat towards +Y) runs through everything; each set-screw
// hole is horizontal, through the hub's wall (the first towards +Y), with a teardrop top, and
// may pass through a captive nut's pocket open to the hub's top face.
//
//   SolidPlan plan;
//   plan.dimensions = ...;      // da, df, br, rb, rt (drawing::pulley_dimensions)
//   plan.face_width = 15;       // for a 10 mm T5 belt
//   plan.flanges = {2, 35.8, 1.5};
//   plan.hub = Hub{13, 10};
//   plan.bore = 5;
//   plan.set_screw_hole = 2.5;  // M3, to be tapped
//   plan.set_screw_thread = 3;
//   SolidResult result = build_solid(plan);  // result.solid, or result.refusal says why not
#pragma once

#include <optional>
#include <string>

#include "solid/mesh.h"
#include "solid/solid_plan.h"

namespace tandrel::solid {

struct Solid {
  Mesh mesh;
  SolidHeights heights;
};

struct SolidResult {
  std::optional<Solid> solid;
  Refusal refusal;  // why the solid cannot exist, when it cannot, and what to give instead
};

// Refuses, with the reason: an outline that cannot be constructed, a fit that closes the tip or
// floor roundings, a bore that leaves no material inside the root circle, a hub narrower than
// the bore, a bore that leaves too little wall under the set screw, a set-screw hole as wide as
// the bore or taller than the hub, numbers that are not lengths, a solid beyond the limits of
// solid/limits.h, and what solid/screw_layout.h refuses of the keyway, the flat, the set
// screws and their nuts: what lay_out_solid refuses.
SolidResult build_solid(const SolidPlan& plan);

}  // namespace tandrel::solid
