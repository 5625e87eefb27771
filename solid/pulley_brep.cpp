#include "solid/pulley_brep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/turns.h"
#include "solid/hole_curve.h"
#include "solid/seams.h"

namespace tandrel::solid {
namespace {

using drawing::Point;

constexpr Vec3 up{0, 0, 1};
constexpr Vec3 down{0, 0, -1};

Vec3 unit_from(Vec3 a, Vec3 b) {
  const Vec3 d{b.x - a.x, b.y - a.y, b.z - a.z};
  const double length = drawing::square_root(d.x * d.x + d.y * d.y + d.z * d.z);
  return {d.x / length, d.y / length, d.z / length};
}

Vec3 at_height(Point p, double z) {
  return {p.x, p.y, z};
}

// Circles, cylinders and cones measure their angle from the frame's `across` direction.
// Each arc and face starts its own at 0 and stays below a full turn, so that no edge crosses
// a surface's seam: readers then place every edge on its face without repairs.

// A curve worked out along +X, turned to a screw's direction about the axis.
BSpline turned(BSpline curve, const ScrewPlace& screw) {
  const drawing::CosSin d = screw.direction.direction;
  for (Vec3& p : curve.poles) p = {p.x * d.cos - p.y * d.sin, p.x * d.sin + p.y * d.cos, p.z};
  return curve;
}

// The same contour walked the other way: a hole's, so that the material lies on its left.
drawing::Contour reversed_contour(const drawing::Contour& contour) {
  drawing::Contour back;
  for (auto it = contour.rbegin(); it != contour.rend(); ++it) {
    if (const auto* arc = std::get_if<drawing::Arc>(&*it)) {
      back.push_back(drawing::make_arc(arc->center, arc->radius, arc->end, arc->start,
                                       !arc->counterclockwise()));
    } else {
      const auto& segment = std::get<drawing::Segment>(*it);
      back.push_back(drawing::Segment{segment.end, segment.start});
    }
  }
  return back;
}

// A nut's pocket seen from above, walked clockwise: its inner face (across the hole), its side
// towards +V, its outer face, its side towards -V.
drawing::Contour pocket_contour(const ScrewPlace& screw) {
  const drawing::CosSin d = screw.direction.direction;
  const NutPocket& p = *screw.nut;
  const auto at = [&](double u, double v) {
    return drawing::Point{u * d.cos - v * d.sin, u * d.sin + v * d.cos};
  };
  const double h = p.width / 2;
  const drawing::Point a = at(p.inner, -h), b = at(p.outer, -h), c = at(p.outer, h),
                       e = at(p.inner, h);
  return {drawing::Segment{a, e}, drawing::Segment{e, c}, drawing::Segment{c, b},
          drawing::Segment{b, a}};
}

Vec3 across_to(Point center, Point p) {
  return unit_from(at_height(center, 0), at_height(p, 0));
}

// A circle about the axis at one height, in two halves meeting at the seams.
struct Round {
  std::uint32_t south = 0, north = 0;
  std::uint32_t east = 0;  // south to north, counterclockwise
  std::uint32_t west = 0;  // north to south
  double radius = 0, z = 0;
  Seams seams;
};

Vec3 flat_direction(drawing::CosSin d) {
  return {d.cos, d.sin, 0};
}

// The outline at one height: vertex i where element i starts, edge i along element i.
struct OutlineRing {
  std::vector<std::uint32_t> vertices;
  std::vector<std::uint32_t> edges;
};

// A surface of revolution's two halves: the faces through +X and through -X.
struct Halves {
  size_t east = 0, west = 0;
};

class Builder {
 public:
  Brep brep;

  Round round(double radius, double z, const Seams& seams = {}) {
    Round c;
    c.radius = radius;
    c.z = z;
    c.seams = seams;
    const Vec3 south = flat_direction(seams.south), north = flat_direction(seams.north);
    c.south = brep.add_vertex({radius * south.x, radius * south.y, z});
    c.north = brep.add_vertex({radius * north.x, radius * north.y, z});
    c.east = brep.add_edge(c.south, c.north, Circle{Frame{{0, 0, z}, up, south}, radius});
    c.west = brep.add_edge(c.north, c.south, Circle{Frame{{0, 0, z}, up, north}, radius});
    return c;
  }

  static Loop counterclockwise(const Round& c) { return {{c.east, true}, {c.west, true}}; }
  static Loop counterclockwise(const OutlineRing& ring) {
    Loop loop;
    loop.reserve(ring.edges.size());
    for (const std::uint32_t edge : ring.edges) loop.push_back({edge, true});
    return loop;
  }

  OutlineRing outline(const drawing::Contour& contour, double z) {
    OutlineRing ring;
    ring.vertices.reserve(contour.size());
    for (const drawing::Element& element : contour) {
      ring.vertices.push_back(brep.add_vertex(at_height(drawing::start_of(element), z)));
    }
    ring.edges.reserve(contour.size());
    for (size_t i = 0; i < contour.size(); ++i) {
      const std::uint32_t from = ring.vertices[i], to = ring.vertices[(i + 1) % contour.size()];
      if (const auto* arc = std::get_if<drawing::Arc>(&contour[i])) {
        const Circle circle{
            Frame{at_height(arc->center, z), arc->counterclockwise() ? up : down, {1, 0, 0}},
            arc->radius};
        ring.edges.push_back(brep.add_edge(from, to, circle));
      } else {
        const Vec3 a = brep.vertices[from], b = brep.vertices[to];
        ring.edges.push_back(brep.add_edge(from, to, Line{a, unit_from(a, b)}));
      }
    }
    return ring;
  }

  // The side walls of the outline between two heights, each on the element's own surface.
  // Gives the index of the first element's face; the others follow in order.
  size_t walls(const drawing::Contour& contour, const OutlineRing& lower,
               const OutlineRing& upper) {
    const size_t first_face = brep.faces.size();
    const size_t n = contour.size();
    std::vector<std::uint32_t> risers(n);
    for (size_t i = 0; i < n; ++i) {
      const Vec3 a = brep.vertices[lower.vertices[i]];
      risers[i] = brep.add_edge(lower.vertices[i], upper.vertices[i], Line{a, up});
    }
    for (size_t i = 0; i < n; ++i) {
      const Loop loop{{lower.edges[i], true},
                      {risers[(i + 1) % n], true},
                      {upper.edges[i], false},
                      {risers[i], false}};
      const double z = brep.vertices[lower.vertices[i]].z;
      if (const auto* arc = std::get_if<drawing::Arc>(&contour[i])) {
        // The material lies inside a counterclockwise arc, outside a clockwise one. The
        // cylinder's angle grows counterclockwise, from the start of a counterclockwise arc and
        // from the end of a clockwise one.
        const Point first = arc->counterclockwise() ? arc->start : arc->end;
        add_face(Cylinder{Frame{at_height(arc->center, z), up, across_to(arc->center, first)},
                          arc->radius},
                 arc->counterclockwise(), {loop});
      } else {
        const auto& s = std::get<drawing::Segment>(contour[i]);
        const Vec3 along = unit_from(at_height(s.start, z), at_height(s.end, z));
        // The material lies left of the way the outline runs: outward is to the right.
        add_face(Plane{Frame{at_height(s.start, z), {along.y, -along.x, 0}, along}}, true, {loop});
      }
    }
    return first_face;
  }

  // A flat face about the axis at the boundaries' height, facing up or down; each boundary is
  // given counterclockwise seen from above.
  void flat(double z, bool facing_up, const Loop& outer, const std::vector<Loop>& holes) {
    std::vector<Loop> loops{facing_up ? outer : reversed(outer)};
    for (const Loop& hole : holes) loops.push_back(facing_up ? reversed(hole) : hole);
    add_face(Plane{Frame{{0, 0, z}, up, {1, 0, 0}}}, facing_up, std::move(loops));
  }

  // The wall of revolution between two circles, a cylinder or (where the radius grows) a
  // 45-degree cone, facing away from the axis or (a bore) towards it.
  Halves band(const Round& lower, const Round& upper, bool outward) {
    const auto seam = [&](std::uint32_t from, std::uint32_t to) {
      const Vec3 a = brep.vertices[from];
      return brep.add_edge(from, to, Line{a, unit_from(a, brep.vertices[to])});
    };
    const std::uint32_t south = seam(lower.south, upper.south);
    const std::uint32_t north = seam(lower.north, upper.north);
    const auto surface = [&](drawing::CosSin split) {
      const Vec3 across = flat_direction(split);
      const Frame frame{{0, 0, lower.z}, up, across};
      return lower.radius == upper.radius
                 ? Surface{Cylinder{frame, lower.radius}}
                 : Surface{Cone{frame, lower.radius, std::numbers::pi / 4}};
    };
    const Loop east{{lower.east, true}, {north, true}, {upper.east, false}, {south, false}};
    const Loop west{{lower.west, true}, {south, true}, {upper.west, false}, {north, false}};
    Halves halves;
    halves.east = add_face(surface(lower.seams.south), outward, {outward ? east : reversed(east)});
    halves.west = add_face(surface(lower.seams.north), outward, {outward ? west : reversed(west)});
    return halves;
  }

  // One end of a set screw's hole, where it meets a wall: its outline's upper half from +V
  // over the top to -V, its lower half back.
  struct Ends {
    std::uint32_t upper = 0, lower = 0;
    std::uint32_t plus_v = 0, minus_v = 0;
  };

  // On a cylinder about the pulley's axis (the hub, a round bore).
  Ends on_cylinder(const Layout& at, const ScrewPlace& screw, double radius) {
    const HoleCylinder where{at.hole, at.z.set_screw_z, radius};
    BSpline upper = turned(hole_curve(where, true), screw);
    BSpline lower = turned(hole_curve(where, false), screw);
    Ends e;
    e.plus_v = brep.add_vertex(upper.poles.front());
    e.minus_v = brep.add_vertex(upper.poles.back());
    e.upper = brep.add_edge(e.plus_v, e.minus_v, std::move(upper));
    e.lower = brep.add_edge(e.minus_v, e.plus_v, std::move(lower));
    return e;
  }

  // On a plane across the hole `u` along it (a keyway's floor, a flat, a nut pocket's face).
  Ends on_plane(const Layout& at, const ScrewPlace& screw, double u) {
    const drawing::CosSin d = screw.direction.direction;
    const Vec3 along{d.cos, d.sin, 0}, across{-d.sin, d.cos, 0};
    const double r = at.hole, z = at.z.set_screw_z;
    const Vec3 centre{u * d.cos, u * d.sin, z};
    Ends e;
    e.plus_v = brep.add_vertex({centre.x + r * across.x, centre.y + r * across.y, z});
    e.minus_v = brep.add_vertex({centre.x - r * across.x, centre.y - r * across.y, z});
    e.upper = brep.add_edge(e.plus_v, e.minus_v, Circle{Frame{centre, along, across}, r});
    e.lower = brep.add_edge(e.minus_v, e.plus_v,
                            Circle{Frame{centre, along, {-across.x, -across.y, 0}}, r});
    return e;
  }

  // The hole's loop in a wall whose outside faces along the hole (+U: the hub, a pocket's inner
  // face) or against it (the bore, a pocket's outer face).
  void pierce(size_t face, const Ends& ends, bool facing_along) {
    const Loop around{{ends.upper, true}, {ends.lower, true}};
    brep.faces[face].loops.push_back(facing_along ? reversed(around) : around);
  }

  // The hole's own wall between its outer and inner ends, in two halves. It faces its own
  // axis: the material is outside it. Its angle grows from +V over the top for the upper half,
  // from -V underneath for the lower.
  void hole_between(const Layout& at, const ScrewPlace& screw, const Ends& outer,
                    const Ends& inner) {
    const drawing::CosSin d = screw.direction.direction;
    const Vec3 along{d.cos, d.sin, 0};
    const auto seam = [&](std::uint32_t from, std::uint32_t to) {
      return brep.add_edge(from, to, Line{brep.vertices[from], along});
    };
    const std::uint32_t plus_v = seam(inner.plus_v, outer.plus_v);
    const std::uint32_t minus_v = seam(inner.minus_v, outer.minus_v);
    const auto wall = [&](Vec3 across) {
      return Cylinder{Frame{{0, 0, at.z.set_screw_z}, along, across}, at.hole};
    };
    add_face(wall({-d.sin, d.cos, 0}), false,
             {{{outer.upper, true}, {minus_v, false}, {inner.upper, false}, {plus_v, true}}});
    add_face(wall({d.sin, -d.cos, 0}), false,
             {{{outer.lower, true}, {plus_v, false}, {inner.lower, false}, {minus_v, true}}});
  }

 private:
  size_t add_face(Surface surface, bool same_sense, std::vector<Loop> loops) {
    brep.faces.push_back({std::move(surface), same_sense, std::move(loops)});
    return brep.faces.size() - 1;
  }
};

// The bore from the bed to the top: a round one as two halves split clear of the set screws,
// a cut one on its contour. Gives the loops it leaves in the bottom and top faces and where
// each screw's hole meets it.
struct Bore {
  Loop bottom, top;
  std::vector<Builder::Ends> ends;
};

Bore build_bore(Builder& b, const Layout& at) {
  Bore bore;
  const std::vector<ScrewPlace>& screws = at.screws;
  if (at.cut.kind == BoreCut::Kind::round) {
    const Seams seams = seams_between(screws);
    const Round bottom = b.round(at.bore, 0, seams);
    const Round top = b.round(at.bore, at.z.top, seams);
    const Halves halves = b.band(bottom, top, false);
    bore.bottom = Builder::counterclockwise(bottom);
    bore.top = Builder::counterclockwise(top);
    for (const ScrewPlace& screw : screws) {
      bore.ends.push_back(b.on_cylinder(at, screw, at.bore));
      b.pierce(on_first_half(seams, screw) ? halves.east : halves.west, bore.ends.back(), false);
    }
    return bore;
  }
  // Walked clockwise, so that the material lies on the left: the circle's arc first, then the
  // cut's sides back to front (the floor or flat is the keyway's second side, the flat's only).
  const drawing::Contour contour = reversed_contour(bore_contour(at.cut));
  const OutlineRing bottom = b.outline(contour, 0);
  const OutlineRing top = b.outline(contour, at.z.top);
  const size_t arc = b.walls(contour, bottom, top);
  const size_t line = arc + (at.cut.kind == BoreCut::Kind::keyway ? 2 : 1);
  bore.bottom = reversed(Builder::counterclockwise(bottom));
  bore.top = reversed(Builder::counterclockwise(top));
  for (const ScrewPlace& screw : screws) {
    bore.ends.push_back(screw.over_cut ? b.on_plane(at, screw, at.cut.line)
                                       : b.on_cylinder(at, screw, at.bore));
    b.pierce(screw.over_cut ? line : arc, bore.ends.back(), false);
  }
  return bore;
}

// Each screw's hole from the bore out through the hub, through its nut's pocket where it has
// one (a box open to the top face, whose opening goes into `top_holes`).
void build_holes(Builder& b, const Layout& at, const Halves& hub, const Seams& seams,
                 const Bore& bore, std::vector<Loop>& top_holes) {
  for (size_t i = 0; i < at.screws.size(); ++i) {
    const ScrewPlace& screw = at.screws[i];
    const Builder::Ends outside = b.on_cylinder(at, screw, at.hub);
    b.pierce(on_first_half(seams, screw) ? hub.east : hub.west, outside, true);
    if (!screw.nut) {
      b.hole_between(at, screw, outside, bore.ends[i]);
      continue;
    }
    const drawing::Contour pocket = pocket_contour(screw);
    const OutlineRing floor = b.outline(pocket, screw.nut->floor_z);
    const OutlineRing opening = b.outline(pocket, at.z.top);
    const size_t inner_face = b.walls(pocket, floor, opening);
    b.flat(screw.nut->floor_z, true, reversed(Builder::counterclockwise(floor)), {});
    top_holes.push_back(reversed(Builder::counterclockwise(opening)));
    const Builder::Ends inner = b.on_plane(at, screw, screw.nut->inner);
    const Builder::Ends outer = b.on_plane(at, screw, screw.nut->outer);
    b.pierce(inner_face, inner, true);
    b.pierce(inner_face + 2, outer, false);
    b.hole_between(at, screw, inner, bore.ends[i]);
    b.hole_between(at, screw, outside, outer);
  }
}

Brep build(const SolidPlan& s, const Layout& at, const drawing::Contour& outline) {
  Builder b;
  const Bore bore = build_bore(b, at);

  const OutlineRing body_bottom = b.outline(outline, at.z.body_bottom);
  const OutlineRing body_top = b.outline(outline, at.z.body_top);
  b.walls(outline, body_bottom, body_top);
  if (s.flanges.count > 0) {
    const Round rim_bottom = b.round(at.flange, 0);
    const Round rim_top = b.round(at.flange, at.z.body_bottom);
    b.flat(0, false, Builder::counterclockwise(rim_bottom), {bore.bottom});
    b.band(rim_bottom, rim_top, true);
    b.flat(at.z.body_bottom, true, Builder::counterclockwise(rim_top),
           {Builder::counterclockwise(body_bottom)});
  } else {
    b.flat(0, false, Builder::counterclockwise(body_bottom), {bore.bottom});
  }

  // What the hub or the top face stands on: the outline at the body's top, or the second
  // flange's rim.
  Loop below = Builder::counterclockwise(body_top);
  double below_z = at.z.body_top;
  if (at.second_flange) {
    const Round foot = b.round(at.flange_foot, at.z.body_top);
    const Round rim_bottom = b.round(at.flange, at.z.body_top + at.flange - at.flange_foot);
    const Round rim_top = b.round(at.flange, at.z.flange_top);
    b.flat(at.z.body_top, true, below, {Builder::counterclockwise(foot)});
    b.band(foot, rim_bottom, true);
    b.band(rim_bottom, rim_top, true);
    below = Builder::counterclockwise(rim_top);
    below_z = at.z.flange_top;
  }
  if (!s.hub) {
    b.flat(below_z, true, below, {bore.top});
    return std::move(b.brep);
  }
  const Seams seams = seams_between(at.screws);
  const bool flared = at.hub_cylinder > at.hub_bottom;
  const Round foot = b.round(flared ? at.flange_foot : at.hub, at.hub_bottom, seams);
  b.flat(below_z, true, below, {Builder::counterclockwise(foot)});
  Round lower = foot;
  if (flared) {
    lower = b.round(at.hub, at.hub_cylinder, seams);
    b.band(foot, lower, true);
  }
  const Round hub_top = b.round(at.hub, at.z.top, seams);
  const Halves hub = b.band(lower, hub_top, true);
  std::vector<Loop> top_holes{bore.top};
  build_holes(b, at, hub, seams, bore, top_holes);
  b.flat(at.z.top, true, Builder::counterclockwise(hub_top), top_holes);
  return std::move(b.brep);
}

}  // namespace

BrepResult build_brep(const SolidPlan& plan) {
  BrepResult result;
  LaidOut laid_out;
  if (auto refusal = lay_out_solid(plan, laid_out)) {
    result.refusal = std::move(*refusal);
    return result;
  }
  result.brep = build(plan, laid_out.at, laid_out.outline);
  result.heights = laid_out.at.z;
  return result;
}

}  // namespace tandrel::solid
