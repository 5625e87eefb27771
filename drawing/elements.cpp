#include "drawing/elements.h"

#include <cmath>
#include <numbers>

#include "drawing/turns.h"

namespace tandrel::drawing {

Point start_of(const Element& element) {
  return std::visit([](const auto& e) { return e.start; }, element);
}

Point end_of(const Element& element) {
  return std::visit([](const auto& e) { return e.end; }, element);
}

Arc make_arc(Point center, double radius, Point start, Point end, bool counterclockwise) {
  const double start_angle = std::atan2(start.y - center.y, start.x - center.x);
  const double end_angle = std::atan2(end.y - center.y, end.x - center.x);
  double sweep = end_angle - start_angle;
  constexpr double turn = 2 * std::numbers::pi;
  if (counterclockwise && sweep <= 0) sweep += turn;
  if (!counterclockwise && sweep >= 0) sweep -= turn;
  return Arc{center, radius, start, end, start_angle, sweep};
}

Point rotated(Point p, double cos_a, double sin_a) {
  return {p.x * cos_a - p.y * sin_a, p.x * sin_a + p.y * cos_a};
}

double distance(Point a, Point b) {
  return length_of(a.x - b.x, a.y - b.y);
}

}  // namespace tandrel::drawing
