// The plain elements a drawing is made of: millimetres, centre of the pulley at the origin, +Y up.
#pragma once

#include <optional>
#include <variant>
#include <vector>

namespace tandrel::drawing {

struct Point {
  double x = 0;
  double y = 0;
};

struct Segment {
  Point start;
  Point end;
};

// An arc from `start` to `end` around `center`. The angles are those of start and end seen from
// the centre (radians, from +X towards +Y); `sweep` is the signed turn from start to end,
// positive counterclockwise, never more than a full turn.
struct Arc {
  Point center;
  double radius = 0;
  Point start;
  Point end;
  double start_angle = 0;
  double sweep = 0;
  bool counterclockwise() const { return sweep > 0; }
};

struct Circle {
  Point center;
  double radius = 0;
};

using Element = std::variant<Segment, Arc>;

// A closed chain: each element starts where the one before it ends, the last ends where the
// first starts.
using Contour = std::vector<Element>;

Point start_of(const Element& element);
Point end_of(const Element& element);

// The arc around `center` from `start` to `end`, turning the given way.
Arc make_arc(Point center, double radius, Point start, Point end, bool counterclockwise);

Point rotated(Point p, double cos_a, double sin_a);
double distance(Point a, Point b);

}  // namespace tandrel::drawing
