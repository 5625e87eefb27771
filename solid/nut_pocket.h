// A captive hex nut for a set screw: a pocket through the hub wall across the screw's hole,
// open at the hub's top face, so that the nut drops in from above after printing (or during a
// pause) and cannot turn. Its walls are vertical and its floor faces up: it prints without
// support. Plain numbers along one screw's direction; the mesh and the STEP boundary cut the
// prism they describe.
#pragma once

#include "calc/answer.h"
#include "standards/hex_nuts.h"

namespace tandrel::solid {

// What printed pockets need beyond the nut's largest size, across the flats and in height:
// printed slots come out some 0.1 mm narrow on each side.
inline constexpr double default_nut_clearance = 0.3;

struct NutPocketPlace {
  int thread = 3;         // M3 -> 3
  double bore_reach = 0;  // how far the bore reaches towards the screw (keyway floor or d/2)
  double hub_diameter = 0;
  double hub_bottom = 0;  // the lowest the pocket's floor may go
  double hub_top = 0;     // the face it opens to
  double screw_z = 0;     // the screw's axis
  double clearance = default_nut_clearance;
  double min_wall = 1.2;  // for the hub that would meet it
};

struct NutPocket {
  standards::HexNut nut;
  double width = 0;      // across the screw: the flats and their clearance, against the walls
  double thickness = 0;  // along the screw: the nut's height and its clearance
  double inner = 0;      // the pocket's face towards the bore, from the axis along the screw
  double outer = 0;      // its face towards the outside
  double floor_z = 0;    // the nut stands on a corner here, its centre on the screw's axis
  double top_z = 0;      // open up to the hub's top face
  // Left both ways, equal: to the bore (at the pocket's inner face) and to the hub's outside
  // (at the pocket's outer corners, nearer the cylinder than the face's middle).
  double wall = 0;
  double hub_for_min_wall = 0;  // the hub diameter whose walls both keep min_wall
};

// The pocket of `nut` placed midway in the wall, whether or not it fits there: its wall may be
// 0 or less.
NutPocket placed_nut_pocket(const standards::HexNut& nut, const NutPocketPlace& place);

// The pocket placed midway in the wall: refuses a thread without an ISO 4032 nut here (M3, M4,
// M5), a pocket that does not fit between the bore and the hub's outside (with the hub that
// keeps min_wall), and a floor below the hub's bottom (with the lowest screw height), and
// numbers that are not lengths.
Answer<NutPocket> nut_pocket(const NutPocketPlace& place);

}  // namespace tandrel::solid
