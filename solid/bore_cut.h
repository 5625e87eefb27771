// The bore as printed: its circle, and the hub keyway or the D-flat cut into it towards +Y
// (drawing/bore_shape.h puts them there), every face moved by half the fit into the material.
// The mesh and the exact boundary both stand on it: the mesh asks how far the bore reaches
// along a ray from the axis, the boundary takes its contour.
#pragma once

#include <vector>

#include "drawing/elements.h"

namespace tandrel::solid {

struct BoreCut {
  enum class Kind { round, keyway, flat } kind = Kind::round;
  double radius = 0;
  double half_width = 0;  // the keyway's half width, or half the flat's chord
  double line = 0;        // y of the keyway's floor or of the flat
  double corner = 0;      // y where the keyway's sides or the flat meet the circle
};

// The keyway (`key_width` b, `key_depth` t2) or the flat (`flat` from the flat to the far side)
// of a bore of `diameter`, grown by `fit`; neither when both are 0.
BoreCut printed_bore(double diameter, double key_width, double key_depth, double flat, double fit);

// How far the bore's wall lies from the axis along the unit direction (c, s).
double reach_along(const BoreCut& bore, double c, double s);

// The farthest the bore reaches from the axis in any direction.
double farthest(const BoreCut& bore);

// The corners where the keyway's sides or the flat meet the circle and the keyway's floor,
// counterclockwise from the right; none for a round bore.
std::vector<drawing::Point> corners(const BoreCut& bore);

// A cut bore's contour, counterclockwise: the cut's sides from its right corner, then the
// circle as one arc from the cut's left corner round to its right. (A round bore is no contour
// of its own: the exact boundary splits its circle where the set screws leave room.)
drawing::Contour bore_contour(const BoreCut& bore);

}  // namespace tandrel::solid
