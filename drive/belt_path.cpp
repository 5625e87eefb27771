#include "drive/belt_path.h"

#include <cmath>
#include <numbers>

namespace tandrel::drive {

BeltPath belt_path(const Drive& drive, const Row& row) {
  // φ signed from the first pulley to the second: positive when the second is the larger.
  const double phi = drive.second.teeth >= drive.first.teeth ? row.span_angle : -row.span_angle;
  // Both contact points of a span lie along the same normal u = (−sin φ, cos φ) from their
  // centres, which makes the span tangent to both circles.
  const double ux = -std::sin(phi), uy = std::cos(phi);
  const auto wrap = [&](drawing::Point centre, double radius, double angle) {
    return BeltWrap{centre,
                    radius,
                    {centre.x + radius * ux, centre.y + radius * uy},
                    {centre.x + radius * ux, centre.y - radius * uy},
                    angle};
  };
  return {wrap({0, 0}, drive.first.pitch_diameter / 2, std::numbers::pi - 2 * phi),
          wrap({row.centre, 0}, drive.second.pitch_diameter / 2, std::numbers::pi + 2 * phi)};
}

drawing::Contour belt_pitch_line(const BeltPath& path) {
  const BeltWrap& a = path.first;
  const BeltWrap& b = path.second;
  return {drawing::make_arc(a.centre, a.radius, a.upper, a.lower, true),
          drawing::Segment{a.lower, b.lower},
          drawing::make_arc(b.centre, b.radius, b.lower, b.upper, true),
          drawing::Segment{b.upper, a.upper}};
}

}  // namespace tandrel::drive
