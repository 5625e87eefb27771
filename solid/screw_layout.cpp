#include "solid/screw_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "drawing/number_text.h"
#include "solid/limits.h"
#include "solid/printed_pulley.h"
#include "standards/hex_nuts.h"
#include "standards/parallel_keys.h"

namespace tandrel::solid {
namespace {

using drawing::number_text;

constexpr double two_pi = 2 * std::numbers::pi;
// What a hole keeps beside the keyway's or flat's edges (mm), and holes and pockets between
// one another round the axis (radians): room for the mesh's columns and a printable sliver.
constexpr double edge_margin = 0.01;
constexpr double angle_margin = 0.02;
// The least wall a nut pocket keeps for the mesh to stand on (mm).
constexpr double least_pocket_wall = 0.05;

double angle_of(const drawing::SetScrewDirection& d) {
  return two_pi * static_cast<double>(d.numerator) / static_cast<double>(d.denominator);
}

// The angle between two directions round the axis, the shorter way.
double between(double a, double b) {
  const double d = std::fabs(std::remainder(a - b, two_pi));
  return d;
}

// How far round the axis a screw's hole (or the cut it stands over) reaches on the bore.
double half_angle_on_bore(const Layout& at, const ScrewPlace& screw) {
  const BoreCut& cut = at.cut;
  if (screw.over_cut) return std::atan2(cut.half_width, cut.corner);
  return std::asin(std::min(1.0, (at.hole + edge_margin) / cut.radius));
}

// What to give instead of a hole over the cut that is not narrower than it: a thinner screw
// whose hole is, else a keyed bore whose keyway is wide enough, or a flat deep enough.
Message narrower_cut_remedy(const SolidPlan& s, const Layout& at) {
  const BoreCut& cut = at.cut;
  for (const SetScrewSize& size : set_screw_sizes()) {
    if (size.thread < s.set_screw_thread &&
        (size.tap_drill + s.fit) / 2 + edge_margin < cut.half_width) {
      return {MessageId::give_thinner_set_screw, {std::to_string(size.thread)}};
    }
  }
  if (cut.kind == BoreCut::Kind::keyway) {
    for (const standards::ParallelKey& key : standards::parallel_keys()) {
      if ((key.b + s.fit) / 2 > at.hole + edge_margin + decimal_slack && key.up_to > s.bore) {
        const double bore = std::max(places_above(key.over), s.bore);
        return {MessageId::give_keyed_bore_at_least, {places_text(bore)}};
      }
    }
    return MessageId::choose_other_teeth;
  }
  const double r = cut.radius, reach = at.hole + edge_margin;
  const double line = drawing::square_root(std::max(0.0, (r - reach) * (r + reach)));
  return {MessageId::give_flat_at_most, {places_text(places_below(line + s.bore / 2 - s.fit / 2))}};
}

std::optional<Refusal> check_cut(const SolidPlan& s, const Layout& at) {
  const BoreCut& cut = at.cut;
  if (cut.kind == BoreCut::Kind::flat && !(cut.line > edge_margin)) {
    return Refusal{{MessageId::flat_past_axis_after_fit, {number_text(s.fit), number_text(s.flat)}},
                   {MessageId::give_fit_at_least,
                    {places_text(places_above(2 * (s.bore / 2 - s.flat + edge_margin)))}},
                   Input::fit};
  }
  if (s.hub && !(at.hub > farthest(cut) + edge_margin)) {
    return Refusal{
        {MessageId::hub_narrower_than_bore, {number_text(s.hub->diameter), number_text(s.bore)}},
        {MessageId::give_hub_at_least,
         {places_text(up_to_places(2 * (farthest(cut) + edge_margin) - s.fit + 0.01))}},
        Input::hub};
  }
  return std::nullopt;
}

// Neighbouring screws round the axis, each pair once (none for a single screw).
template <typename Check>
std::optional<Refusal> each_pair(const std::vector<ScrewPlace>& screws,
                                 const std::vector<double>& angles, Check check) {
  if (screws.size() < 2) return std::nullopt;
  std::vector<size_t> order(screws.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return angles[a] < angles[b]; });
  for (size_t i = 0; i < order.size(); ++i) {
    const size_t a = order[i], b = order[(i + 1) % order.size()];
    if (auto refusal = check(a, b, between(angles[a], angles[b]))) return refusal;
    if (order.size() == 2) break;
  }
  return std::nullopt;
}

std::optional<Refusal> place_nuts(const SolidPlan& s, Layout& at,
                                  const std::vector<double>& angles) {
  const standards::HexNut nut = *standards::hex_nut(s.set_screw_thread);
  const std::string thread = std::to_string(s.set_screw_thread);
  const double teardrop = at.hole * (std::numbers::sqrt2 - 1);
  if (at.z.top - at.hub_cylinder < nut.across_corners + teardrop - decimal_slack) {
    return Refusal{{MessageId::nut_below_straight_hub,
                    {thread, places_text(up_to_places(nut.across_corners + teardrop))}},
                   {MessageId::give_hub_long_or_more,
                    {places_text(up_to_places(nut.across_corners + teardrop + at.hub_cylinder -
                                              at.hub_bottom))}},
                   Input::hub};
  }
  for (ScrewPlace& screw : at.screws) {
    NutPocketPlace place;
    place.thread = s.set_screw_thread;
    place.bore_reach = screw.reach;
    place.hub_diameter = s.hub->diameter;
    place.hub_bottom = at.hub_cylinder;
    place.hub_top = at.z.top;
    place.screw_z = at.z.set_screw_z;
    place.min_wall = std::max(s.min_wall, 2 * least_pocket_wall);
    const NutPocket pocket = placed_nut_pocket(nut, place);
    if (!(pocket.wall > least_pocket_wall)) {
      return Refusal{
          {MessageId::nut_does_not_fit,
           {thread, places_text(pocket.width), places_text(pocket.thickness)}},
          {MessageId::give_hub_at_least, {places_text(up_to_places(pocket.hub_for_min_wall))}},
          Input::hub};
    }
    screw.nut = pocket;
  }
  return each_pair(
      at.screws, angles, [&](size_t a, size_t b, double apart) -> std::optional<Refusal> {
        const auto spread = [&](const NutPocket& p) { return std::atan2(p.width / 2, p.inner); };
        if (spread(*at.screws[a].nut) + spread(*at.screws[b].nut) + angle_margin < apart) {
          return std::nullopt;
        }
        // The hub that moves both pockets out until they are apart: the inner face a from the axis
        // is a + hypot(a + t, w/2) - reach from the hub's outside (solid/nut_pocket.cpp).
        double hub = 0;
        for (const size_t i : {a, b}) {
          const NutPocket& p = *at.screws[i].nut;
          const double inner = p.width / 2 / std::tan((apart - angle_margin) / 2);
          const double k = inner + std::hypot(inner + p.thickness, p.width / 2);
          hub = std::max(hub, 2 * (k - at.screws[i].reach));
        }
        return Refusal{{MessageId::nut_pockets_meet, {std::to_string(at.screws.size()), thread}},
                       {MessageId::give_hub_at_least, {places_text(up_to_places(hub + 0.01))}},
                       Input::hub};
      });
}

}  // namespace

std::optional<Refusal> lay_out_screws(const SolidPlan& s, Layout& at) {
  at.cut = printed_bore(s.bore, s.key_width, s.key_depth, s.flat, s.fit);
  at.screws.clear();
  if (auto refusal = check_cut(s, at)) return refusal;
  if (s.set_screw_hole == 0) return std::nullopt;
  const bool cut = at.cut.kind != BoreCut::Kind::round;
  const auto directions = drawing::set_screw_directions(s.set_screws, cut);
  if (!directions)
    return Refusal{directions.refusal().reason, directions.refusal().remedy, Input::set_screw};
  std::vector<double> angles;
  for (const drawing::SetScrewDirection& d : *directions) {
    ScrewPlace screw;
    screw.direction = d;
    screw.over_cut = cut && at.screws.empty();
    screw.reach = screw.over_cut ? at.cut.line : at.cut.radius;
    at.screws.push_back(screw);
    angles.push_back(angle_of(d));
  }
  if (cut && !(at.hole + edge_margin < at.cut.half_width)) {
    const std::string width = places_text(2 * at.cut.half_width);
    return Refusal{{at.cut.kind == BoreCut::Kind::keyway ? MessageId::hole_wider_than_keyway
                                                         : MessageId::hole_wider_than_flat,
                    {places_text(2 * at.hole), width}},
                   narrower_cut_remedy(s, at),
                   Input::set_screw};
  }
  auto meet =
      each_pair(at.screws, angles, [&](size_t a, size_t b, double apart) -> std::optional<Refusal> {
        if (half_angle_on_bore(at, at.screws[a]) + half_angle_on_bore(at, at.screws[b]) +
                angle_margin <
            apart) {
          return std::nullopt;
        }
        return Refusal{{MessageId::holes_meet,
                        {std::to_string(s.set_screws), places_text(2 * at.hole),
                         places_text(2 * at.cut.radius)}},
                       {MessageId::give_set_screws_up_to, {std::to_string(s.set_screws - 1)}},
                       Input::set_screw};
      });
  if (meet) return meet;
  if (s.nuts) return place_nuts(s, at, angles);
  return std::nullopt;
}

}  // namespace tandrel::solid
