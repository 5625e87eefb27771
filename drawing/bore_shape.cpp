#include "drawing/bore_shape.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "drawing/number_text.h"
#include "drawing/turns.h"

namespace tandrel::drawing {
namespace {

bool is_length(double value) {
  return value > 0 && std::isfinite(value);
}

Refusal bore_refusal(Message reason, Message remedy) {
  return Refusal{std::move(reason), std::move(remedy), Input::bore};
}

// The closed contour of a circle of `radius` cut by the horizontal line through the two points
// (x, y) and (-x, y) on it: the line's segment between them (or the keyway's three sides from
// `top`) and the arc round the rest, counterclockwise.
Contour circle_cut_at(double radius, double x, double y, const Contour& top) {
  const Point right{x, y};
  const Point left{-x, y};
  Contour contour = top;
  if (contour.empty()) contour.push_back(Segment{right, left});
  contour.push_back(make_arc({}, radius, left, right, true));
  return contour;
}

// Whether a keyway's floor at bore/2 + t2 keeps `min_wall` to the root circle. Compared to a
// nanometre, so that a wall exactly at the minimum in decimals (df 30, bore 22: 1.2) passes.
bool keeps_wall(double root_diameter, double bore, double t2, double min_wall) {
  return root_diameter / 2 - (bore / 2 + t2) + 1e-9 >= min_wall;
}

// The largest bore, to 0.01 mm below, whose key's floor keeps `min_wall` to the root circle;
// 0 when there is none.
double largest_keyed_bore(double root_diameter, double min_wall) {
  double largest = 0;
  for (const standards::ParallelKey& key : standards::parallel_keys()) {
    const double limit = root_diameter - 2 * min_wall - 2 * key.t2;
    const double bore = std::floor(std::fmin(key.up_to, limit) * 100) / 100;
    const bool in_row = bore > key.over || bore == standards::smallest_keyed_shaft;
    if (in_row && keeps_wall(root_diameter, bore, key.t2, min_wall)) {
      largest = std::fmax(largest, bore);
    }
  }
  return largest;
}

}  // namespace

Answer<BoreShape> round_bore(double diameter) {
  if (!is_length(diameter)) {
    return bore_refusal(MessageId::bore_not_length, MessageId::give_more_than_zero_mm);
  }
  const double r = diameter / 2;
  BoreShape bore{diameter, std::nullopt, 0, r, {}};
  bore.contour = {make_arc({}, r, {r, 0}, {-r, 0}, true), make_arc({}, r, {-r, 0}, {r, 0}, true)};
  return bore;
}

Answer<BoreShape> keyed_bore(double diameter, double root_diameter, double min_wall) {
  if (!is_length(diameter)) {
    return bore_refusal(MessageId::bore_not_length, MessageId::give_more_than_zero_mm);
  }
  if (!is_length(root_diameter)) {
    return bore_refusal(MessageId::root_not_length, MessageId::give_more_than_zero_mm);
  }
  if (!(min_wall >= 0) || !std::isfinite(min_wall)) {
    return bore_refusal(MessageId::min_wall_not_length, MessageId::give_zero_or_more_mm);
  }
  const std::optional<standards::ParallelKey> key = standards::parallel_key(diameter);
  if (!key) {
    const bool small = diameter < standards::smallest_keyed_shaft;
    return bore_refusal({MessageId::no_key_for_bore, {number_text(diameter)}},
                        small ? Message{MessageId::smallest_keyed_bore,
                                        {number_text(standards::smallest_keyed_shaft)}}
                              : Message{MessageId::largest_keyed_bore,
                                        {number_text(standards::largest_keyed_shaft)}});
  }
  const double r = diameter / 2;
  const double floor = r + key->t2;
  if (!keeps_wall(root_diameter, diameter, key->t2, min_wall)) {
    const double wall = root_diameter / 2 - floor;
    const double largest = largest_keyed_bore(root_diameter, min_wall);
    const std::string d = number_text(diameter), b = number_text(key->b), h = number_text(key->h),
                      least = number_text(min_wall);
    return bore_refusal(
        wall > 0
            ? Message{MessageId::keyway_leaves_thin_wall, {d, b, h, rounded_text(wall, 3), least}}
            : Message{MessageId::keyway_reaches_root, {d, b, h, least}},
        largest > 0 ? Message{MessageId::give_keyed_bore_at_most, {number_text(largest)}}
                    : Message{MessageId::no_room_for_keyway});
  }
  const double w = key->b / 2;
  const double y = square_root((r - w) * (r + w));
  const Point right_floor{w, floor};
  const Point left_floor{-w, floor};
  const Contour sides{Segment{{w, y}, right_floor}, Segment{right_floor, left_floor},
                      Segment{left_floor, {-w, y}}};
  return BoreShape{diameter, key, 0, floor, circle_cut_at(r, w, y, sides)};
}

Answer<BoreShape> flat_bore(double diameter, double flat) {
  if (!is_length(diameter)) {
    return bore_refusal(MessageId::bore_not_length, MessageId::give_more_than_zero_mm);
  }
  if (!std::isfinite(flat)) {
    return bore_refusal(MessageId::flat_not_length, MessageId::give_more_than_zero_mm);
  }
  const std::vector<std::string> sizes{number_text(flat), number_text(diameter)};
  const Message range{MessageId::give_flat_between,
                      {number_text(diameter / 2), number_text(diameter)}};
  if (!(flat < diameter)) return bore_refusal({MessageId::flat_is_no_flat, sizes}, range);
  if (!(flat > diameter / 2)) return bore_refusal({MessageId::flat_past_axis, sizes}, range);
  const double r = diameter / 2;
  const double y = flat - r;
  const double x = square_root((r - y) * (r + y));
  return BoreShape{diameter, std::nullopt, flat, r, circle_cut_at(r, x, y, {})};
}

Answer<Contour> bore_cutter_path(const BoreShape& bore, double half_kerf) {
  if (half_kerf == 0) return bore.contour;
  const double r = bore.diameter / 2;
  const double inner = r - half_kerf;
  const double kerf = 2 * half_kerf;
  const double narrowest = bore.key ? bore.key->b : bore.flat > 0 ? bore.flat : bore.diameter;
  if (!(kerf < narrowest)) {
    return Refusal{
        {MessageId::narrowest_not_wider_than_kerf, {number_text(narrowest), number_text(kerf)}},
        {MessageId::give_kerf_below, {number_text(narrowest)}},
        Input::kerf};
  }
  if (bore.flat > 0) {
    const double y = bore.flat - r - half_kerf;
    return circle_cut_at(inner, square_root((inner - y) * (inner + y)), y, {});
  }
  if (!bore.key) {
    return Contour{make_arc({}, inner, {inner, 0}, {-inner, 0}, true),
                   make_arc({}, inner, {-inner, 0}, {inner, 0}, true)};
  }
  // The keyway's sides meet the circle at (±w, y): there the hole's edge turns the other way,
  // and the cutter rolls round that corner.
  const double w = bore.key->b / 2;
  const double y = square_root((r - w) * (r + w));
  const double floor = bore.reach - half_kerf;
  const double side = w - half_kerf;
  const double shrink = inner / r;
  const Point right_corner{w, y};
  const Point left_corner{-w, y};
  const Point right_on_circle{w * shrink, y * shrink};
  const Point left_on_circle{-w * shrink, y * shrink};
  const Point right_floor{side, floor};
  const Point left_floor{-side, floor};
  return Contour{make_arc(right_corner, half_kerf, right_on_circle, {side, y}, false),
                 Segment{{side, y}, right_floor},
                 Segment{right_floor, left_floor},
                 Segment{left_floor, {-side, y}},
                 make_arc(left_corner, half_kerf, {-side, y}, left_on_circle, false),
                 make_arc({}, inner, left_on_circle, right_on_circle, true)};
}

double wall_to_root(const BoreShape& bore, double root_diameter) {
  return root_diameter / 2 - bore.reach;
}

}  // namespace tandrel::drawing
