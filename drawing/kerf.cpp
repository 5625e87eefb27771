#include "drawing/kerf.h"

#include "drawing/turns.h"

namespace tandrel::drawing {
namespace {

Point moved_from_center(Point p, Point center, double radius, double new_radius) {
  const double k = new_radius / radius;
  return {center.x + (p.x - center.x) * k, center.y + (p.y - center.y) * k};
}

Element offset(const Segment& s, double distance) {
  const double length = length_of(s.end.x - s.start.x, s.end.y - s.start.y);
  // The right-hand normal of the direction of travel.
  const Point normal{(s.end.y - s.start.y) / length, -(s.end.x - s.start.x) / length};
  const auto move = [&](Point p) {
    return Point{p.x + distance * normal.x, p.y + distance * normal.y};
  };
  return Segment{move(s.start), move(s.end)};
}

Element offset(const Arc& a, double distance) {
  Arc moved = a;
  moved.radius = a.counterclockwise() ? a.radius + distance : a.radius - distance;
  moved.start = moved_from_center(a.start, a.center, a.radius, moved.radius);
  moved.end = moved_from_center(a.end, a.center, a.radius, moved.radius);
  return moved;
}

void set_start(Element& element, Point p) {
  std::visit([&](auto& e) { e.start = p; }, element);
}

}  // namespace

Contour offset_contour(const Contour& contour, double distance) {
  Contour moved;
  moved.reserve(contour.size());
  for (const Element& element : contour) {
    moved.push_back(std::visit([&](const auto& e) { return offset(e, distance); }, element));
  }
  // Neighbours meet up to rounding; make the chain close exactly.
  for (size_t i = 1; i < moved.size(); ++i) set_start(moved[i], end_of(moved[i - 1]));
  if (!moved.empty()) set_start(moved.front(), end_of(moved.back()));
  return moved;
}

}  // namespace tandrel::drawing
