#include "drawing/svg_path.h"

#include <cmath>
#include <numbers>

#include "drawing/number_text.h"

namespace tandrel::drawing {
namespace {

void append_point(std::string& out, Point p) {
  append_number(out, p.x);
  out.push_back(' ');
  append_number(out, p.y);
}

void append_arc_to(std::string& out, double radius, bool large, bool counterclockwise, Point end,
                   const Placement& placement) {
  // SVG's sweep flag 1 turns from +X towards +Y of the coordinates the path is written in: the
  // model's counterclockwise, unless Y is flipped here.
  const bool sweep = counterclockwise != placement.flip_y;
  out.append(" A ");
  append_number(out, radius * placement.scale);
  out.push_back(' ');
  append_number(out, radius * placement.scale);
  out.append(large ? " 0 1 " : " 0 0 ");
  out.append(sweep ? "1 " : "0 ");
  append_point(out, placed(end, placement));
}

}  // namespace

Point placed(Point p, const Placement& placement) {
  const double c = placement.rotation == 0 ? 1 : std::cos(placement.rotation);
  const double s = placement.rotation == 0 ? 0 : std::sin(placement.rotation);
  Point q = rotated(p, c, s);
  if (placement.flip_y) q.y = -q.y;
  return {placement.offset.x + placement.scale * q.x, placement.offset.y + placement.scale * q.y};
}

void append_path_data(std::string& out, const Contour& contour, const Placement& placement) {
  if (contour.empty()) return;
  append_chain_data(out, contour, placement);
  out.append(" Z");
}

void append_chain_data(std::string& out, const Contour& contour, const Placement& placement) {
  if (contour.empty()) return;
  out.append("M ");
  append_point(out, placed(start_of(contour.front()), placement));
  for (const Element& element : contour) {
    if (const Arc* arc = std::get_if<Arc>(&element)) {
      append_arc_to(out, arc->radius, std::abs(arc->sweep) > std::numbers::pi,
                    arc->counterclockwise(), arc->end, placement);
    } else {
      out.append(" L ");
      append_point(out, placed(std::get<Segment>(element).end, placement));
    }
  }
}

void append_circle_path(std::string& out, const Circle& circle, const Placement& placement) {
  const Point east{circle.center.x + circle.radius, circle.center.y};
  const Point west{circle.center.x - circle.radius, circle.center.y};
  out.append("M ");
  append_point(out, placed(east, placement));
  append_arc_to(out, circle.radius, false, true, west, placement);
  append_arc_to(out, circle.radius, false, true, east, placement);
  out.append(" Z");
}

}  // namespace tandrel::drawing
