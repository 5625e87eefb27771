// The printable pulley as an exact solid for CAD: the same part as the mesh of
// solid/pulley_solid.h, laid out by the same plan (solid/solid_plan.h), with every face on its
// true surface.
//
// The toothed body stands on the outline: each straight flank is a plane, each tip and floor
// rounding, root arc and tooth top a cylinder of the drawing's radius, between the body's two
// end planes, which the outline bounds. Flanges are planes and cylinders, the second flange's
// 45-degree underside (and a wide hub's flare) a cone; hub and a round bore are cylinders, a
// keyed or D-flat bore its contour's cylinder and planes. Every surface of revolution about
// the axis is split into two halves along two straight seams (at -Y and +Y, or for the hub and
// a round bore clear of every set screw: solid/seams.h), so that every edge bounds exactly two
// faces. Each set-screw hole is round (the mesh's teardrop top is for printing only): a
// cylinder along its direction in two halves, which meets the hub and the bore's circle in
// B-spline edges (solid/hole_curve.h) and a keyway's floor, a flat or a nut pocket's faces in
// circles; a pocket is a box of planes open to the hub's top face.
//
//   BrepResult r = build_brep(plan);  // r.brep, or r.refusal says why not (as build_solid)
//   if (r.brep) write_step(*r.brep, "T5 pulley, 20 teeth", out);
#pragma once

#include <optional>
#include <string>

#include "solid/brep.h"
#include "solid/solid_plan.h"

namespace tandrel::solid {

struct BrepResult {
  std::optional<Brep> brep;
  SolidHeights heights;
  Refusal refusal;  // why the solid cannot exist, when it cannot, and what to give instead
};

// Refuses what build_solid refuses, with the same reasons.
BrepResult build_brep(const SolidPlan& plan);

}  // namespace tandrel::solid
