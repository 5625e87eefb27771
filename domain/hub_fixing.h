// How the hub holds the shaft: the bore, a keyway to DIN 6885-1 or a flat in it, and the set
// screws that press the shaft home. One request for every front end and every product (the
// drawing, the solid), turned here into the bore's shape and the screws' directions, so that
// both refuse the same requests with the same reasons.
//
//   hub_shape({.bore = 12, .key = true, .set_screws = 2}, 28.5)
//     -> bore: the 12 mm bore with the 4 x 4 key's keyway (floor at 6 + 1.8); set_screws: 90°
//        over the keyway and 0°
//   hub_shape({.bore = 5, .key = true}, 28.5).refusal()
//     -> "DIN 6885-1 has no key for a bore of 5 mm: the smallest keyed bore is 6 mm"
//   hub_shape({.bore = 5, .flat = 4.5}, 28.5)->bore->flat  -> 4.5 (a 5 mm motor shaft's D)
#pragma once

#include <optional>
#include <vector>

#include "calc/answer.h"
#include "calc/profiles.h"
#include "drawing/bore_shape.h"
#include "drawing/set_screws.h"

namespace tandrel {

struct HubFixing {
  double bore = 0;     // diameter; 0 for none
  bool key = false;    // the hub keyway DIN 6885-1 gives for the bore
  double flat = 0;     // a D-flat: from the flat to the far side of the bore; 0 for none
  int set_screws = 0;  // 0 to drawing::most_set_screws, evenly round the hub
};

struct HubShape {
  std::optional<drawing::BoreShape> bore;              // none without a bore
  std::vector<drawing::SetScrewDirection> set_screws;  // the first over the keyway or flat
};

// The bore's shape and the set screws' directions for a hub on a pulley of `root_diameter`,
// keeping `min_wall` between a keyway's floor and the root circle. Refused, with the reason and
// a value that is taken (concerns Input::bore or Input::set_screw): a keyway or flat or set
// screws without a bore; a keyway and a flat together; a bore DIN 6885-1 has no key for (below
// 6 mm: the smallest keyed bore), a keyway that leaves less than `min_wall` (the largest keyed
// bore that keeps it); a flat not below the bore or not above half of it; a count of set
// screws beyond 0 to drawing::most_set_screws (Refused::beyond_limit); what is not a length.
// Whether the round bore itself fits inside the root circle is the drawing's and the solid's
// own check, with the kerf or fit they know.
Answer<HubShape> hub_shape(const HubFixing& fixing, double root_diameter,
                           double min_wall = drawing::default_min_wall);

// A keyway's floor keeps `drawing::default_min_wall` to the surface of a hub of `hub_diameter`
// too. Refused (concerns Input::bore) with the largest keyed bore below that keeps it on the hub
// the solid gives that bore by default (solid::default_hub) and to the root circle of
// `root_diameter`:
//   keyway_in_hub(T5, 30 mm keyed, 38, 60)  -> "the keyway of a 30 mm bore (8 x 7 key) leaves
//     0.7 mm of the hub's wall, less than the minimum wall of 1.2 mm: give a keyed bore of at
//     most 22 mm"
std::optional<Refusal> keyway_in_hub(const Profile& profile, const drawing::BoreShape& bore,
                                     double hub_diameter, double root_diameter);

}  // namespace tandrel
