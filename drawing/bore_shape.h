// The bore as the drawing's plain elements: round, with a hub keyway to DIN 6885-1 for its
// diameter, or with a flat for a motor shaft (a D-bore). Centre at the origin; the keyway or
// the flat faces +Y, where a set screw over it goes.
#pragma once

#include <optional>

#include "calc/answer.h"
#include "drawing/elements.h"
#include "standards/parallel_keys.h"

namespace tandrel::drawing {

// The least wall a printed part keeps: three perimeters of a 0.4 mm nozzle.
inline constexpr double default_min_wall = 1.2;

struct BoreShape {
  double diameter = 0;
  std::optional<standards::ParallelKey> key;  // the keyway's key, when keyed
  double flat = 0;   // from the flat to the far side of the bore; 0 without a flat
  double reach = 0;  // how far the bore reaches from the axis: d/2 + t2 keyed, else d/2
  Contour contour;   // closed, counterclockwise
};

// A round bore: two half circles, so that every writer draws it as arcs.
Answer<BoreShape> round_bore(double diameter);

// A bore with the hub keyway of the key DIN 6885-1 gives for `diameter`: the keyway's sides
// are lines b apart from the circle to the floor at diameter/2 + t2; the circle's arc closes it.
// Refuses, with the nearest bores that can have one: a bore the table has no key for (below
// 6 mm, above 130 mm), and a keyway whose floor leaves less than `min_wall` to the root circle
// of `root_diameter`. Also a bore or root that is not a length.
Answer<BoreShape> keyed_bore(double diameter, double root_diameter, double min_wall);

// A bore with a flat `flat` mm from the far side of the circle (a 5 mm motor shaft: 5 and 4.5):
// the flat's line and the circle's arc. Refuses a flat not below the diameter (no flat) or not
// above half of it (past the axis), and numbers that are not lengths.
Answer<BoreShape> flat_bore(double diameter, double flat);

// The cutter's path for the bore: its contour moved `half_kerf` into the hole. The circle's
// arcs shrink; the keyway's sides and floor move in, its corners at the circle turning round
// the corner on a half_kerf arc; the flat moves down to meet the smaller circle. Refuses a
// keyway not wider than the kerf (the cutter cannot enter it) and a bore or flat that leaves
// the cutter no room (concerns Input::kerf).
Answer<Contour> bore_cutter_path(const BoreShape& bore, double half_kerf);

// The material left between the bore's farthest reach and the root circle.
double wall_to_root(const BoreShape& bore, double root_diameter);

}  // namespace tandrel::drawing
