// The blocks at the foot of a workshop sheet: the tolerance block (ISO 5294 for the pulley's da
// and face width), the notes, and the title block (ISO 7200's fields: part, material, scale,
// projection, units, general tolerances) with the first-angle projection symbol (ISO 5456-2).
// Sheet millimetres, Y down; each block fills the box it is given.
#pragma once

#include <string>
#include <vector>

#include "drawing/svg_markup.h"
#include "drawing/workshop_tolerances.h"

namespace tandrel::drawing {

struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

// The ISO 5294 rows for the pulley: the pitch between adjacent grooves and accumulated over
// 90 degrees, the radial runout of da, the axial runout, the toothed face's cylindricity.
void tolerance_block(Svg& svg, Box box, const WorkshopTolerances& tolerances,
                     const std::string& outside_diameter, double face_width);

// Lines of text under a heading.
void notes_block(Svg& svg, Box box, const std::vector<std::string>& notes);

struct TitleFields {
  std::string part;      // "Toothed-belt pulley T5, 20 teeth"
  std::string profile;   // "T5, 20 teeth, dj 31.831"
  std::string material;  // as given; escaped where written
  std::string scale;     // "2:1"
};

void title_block(Svg& svg, Box box, const TitleFields& fields);

}  // namespace tandrel::drawing
