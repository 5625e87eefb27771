// The set screws' holes: each horizontal, along its own direction from the axis (U, with V
// across it, counterclockwise), from the bore out through the hub's wall, with the teardrop
// top printers use (its roof two 45-degree lines meeting above the circle), so it prints
// without support.
//
// Every wall a hole pierces is met exactly: seen along the hole, each point (v, z) of its
// outline lies on the wall at the wall's own u for that v (on the hub at u = sqrt(Rh^2 - v^2),
// on a keyway's floor or a flat at its distance, on a nut pocket's face at the face's), so the
// hole's walls are flat strips parallel to U. Each wall gets a column of vertices at every v of
// the outline (and the outline a point at every column the hub or bore has in the hole's
// reach); between two columns the wall is a flat strip cut at the hole's bottom and top, so the
// two meet edge to edge, closed by construction.
#pragma once

#include <functional>
#include <vector>

#include "drawing/elements.h"
#include "solid/mesh.h"
#include "solid/rings.h"

namespace tandrel::solid {

struct HoleOutline {
  double radius = 0;
  double center_z = 0;
  // Columns across the hole, increasing from -radius to +radius, with the outline's lowest and
  // highest z on each (equal at the two ends).
  std::vector<double> y;
  std::vector<double> bottom;
  std::vector<double> top;
};

// The teardrop of `radius` about height `center_z`: its circle within `tolerance`, with a point
// on every y of `columns` that lies inside it.
HoleOutline teardrop(double radius, double center_z, double tolerance,
                     const std::vector<double>& columns);

// A hole's direction from the axis, U = (cos, sin); V = (-sin, cos) across it.
struct HoleFrame {
  double cos = 1;
  double sin = 0;
  double along(drawing::Point p) const { return p.x * cos + p.y * sin; }
  double across(drawing::Point p) const { return p.y * cos - p.x * sin; }
  drawing::Point at(double u, double v) const { return {u * cos - v * sin, u * sin + v * cos}; }
};

struct Hole {
  HoleFrame frame;
  HoleOutline outline;
};

// The v of every point that falls in the hole's reach.
std::vector<double> columns_in_reach(const std::vector<drawing::Point>& points, HoleFrame frame,
                                     double hole_radius);

// A ring of points round the axis (or a path across one hole: a nut pocket's face), with each
// hole's columns among its points: column k of hole h is point first[h] + k (round the ring).
struct PiercedRing {
  std::vector<drawing::Point> points;
  std::vector<size_t> first;
};

// `points` (a ring sorted by angle) with those in each hole's reach replaced by the points
// `on_wall(h, v)` at hole h's columns.
PiercedRing pierced(const std::vector<drawing::Point>& points, const std::vector<Hole>& holes,
                    const std::function<drawing::Point(size_t, double)>& on_wall);

// A face across one hole, from v = -half_width to +half_width at `u` along it (a nut pocket's).
PiercedRing pierced_face(const Hole& hole, double u, double half_width);

// The vertices a wall has on a hole's outline, per column.
struct HoleEdge {
  std::vector<std::uint32_t> bottom;
  std::vector<std::uint32_t> top;  // the same vertex as `bottom` at the two ends
};

// The wall between two rings built on `ring`'s points, each hole cut out of it; facing away
// from the axis (`outward`, or +U on a pocket's face) or towards it. `closed`: a ring, else a
// path. One edge per hole, in the order of `holes`.
std::vector<HoleEdge> pierced_wall(Mesh& mesh, const Ring& lower, const Ring& upper,
                                   const PiercedRing& ring, const std::vector<Hole>& holes,
                                   bool outward, bool closed = true);

// The hole's own wall between its outer end's edge and its inner end's.
void hole_wall(Mesh& mesh, const HoleEdge& outer, const HoleEdge& inner);

}  // namespace tandrel::solid
