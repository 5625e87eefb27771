// The corner radii of the T-profile pulley groove (ISO 17396 / DIN 7721-2: flanks at 25 degrees,
// rb a maximum) and the smallest tooth count belt makers allow without back-bending.
#pragma once

#include <string_view>

namespace tandrel::drawing {

struct GrooveCorners {
  std::string_view profile;
  double floor_radius;  // rb, floor to flank
  double tip_radius;    // rt, flank to outside circle
  int usual_minimum_teeth;
};

// The row of the profile named exactly so ("T5"), or nullptr.
const GrooveCorners* find_groove_corners(std::string_view profile);

}  // namespace tandrel::drawing
