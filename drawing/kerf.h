// The cutter's path for a kerf: an offset of the contour, not a second construction.
#pragma once

#include "drawing/elements.h"

namespace tandrel::drawing {

// Moves every element of a counterclockwise contour (material on the left) `distance` to its
// right, away from the material: segments move along their normal, arcs keep their centres and
// grow (counterclockwise) or shrink (clockwise) by `distance`. The contour must be tangent at
// every joint and every clockwise arc larger than `distance`; then the moved elements still
// meet, and each starts exactly where the one before it ends.
Contour offset_contour(const Contour& contour, double distance);

}  // namespace tandrel::drawing
