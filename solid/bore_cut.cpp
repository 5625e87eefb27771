#include "solid/bore_cut.h"

#include <algorithm>
#include <cmath>

#include "drawing/turns.h"

namespace tandrel::solid {

using drawing::Point;

BoreCut printed_bore(double diameter, double key_width, double key_depth, double flat, double fit) {
  BoreCut bore;
  bore.radius = (diameter + fit) / 2;
  const double r = bore.radius;
  if (key_width > 0) {
    bore.kind = BoreCut::Kind::keyway;
    bore.half_width = (key_width + fit) / 2;
    bore.line = diameter / 2 + key_depth + fit / 2;
    const double w = bore.half_width;
    bore.corner = drawing::square_root(std::max(0.0, (r - w) * (r + w)));
  } else if (flat > 0) {
    bore.kind = BoreCut::Kind::flat;
    bore.line = flat - diameter / 2 + fit / 2;
    bore.corner = bore.line;
    const double y = bore.line;
    bore.half_width = drawing::square_root(std::max(0.0, (r - y) * (r + y)));
  }
  return bore;
}

double reach_along(const BoreCut& bore, double c, double s) {
  const double r = bore.radius;
  if (bore.kind == BoreCut::Kind::round || !(s > 0)) return r;
  if (bore.kind == BoreCut::Kind::flat) return bore.line / s < r ? bore.line / s : r;
  if (!(std::fabs(c) * r < bore.half_width)) return r;
  const double to_floor = bore.line / s;
  return std::fabs(c) * to_floor <= bore.half_width ? to_floor : bore.half_width / std::fabs(c);
}

double farthest(const BoreCut& bore) {
  if (bore.kind != BoreCut::Kind::keyway) return bore.radius;
  return drawing::length_of(bore.half_width, bore.line);
}

std::vector<Point> corners(const BoreCut& bore) {
  const double w = bore.half_width;
  switch (bore.kind) {
    case BoreCut::Kind::keyway:
      return {{w, bore.corner}, {w, bore.line}, {-w, bore.line}, {-w, bore.corner}};
    case BoreCut::Kind::flat:
      return {{w, bore.line}, {-w, bore.line}};
    case BoreCut::Kind::round:
      break;
  }
  return {};
}

drawing::Contour bore_contour(const BoreCut& bore) {
  const std::vector<Point> at = corners(bore);
  drawing::Contour contour;
  for (size_t i = 0; i + 1 < at.size(); ++i) contour.push_back(drawing::Segment{at[i], at[i + 1]});
  contour.push_back(drawing::make_arc({}, bore.radius, at.back(), at.front(), true));
  return contour;
}

}  // namespace tandrel::solid
