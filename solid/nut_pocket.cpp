#include "solid/nut_pocket.h"

#include <cmath>
#include <string>

#include "drawing/number_text.h"
#include "solid/limits.h"

namespace tandrel::solid {
namespace {

using drawing::rounded_text;

bool all_finite(const NutPocketPlace& p) {
  for (double v : {p.bore_reach, p.hub_diameter, p.hub_bottom, p.hub_top, p.screw_z, p.clearance,
                   p.min_wall}) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

}  // namespace

Answer<NutPocket> nut_pocket(const NutPocketPlace& place) {
  const std::optional<standards::HexNut> nut = standards::hex_nut(place.thread);
  if (!nut) {
    return Refusal{"no captive nut for M" + std::to_string(place.thread),
                   "give a set screw M3, M4 or M5"};
  }
  if (!all_finite(place) || !(place.bore_reach > 0) || !(place.hub_diameter > 0) ||
      !(place.clearance >= 0) || !(place.min_wall >= 0)) {
    return Refusal{"the nut pocket's place is not made of lengths", ""};
  }
  NutPocket pocket = placed_nut_pocket(*nut, place);
  if (!(pocket.wall > 0)) {
    return Refusal{"the M" + std::to_string(place.thread) + " nut's pocket (" +
                       rounded_text(pocket.width, 2) + " x " + rounded_text(pocket.thickness, 2) +
                       " mm) does not fit between the bore and the hub's outside",
                   "give a hub of at least " + mm_up(pocket.hub_for_min_wall)};
  }
  // The nut stands on a corner (its flats against the side walls): its centre lies e/2 above
  // the floor. With e its least size the centre is at most (2 s / sqrt 3 - e) / 2 above the
  // axis (0.17 mm for M3), which the screw's clearance hole takes up.
  if (pocket.floor_z < place.hub_bottom) {
    return Refusal{
        "the M" + std::to_string(place.thread) + " nut's pocket reaches below the hub",
        "place the set screw at least " + mm_up(nut->across_corners / 2) + " above the hub's foot"};
  }
  return pocket;
}

NutPocket placed_nut_pocket(const standards::HexNut& nut, const NutPocketPlace& place) {
  NutPocket pocket;
  pocket.nut = nut;
  pocket.width = nut.across_flats + place.clearance;
  pocket.thickness = nut.height + place.clearance;
  const double half_width = pocket.width / 2;
  const double t = pocket.thickness;
  // The inner face at a from the axis leaves a - reach to the bore; the outer corners, at
  // sqrt((a + t)^2 + half_width^2), leave R minus that to the outside. Equal when
  // a = (K^2 - t^2 - half_width^2) / (2 (K + t)) with K = R + reach.
  const double hub_radius = place.hub_diameter / 2;
  const double k = hub_radius + place.bore_reach;
  const double a = (k * k - t * t - half_width * half_width) / (2 * (k + t));
  pocket.inner = a;
  pocket.outer = a + t;
  pocket.wall = a - place.bore_reach;
  const double inner_for_min = place.bore_reach + place.min_wall;
  pocket.hub_for_min_wall = 2 * (std::hypot(inner_for_min + t, half_width) + place.min_wall);
  pocket.floor_z = place.screw_z - nut.across_corners / 2;
  pocket.top_z = place.hub_top;
  return pocket;
}

}  // namespace tandrel::solid
