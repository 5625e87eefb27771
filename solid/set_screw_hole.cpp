#include "solid/set_screw_hole.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/turns.h"

namespace tandrel::solid {
namespace {

// Columns closer than this (mm) are one column: no sliver of a strip between them.
constexpr double column_gap = 5e-3;

bool in_reach(drawing::Point p, HoleFrame frame, double reach) {
  return frame.along(p) > 0 && std::fabs(frame.across(p)) <= reach;
}

}  // namespace

HoleOutline teardrop(double radius, double center_z, double tolerance,
                     const std::vector<double>& columns) {
  // The circle from its bottom-left to its right end in equal steps that stay within the
  // tolerance; a multiple of four so that the roof's tangent points and the apex are columns.
  const double step = 2 * std::acos(std::max(0.0, 1 - tolerance / radius));
  const auto quarters = static_cast<std::int64_t>(std::ceil(std::numbers::pi / 4 / step));
  const std::int64_t steps = 4 * std::max<std::int64_t>(quarters, 1);
  std::vector<double> ys;
  for (std::int64_t k = 0; k <= steps; ++k) {
    ys.push_back(-radius * drawing::cos_sin_of_turn(k, 2 * steps).cos);
  }
  ys.front() = -radius;
  ys.back() = radius;
  for (double y : columns) {
    if (std::fabs(y) < radius - column_gap) ys.push_back(y);
  }
  std::sort(ys.begin(), ys.end());
  HoleOutline hole;
  hole.radius = radius;
  hole.center_z = center_z;
  for (double y : ys) {
    if (y == radius) {
      while (hole.y.size() > 1 && radius - hole.y.back() < column_gap) hole.y.pop_back();
    } else if (!hole.y.empty() && y - hole.y.back() < column_gap) {
      continue;
    }
    hole.y.push_back(y);
  }
  const double apex = radius * std::numbers::sqrt2;
  const double roof_end = radius / std::numbers::sqrt2;
  for (double y : hole.y) {
    const double half = drawing::square_root(std::max(0.0, (radius - y) * (radius + y)));
    hole.bottom.push_back(center_z - half);
    hole.top.push_back(std::fabs(y) <= roof_end ? center_z + apex - std::fabs(y) : center_z + half);
  }
  hole.bottom.front() = hole.top.front() = center_z;
  hole.bottom.back() = hole.top.back() = center_z;
  return hole;
}

std::vector<double> columns_in_reach(const std::vector<drawing::Point>& points, HoleFrame frame,
                                     double hole_radius) {
  std::vector<double> vs;
  for (const drawing::Point& p : points) {
    if (in_reach(p, frame, hole_radius)) vs.push_back(frame.across(p));
  }
  return vs;
}

PiercedRing pierced(const std::vector<drawing::Point>& points, const std::vector<Hole>& holes,
                    const std::function<drawing::Point(size_t, double)>& on_wall) {
  struct Entry {
    double angle;
    drawing::Point point;
    size_t hole;
    size_t column;
  };
  constexpr size_t none = static_cast<size_t>(-1);
  std::vector<Entry> entries;
  for (const drawing::Point& p : points) {
    bool kept = true;
    for (const Hole& hole : holes) {
      kept = kept && !in_reach(p, hole.frame, hole.outline.radius + column_gap);
    }
    if (kept) entries.push_back({std::atan2(p.y, p.x), p, none, 0});
  }
  for (size_t h = 0; h < holes.size(); ++h) {
    const std::vector<double>& vs = holes[h].outline.y;
    for (size_t k = 0; k < vs.size(); ++k) {
      const drawing::Point p = on_wall(h, vs[k]);
      entries.push_back({std::atan2(p.y, p.x), p, h, k});
    }
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.angle < b.angle; });
  PiercedRing ring;
  ring.first.assign(holes.size(), 0);
  for (const Entry& e : entries) {
    if (e.hole != none && e.column == 0) ring.first[e.hole] = ring.points.size();
    ring.points.push_back(e.point);
  }
  return ring;
}

PiercedRing pierced_face(const Hole& hole, double u, double half_width) {
  PiercedRing ring;
  ring.points.push_back(hole.frame.at(u, -half_width));
  for (const double v : hole.outline.y) ring.points.push_back(hole.frame.at(u, v));
  ring.points.push_back(hole.frame.at(u, half_width));
  ring.first = {1};
  return ring;
}

std::vector<HoleEdge> pierced_wall(Mesh& mesh, const Ring& lower, const Ring& upper,
                                   const PiercedRing& ring, const std::vector<Hole>& holes,
                                   bool outward, bool closed) {
  const size_t n = lower.ids.size();
  // Which hole's column each point is, and which column.
  std::vector<std::ptrdiff_t> hole_at(n, -1), column_at(n, -1);
  std::vector<HoleEdge> edges(holes.size());
  for (size_t h = 0; h < holes.size(); ++h) {
    const HoleOutline& hole = holes[h].outline;
    const size_t columns = hole.y.size();
    HoleEdge& edge = edges[h];
    for (size_t k = 0; k < columns; ++k) {
      const size_t i = (ring.first[h] + k) % n;
      hole_at[i] = static_cast<std::ptrdiff_t>(h);
      column_at[i] = static_cast<std::ptrdiff_t>(k);
      const drawing::Point p = ring.points[i];
      edge.bottom.push_back(mesh.add({p.x, p.y, hole.bottom[k]}));
      edge.top.push_back(k == 0 || k + 1 == columns ? edge.bottom.back()
                                                    : mesh.add({p.x, p.y, hole.top[k]}));
    }
  }
  const auto emit = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (outward) {
      mesh.add(a, b, c);
    } else {
      mesh.add(a, c, b);
    }
  };
  // The vertex where a hole's end column meets the strip's edge at point i, if it does.
  const auto end_at = [&](size_t i) -> std::ptrdiff_t {
    if (hole_at[i] < 0) return -1;
    const HoleEdge& edge = edges[static_cast<size_t>(hole_at[i])];
    const auto k = static_cast<size_t>(column_at[i]);
    return k == 0 || k + 1 == edge.bottom.size() ? static_cast<std::ptrdiff_t>(edge.bottom[k]) : -1;
  };
  for (size_t i = 0; i + (closed ? 0 : 1) < n; ++i) {
    const size_t j = (i + 1) % n;
    const std::uint32_t lo_i = lower.ids[i], lo_j = lower.ids[j];
    const std::uint32_t hi_i = upper.ids[i], hi_j = upper.ids[j];
    if (hole_at[i] >= 0 && hole_at[i] == hole_at[j] && column_at[j] == column_at[i] + 1) {
      const HoleEdge& edge = edges[static_cast<size_t>(hole_at[i])];
      const auto a = static_cast<size_t>(column_at[i]), b = static_cast<size_t>(column_at[j]);
      emit(lo_i, lo_j, edge.bottom[b]);
      emit(lo_i, edge.bottom[b], edge.bottom[a]);
      emit(edge.top[a], edge.top[b], hi_j);
      emit(edge.top[a], hi_j, hi_i);
      continue;
    }
    const std::ptrdiff_t end_i = end_at(i), end_j = end_at(j);
    if (end_i >= 0) {  // a hole's right end on the strip's left edge (and maybe one on its right)
      const auto mid = static_cast<std::uint32_t>(end_i);
      emit(mid, lo_i, lo_j);
      if (end_j >= 0) {
        const auto other = static_cast<std::uint32_t>(end_j);
        emit(mid, lo_j, other);
        emit(mid, other, hi_j);
      } else {
        emit(mid, lo_j, hi_j);
      }
      emit(mid, hi_j, hi_i);
    } else if (end_j >= 0) {  // a hole's left end on the right edge
      const auto mid = static_cast<std::uint32_t>(end_j);
      emit(mid, hi_j, hi_i);
      emit(mid, hi_i, lo_i);
      emit(mid, lo_i, lo_j);
    } else {
      emit(lo_i, lo_j, hi_j);
      emit(lo_i, hi_j, hi_i);
    }
  }
  return edges;
}

void hole_wall(Mesh& mesh, const HoleEdge& outer, const HoleEdge& inner) {
  // Around the outline counterclockwise seen from outside along U: the bottom left to right,
  // the top back.
  std::vector<size_t> loop;
  std::vector<bool> on_top;
  const size_t columns = outer.bottom.size();
  for (size_t k = 0; k < columns; ++k) {
    loop.push_back(k);
    on_top.push_back(false);
  }
  for (size_t k = columns - 1; k-- > 1;) {
    loop.push_back(k);
    on_top.push_back(true);
  }
  for (size_t i = 0; i < loop.size(); ++i) {
    const size_t j = (i + 1) % loop.size();
    const auto at = [&](const HoleEdge& e, size_t index) {
      return on_top[index] ? e.top[loop[index]] : e.bottom[loop[index]];
    };
    mesh.add(at(outer, i), at(outer, j), at(inner, j), at(inner, i));
  }
}

}  // namespace tandrel::solid
