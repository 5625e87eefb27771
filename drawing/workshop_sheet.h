// The workshop drawing of a pulley as an SVG sheet (A4 landscape, millimetres): the front view
// with the bore's keyway or flat and the set screws, the section through the axis and the
// keyway as the solid is built (face width, flanges, hub, the set-screw thread), dimensioned
// with the tolerances the standards give (da's ISO 5294 band, the bore's H7, the keyway's JS9
// width and d + t2), the ISO 5294 tolerance block, and a title block naming the part, its
// material, the scale, first-angle projection and ISO 2768-m for every other size.
#pragma once

#include <string>

#include "drawing/pulley_drawing.h"
#include "drawing/workshop_tolerances.h"

namespace tandrel::drawing {

// The part along its axis, as the solid lays it out (solid/solid_plan.h): radii and heights
// in mm, z from the first flange's outer face (the bed) towards the hub's end.
struct SectionPlan {
  double face_width = 0;
  int flanges = 0;  // 0, 1 (at z = 0) or 2
  double flange_radius = 0;
  double body_bottom = 0;  // where the teeth begin: the first flange's inner face
  double body_top = 0;     // where they end
  double flange_foot = 0;  // the radius the second flange's 45-degree underside starts from
  double flange_top = 0;   // the second flange's outer face, or body_top
  bool hub = false;
  double hub_radius = 0;
  double hub_bottom = 0;      // what the hub stands on
  double hub_cylinder = 0;    // where its 45-degree flare ends
  double top = 0;             // the part's far end
  double set_screw_z = 0;     // the set screws' axis
  double set_screw_hole = 0;  // the tap drill
  int set_screw_thread = 0;   // M3 -> 3; 0 for none
};

struct WorkshopSheet {
  PulleyDrawing drawing;  // with its bore (shape_bore) and set screws
  SectionPlan section;
  WorkshopTolerances tolerances;
  std::string material;  // as the user wrote it (escaped here)
};

// Appends the whole document to `out` (UTF-8).
void write_workshop_sheet(const WorkshopSheet& sheet, std::string& out);

}  // namespace tandrel::drawing
