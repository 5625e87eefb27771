// A captive nut's pocket in the mesh: a box open to the hub's top face, across its set screw's
// hole (solid/nut_pocket.h places it), and the top face the pockets open in.
#pragma once

#include <vector>

#include "solid/mesh.h"
#include "solid/nut_pocket.h"
#include "solid/rings.h"
#include "solid/set_screw_hole.h"

namespace tandrel::solid {

// The rings the pocket's inner and outer faces have at the top face.
struct PocketTop {
  Ring inner, outer;
};

// The pocket's four walls from its floor up to the top, the inner and outer ones pierced by
// the hole (their edges on it given back), and its floor.
PocketTop pocket_walls(Mesh& mesh, const NutPocket& pocket, const Hole& hole, HoleEdge& inner_edge,
                       HoleEdge& outer_edge);

// The hub's top face at `z` with the pockets open in it: from the hub's rim in to a ring that
// runs round the pockets' outer sides, and from a ring that runs across their inner faces in to
// the bore. Between the pockets both rings are one circle of radius `middle` on the directions
// `around` (those clear of the pockets).
void top_with_pockets(Mesh& mesh, const Ring& hub_top, const Ring& bore_top,
                      const std::vector<PocketTop>& tops, const Directions& around, double middle,
                      double z);

}  // namespace tandrel::solid
