#include "solid/pulley_solid.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/turns.h"
#include "solid/limits.h"
#include "solid/pocket_mesh.h"
#include "solid/rings.h"
#include "solid/set_screw_hole.h"

namespace tandrel::solid {
namespace {

using drawing::Point;

constexpr double two_pi = 2 * std::numbers::pi;

struct Rims {
  Directions hub_base;  // the hub's directions before the holes
  PiercedRing hub;
  PiercedRing bore;
  std::vector<Hole> holes;
  Directions outline;  // the outline's and enough for the largest circle
  Directions flange;   // the flange's own
};

// Equal steps round a circle of `radius`, within the tolerance. A uniform direction within a
// tenth of a step of one of the outline's gives way to it (see merged), so two neighbours may
// each move a tenth outward: 0.8 steps keep every gap within the tolerance.
Directions uniform(double tolerance, double radius) {
  const double step = 0.8 * facet_step(tolerance, radius);
  const auto count =
      std::max<std::int64_t>(12, static_cast<std::int64_t>(std::ceil(two_pi / step)));
  Directions directions;
  for (std::int64_t i = 0; i < count; ++i) {
    const auto cs = drawing::cos_sin_of_turn(i, count);
    directions.push_back({cs.cos, cs.sin, std::atan2(cs.sin, cs.cos)});
  }
  return directions;
}

// The outline's own directions and a uniform set: a circle that meets the outline in a flat
// face joins it point to point, so that no triangle of that face reaches across a groove.
Directions with_outline(const Directions& outline, double tolerance, double radius) {
  const Directions round = uniform(tolerance, radius);
  return merged(outline, round, 0.1 * two_pi / static_cast<double>(round.size()));
}

std::vector<Point> on_circle(const Directions& directions, double radius) {
  std::vector<Point> points;
  points.reserve(directions.size());
  for (const Direction& d : directions) points.push_back({radius * d.cos, radius * d.sin});
  return points;
}

// The bore's points: where each direction meets its wall, and the cut's corners exactly.
std::vector<Point> on_bore(const Directions& directions, const BoreCut& cut) {
  const std::vector<Point> exact = corners(cut);
  Directions at_corners;
  for (const Point& p : exact) at_corners.push_back(direction_of(p));
  const Directions all =
      merged(at_corners, directions, 0.1 * two_pi / static_cast<double>(directions.size()));
  std::vector<Point> points;
  for (const Direction& d : all) {
    size_t corner = 0;
    while (corner < exact.size() && at_corners[corner].angle != d.angle) ++corner;
    if (corner < exact.size()) {
      points.push_back(exact[corner]);
    } else {
      const double r = reach_along(cut, d.cos, d.sin);
      points.push_back({r * d.cos, r * d.sin});
    }
  }
  return points;
}

// The directions of every circle. Only circles that meet the outline in a flat face carry its
// directions; the others (the hub and bore above a flange) just their own.
Rims directions_for(const SolidPlan& s, const Layout& at, const std::vector<Point>& outline) {
  Directions own;
  for (const Point& p : outline) own.push_back(direction_of(p));
  std::sort(own.begin(), own.end(),
            [](const Direction& a, const Direction& b) { return a.angle < b.angle; });
  const double tolerance = s.tolerance;
  Rims rims;
  rims.outline = with_outline(own, tolerance, std::max(at.outside, at.flange));
  rims.flange = uniform(tolerance, at.flange);
  const bool hub_on_body = s.hub && !at.second_flange;
  const bool bore_meets_body = s.flanges.count == 0 || (s.flanges.count == 1 && !s.hub);
  rims.hub_base = !s.hub        ? Directions{}
                  : hub_on_body ? with_outline(own, tolerance, std::max(at.hub, at.outside))
                                : uniform(tolerance, at.hub);
  const Directions bore =
      bore_meets_body ? with_outline(own, tolerance, at.outside) : uniform(tolerance, at.bore);
  const std::vector<Point> hub_points = on_circle(rims.hub_base, at.hub);
  const std::vector<Point> bore_points = on_bore(bore, at.cut);
  for (const ScrewPlace& screw : at.screws) {
    const HoleFrame frame{screw.direction.direction.cos, screw.direction.direction.sin};
    std::vector<double> columns = columns_in_reach(hub_points, frame, at.hole);
    const std::vector<double> bore_columns = columns_in_reach(bore_points, frame, at.hole);
    columns.insert(columns.end(), bore_columns.begin(), bore_columns.end());
    rims.holes.push_back({frame, teardrop(at.hole, at.z.set_screw_z, tolerance, columns)});
  }
  rims.hub = pierced(hub_points, rims.holes, [&](size_t h, double v) {
    return rims.holes[h].frame.at(drawing::square_root((at.hub - v) * (at.hub + v)), v);
  });
  rims.bore = pierced(bore_points, rims.holes, [&](size_t h, double v) {
    const double r = at.cut.radius;
    const double u = at.screws[h].over_cut ? at.cut.line : drawing::square_root((r - v) * (r + v));
    return rims.holes[h].frame.at(u, v);
  });
  return rims;
}

std::vector<Point> scaled(const std::vector<Point>& points, double factor) {
  std::vector<Point> out;
  out.reserve(points.size());
  for (const Point& p : points) out.push_back({p.x * factor, p.y * factor});
  return out;
}

// The hub on top of `below` (the second flange's top or the body's), up to the top.
void build_hub(Mesh& mesh, const Layout& at, const Rims& rims, const Ring& below,
               const Ring& bore_top, const std::vector<HoleEdge>& bore_edges) {
  const std::vector<Point>& around = rims.hub.points;
  const bool flared = at.hub_cylinder > at.hub_bottom;
  const Ring foot =
      polygon_ring(mesh, flared ? scaled(around, at.flange_foot / at.hub) : around, at.hub_bottom);
  annulus(mesh, below, foot, true);
  Ring lower = foot;
  if (flared) {
    lower = polygon_ring(mesh, around, at.hub_cylinder);
    loft(mesh, foot, lower, true);
  }
  const Ring upper = polygon_ring(mesh, around, at.z.top);
  const std::vector<HoleEdge> hub_edges =
      pierced_wall(mesh, lower, upper, rims.hub, rims.holes, true);
  std::vector<PocketTop> tops;
  for (size_t h = 0; h < rims.holes.size(); ++h) {
    if (!at.screws[h].nut) {
      hole_wall(mesh, hub_edges[h], bore_edges[h]);
      continue;
    }
    HoleEdge inner_edge, outer_edge;
    tops.push_back(pocket_walls(mesh, *at.screws[h].nut, rims.holes[h], inner_edge, outer_edge));
    hole_wall(mesh, inner_edge, bore_edges[h]);
    hole_wall(mesh, hub_edges[h], outer_edge);
  }
  if (tops.empty()) {
    annulus(mesh, upper, bore_top, true);
  } else {
    // The ring between the pockets halfway between the bore's farthest reach and the hub's rim.
    top_with_pockets(mesh, upper, bore_top, tops, rims.hub_base, (farthest(at.cut) + at.hub) / 2,
                     at.z.top);
  }
}

Mesh build_mesh(const SolidPlan& s, const Layout& at, const std::vector<Point>& outline) {
  const Rims rims = directions_for(s, at, outline);
  Mesh mesh;
  const Ring bore_bottom = polygon_ring(mesh, rims.bore.points, 0);
  const Ring bore_top = polygon_ring(mesh, rims.bore.points, at.z.top);
  const std::vector<HoleEdge> bore_edges =
      pierced_wall(mesh, bore_bottom, bore_top, rims.bore, rims.holes, false);

  Ring body_bottom;
  if (s.flanges.count > 0) {
    // Between the flange's rim and the teeth, a circle on the outline's directions.
    const Ring rim_bottom = circle_ring(mesh, rims.flange, at.flange, 0);
    const Ring rim_top = circle_ring(mesh, rims.flange, at.flange, at.z.body_bottom);
    const Ring around =
        circle_ring(mesh, rims.outline, (at.outside + at.flange) / 2, at.z.body_bottom);
    annulus(mesh, rim_bottom, bore_bottom, false);
    loft(mesh, rim_bottom, rim_top, true);
    body_bottom = polygon_ring(mesh, outline, at.z.body_bottom);
    annulus(mesh, rim_top, around, true);
    annulus(mesh, around, body_bottom, true);
  } else {
    body_bottom = polygon_ring(mesh, outline, 0);
    annulus(mesh, body_bottom, bore_bottom, false);
  }
  const Ring body_top = polygon_ring(mesh, outline, at.z.body_top);
  loft(mesh, body_bottom, body_top, true);

  Ring top = body_top;
  if (at.second_flange) {
    const Ring foot = circle_ring(mesh, rims.outline, at.flange_foot, at.z.body_top);
    const double rim_z = at.z.body_top + at.flange - at.flange_foot;
    const Ring rim_bottom = circle_ring(mesh, rims.outline, at.flange, rim_z);
    top = circle_ring(mesh, rims.flange, at.flange, at.z.flange_top);
    annulus(mesh, body_top, foot, true);
    loft(mesh, foot, rim_bottom, true);
    circle_wall(mesh, rim_bottom, top);
  }
  if (s.hub) {
    build_hub(mesh, at, rims, top, bore_top, bore_edges);
  } else {
    annulus(mesh, top, bore_top, true);
  }
  return mesh;
}

}  // namespace

SolidResult build_solid(const SolidPlan& plan) {
  SolidResult result;
  LaidOut laid_out;
  if (auto refusal = lay_out_solid(plan, laid_out)) {
    result.refusal = std::move(*refusal);
    return result;
  }
  result.solid = Solid{build_mesh(plan, laid_out.at, laid_out.points), laid_out.at.z};
  return result;
}

}  // namespace tandrel::solid
