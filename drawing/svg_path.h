// SVG path data for contours and circles, for any drawing that shows a pulley (the pulley's
// own sheet, a drive with two of them).
#pragma once

#include <string>

#include "drawing/elements.h"

namespace tandrel::drawing {

// Where a shape goes on the page: p' = offset + scale * (p turned by `rotation` radians
// counterclockwise), with Y negated first when `flip_y` (for page coordinates, whose Y grows
// downward). The default leaves model coordinates, for a group that flips Y itself.
struct Placement {
  Point offset;
  double scale = 1;
  double rotation = 0;
  bool flip_y = false;
};

// "M x y A r r 0 large sweep x y L x y ... Z": the closed contour with true arcs.
void append_path_data(std::string& out, const Contour& contour, const Placement& placement = {});

// The same for a chain of elements that is left open (no "Z").
void append_chain_data(std::string& out, const Contour& chain, const Placement& placement = {});

// A circle as a closed path of two half arcs (so that it can be a hole in a path with
// fill-rule evenodd).
void append_circle_path(std::string& out, const Circle& circle, const Placement& placement = {});

Point placed(Point p, const Placement& placement);

}  // namespace tandrel::drawing
