#include "solid/pocket_mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tandrel::solid {
namespace {

using drawing::Point;

constexpr double two_pi = 2 * std::numbers::pi;

// A stretch of a ring: its vertices, and the angle it starts at.
struct Stretch {
  double angle = 0;
  std::vector<std::uint32_t> ids;
  std::vector<Point> points;
};

Ring joined(std::vector<Stretch> stretches) {
  std::stable_sort(stretches.begin(), stretches.end(),
                   [](const Stretch& a, const Stretch& b) { return a.angle < b.angle; });
  Ring ring;
  for (const Stretch& s : stretches) {
    ring.ids.insert(ring.ids.end(), s.ids.begin(), s.ids.end());
    ring.points.insert(ring.points.end(), s.points.begin(), s.points.end());
  }
  return ring;
}

// Vertices `from` to `to` (not included) of a ring.
Stretch stretch_of(const Ring& ring, size_t from, size_t to) {
  Stretch s;
  for (size_t i = from; i < to; ++i) {
    s.ids.push_back(ring.ids[i]);
    s.points.push_back(ring.points[i]);
  }
  s.angle = std::atan2(s.points.front().y, s.points.front().x);
  return s;
}

void append(Stretch& to, const Stretch& more) {
  to.ids.insert(to.ids.end(), more.ids.begin(), more.ids.end());
  to.points.insert(to.points.end(), more.points.begin(), more.points.end());
}

}  // namespace

PocketTop pocket_walls(Mesh& mesh, const NutPocket& pocket, const Hole& hole, HoleEdge& inner_edge,
                       HoleEdge& outer_edge) {
  const double half = pocket.width / 2;
  const std::vector<Hole> one{hole};
  const PiercedRing inner_face = pierced_face(hole, pocket.inner, half);
  const PiercedRing outer_face = pierced_face(hole, pocket.outer, half);
  const Ring inner_floor = polygon_ring(mesh, inner_face.points, pocket.floor_z);
  const Ring inner_top = polygon_ring(mesh, inner_face.points, pocket.top_z);
  const Ring outer_floor = polygon_ring(mesh, outer_face.points, pocket.floor_z);
  const Ring outer_top = polygon_ring(mesh, outer_face.points, pocket.top_z);
  inner_edge = pierced_wall(mesh, inner_floor, inner_top, inner_face, one, true, false)[0];
  outer_edge = pierced_wall(mesh, outer_floor, outer_top, outer_face, one, false, false)[0];
  // The sides, facing into the pocket.
  mesh.add(inner_floor.ids.front(), inner_top.ids.front(), outer_top.ids.front(),
           outer_floor.ids.front());
  mesh.add(inner_floor.ids.back(), outer_floor.ids.back(), outer_top.ids.back(),
           inner_top.ids.back());
  // The floor, facing up: the inner face's edge and the outer face's, both in the order of v.
  size_t i = 0, o = 0;
  const size_t ni = inner_floor.ids.size(), no = outer_floor.ids.size();
  while (i + 1 < ni || o + 1 < no) {
    const double vi = i + 1 < ni ? hole.frame.across(inner_floor.points[i + 1]) : 1e300;
    const double vo = o + 1 < no ? hole.frame.across(outer_floor.points[o + 1]) : 1e300;
    if (vi <= vo) {
      mesh.add(inner_floor.ids[i], outer_floor.ids[o], inner_floor.ids[i + 1]);
      ++i;
    } else {
      mesh.add(inner_floor.ids[i], outer_floor.ids[o], outer_floor.ids[o + 1]);
      ++o;
    }
  }
  return {inner_top, outer_top};
}

void top_with_pockets(Mesh& mesh, const Ring& hub_top, const Ring& bore_top,
                      const std::vector<PocketTop>& tops, const Directions& around, double middle,
                      double z) {
  std::vector<Stretch> outer, inner;
  std::vector<std::pair<double, double>> spans;
  for (const PocketTop& top : tops) {
    // Inside: across the inner face. Outside: from its first corner out along the side, across
    // the outer face and back in to its last corner.
    inner.push_back(stretch_of(top.inner, 0, top.inner.ids.size()));
    Stretch round = stretch_of(top.inner, 0, 1);
    append(round, stretch_of(top.outer, 0, top.outer.ids.size()));
    append(round, stretch_of(top.inner, top.inner.ids.size() - 1, top.inner.ids.size()));
    outer.push_back(round);
    const Point first = top.inner.points.front(), last = top.inner.points.back();
    spans.push_back({std::atan2(first.y, first.x), std::atan2(last.y, last.x)});
  }
  const double margin = 0.1 * two_pi / static_cast<double>(around.size());
  for (const Direction& d : around) {
    bool clear = true;
    for (const auto& [from, to] : spans) {
      const double after = std::remainder(d.angle - from, two_pi);
      const double before = std::remainder(to - d.angle, two_pi);
      clear = clear && !(after > -margin && before > -margin);
    }
    if (!clear) continue;
    Stretch s;
    s.angle = d.angle;
    s.points.push_back({middle * d.cos, middle * d.sin});
    s.ids.push_back(mesh.add({s.points[0].x, s.points[0].y, z}));
    outer.push_back(s);
    inner.push_back(s);
  }
  annulus(mesh, hub_top, joined(outer), true);
  annulus(mesh, joined(inner), bore_top, true);
}

}  // namespace tandrel::solid
