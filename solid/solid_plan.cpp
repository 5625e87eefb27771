#include "solid/solid_plan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/kerf.h"
#include "drawing/number_text.h"
#include "solid/limits.h"
#include "solid/screw_layout.h"

namespace tandrel::solid {
namespace {

using drawing::number_text;
using drawing::Point;

constexpr double two_pi = 2 * std::numbers::pi;
// Between the set-screw hole and the ends of the hub's cylinder (mm).
constexpr double hole_margin = 0.5;
// The thinnest set screw there is: M3.
constexpr int smallest_set_screw = 3;

// The user's own values go into messages as given (number_text); what is worked out from them
// as results are printed (places_text and its kin, solid/limits.h).

bool is_length(double x) {
  return x >= 0 && within_largest(x);
}

std::optional<Message> check_numbers(const SolidPlan& s) {
  if (!is_length(s.face_width) || s.face_width == 0) return MessageId::face_not_length;
  if (!is_length(s.bore) || s.bore == 0) return MessageId::bore_not_length_above_zero;
  if (!(std::fabs(s.fit) <= largest_fit)) return MessageId::fit_not_within_limit;
  if (!(s.tolerance >= finest_tolerance && s.tolerance <= coarsest_tolerance)) {
    return Message{MessageId::tolerance_outside_mm,
                   {number_text(finest_tolerance), number_text(coarsest_tolerance)}};
  }
  if (s.flanges.count < 0 || s.flanges.count > 2) return MessageId::flanges_zero_to_two;
  if (s.flanges.count > 0 && (!is_length(s.flanges.diameter) || !is_length(s.flanges.thickness) ||
                              s.flanges.thickness == 0)) {
    return MessageId::flange_not_length;
  }
  if (s.hub && (!is_length(s.hub->diameter) || !is_length(s.hub->length) || s.hub->length == 0)) {
    return MessageId::hub_not_length;
  }
  if (!is_length(s.set_screw_hole)) return MessageId::hole_not_length;
  if (s.set_screw_hole > 0 && !s.hub) return MessageId::set_screw_needs_hub;
  return std::nullopt;
}

std::optional<Refusal> check_fit(const SolidPlan& s) {
  const auto& d = s.dimensions;
  if (!(s.fit < 2 * d.tip_radius)) {
    return Refusal{
        {MessageId::fit_closes_tip_roundings, {number_text(s.fit), number_text(d.tip_radius)}},
        fit_remedy(d),
        Input::fit};
  }
  if (!(s.fit > -2 * d.floor_radius)) {
    return Refusal{
        {MessageId::fit_closes_floor_roundings, {number_text(s.fit), number_text(d.floor_radius)}},
        fit_remedy(d),
        Input::fit};
  }
  if (!(s.bore + s.fit > 0)) {
    return Refusal{{MessageId::fit_closes_bore, {number_text(s.fit), number_text(s.bore)}},
                   MessageId::give_larger_bore_only,
                   Input::fit};
  }
  if (s.set_screw_hole > 0 && !(s.set_screw_hole + s.fit > 0)) {
    return Refusal{
        {MessageId::fit_closes_set_screw_hole, {number_text(s.fit), number_text(s.set_screw_hole)}},
        {},
        Input::fit};
  }
  return std::nullopt;
}

// The straight hub the set-screw hole needs: the teardrop with a margin at either end.
double hole_needs(const Layout& at) {
  return at.hole * (1 + std::numbers::sqrt2) + 2 * hole_margin;
}

// The shortest hub that leaves a straight hub beyond its flare, as long as the set-screw hole
// needs.
double shortest_hub(const SolidPlan& s, const Layout& at) {
  const double flare = at.hub_cylinder - at.hub_bottom;
  return s.set_screw_hole > 0 ? up_to_places(flare + hole_needs(at)) : places_above(flare);
}

// The widest hub the rest of the solid allows: with its flare (from the body, or a second
// flange's foot) short enough to leave the straight hub the set-screw hole needs; and no wider
// than the largest solid.
double widest_hub(const SolidPlan& s, const Layout& at) {
  double widest = largest_solid;
  if (s.hub) {
    const double straight = s.set_screw_hole > 0 ? hole_needs(at) : 0;
    widest = std::min(widest, places_below(2 * (at.flange_foot + s.hub->length - straight)));
  }
  return widest;
}

// The wall under the set screw is thinner than the thread: the bores, hubs and set screws that
// leave it one.
Message set_screw_wall_remedy(const SolidPlan& s, const Layout& at) {
  const double thread = s.set_screw_thread, hub = s.hub->diameter;
  const double key = 2 * s.key_depth;  // a keyway under the screw takes its depth off the wall
  std::vector<Message> remedies;
  // The bore stays inside the root circle and wider than the hole (see check_layout, check_hub).
  const double largest_bore =
      std::min(down_to_places(hub - 2 * thread - key), places_below(2 * at.flange_foot - s.fit));
  if (largest_bore > 2 * at.hole - s.fit + 0.02 + decimal_slack) {
    remedies.push_back({MessageId::a_bore_up_to, {places_text(largest_bore)}});
  }
  // A wider hub helps only where the hole fits the bore (see check_hub).
  const double smallest_hub = up_to_places(s.bore + 2 * thread + key);
  if (smallest_hub <= widest_hub(s, at) && at.hole < at.bore - 0.01) {
    remedies.push_back({MessageId::a_hub_of_or_more, {places_text(smallest_hub)}});
  }
  // A thinner thread's tap drill is smaller still, so the bore stays wider than its hole.
  for (int thinner = s.set_screw_thread - 1; thinner >= smallest_set_screw; --thinner) {
    if (thinner <= (hub - s.bore - key) / 2 + decimal_slack) {
      remedies.push_back({MessageId::a_set_screw_of, {std::to_string(thinner)}});
      break;
    }
  }
  if (remedies.empty()) return {MessageId::give_what, {}, {MessageId::no_set_screw}};
  Message listed = remedies.front();
  for (std::size_t i = 1; i < remedies.size(); ++i) {
    listed = {MessageId::listed_with, {}, {std::move(listed), remedies[i]}};
  }
  const bool last_a_screw = remedies.back().id == MessageId::a_set_screw_of;
  return {MessageId::give_what,
          {},
          {{last_a_screw ? MessageId::or_none : MessageId::or_no_set_screw, {}, {listed}}}};
}

std::optional<Refusal> check_hub(const SolidPlan& s, const Layout& at) {
  const double bore = s.bore, hub = s.hub->diameter;
  if (!(hub > bore)) {
    return Refusal{{MessageId::hub_narrower_than_bore, {number_text(hub), number_text(bore)}},
                   MessageId::give_wider_hub_or_smaller_bore,
                   Input::hub};
  }
  if (!(at.hub_cylinder < at.z.top)) {
    const double widest = widest_hub(s, at);
    const std::string shortest = places_text(shortest_hub(s, at));
    return Refusal{{MessageId::hub_no_longer_than_flare,
                    {number_text(s.hub->length), places_text(at.hub_cylinder - at.hub_bottom)}},
                   widest > bore ? Message{MessageId::give_hub_long_or_narrower,
                                           {shortest, places_text(widest)}}
                                 : Message{MessageId::give_hub_long_or_more, {shortest}},
                   Input::hub};
  }
  if (s.set_screw_hole == 0) return std::nullopt;
  const double wall = (hub - bore) / 2 - s.key_depth;
  if (wall < s.set_screw_thread - decimal_slack) {
    return Refusal{{MessageId::wall_under_set_screw,
                    {number_text(bore), places_text(wall), std::to_string(s.set_screw_thread),
                     number_text(s.set_screw_thread)}},
                   set_screw_wall_remedy(s, at),
                   Input::bore};
  }
  if (!(at.hole < at.bore - 0.01)) {
    return Refusal{
        {MessageId::hole_as_wide_as_bore, {places_text(2 * at.hole), places_text(2 * at.bore)}},
        {MessageId::give_bore_or_smaller_screw,
         {places_text(places_above(2 * at.hole - s.fit + 0.02))}},
        Input::set_screw};
  }
  const double needed = hole_needs(at);
  if (at.z.top - at.hub_cylinder < needed - decimal_slack) {
    return Refusal{{MessageId::hub_too_short_for_hole,
                    {number_text(s.hub->length), places_text(up_to_places(needed))}},
                   {MessageId::give_hub_long_or_more,
                    {places_text(up_to_places(needed + at.hub_cylinder - at.hub_bottom))}},
                   Input::hub};
  }
  return std::nullopt;
}

// The heights and radii, worked out from the plan alone.
Layout place(const SolidPlan& s) {
  const auto& d = s.dimensions;
  Layout at;
  at.outside = d.outside_diameter / 2 - s.fit / 2;
  at.root = d.root_diameter / 2 - s.fit / 2;
  at.flange_foot = at.root - d.floor_radius;
  at.bore = (s.bore + s.fit) / 2;
  at.hole = (s.set_screw_hole + s.fit) / 2;
  at.flange = s.flanges.diameter / 2;
  at.z.body_bottom = s.flanges.count > 0 ? s.flanges.thickness : 0;
  at.z.body_top = at.z.body_bottom + s.face_width;
  at.z.flange_top = at.z.body_top;
  at.hub = s.hub ? s.hub->diameter / 2 : 0;
  at.second_flange = s.flanges.count == 2 && !(s.hub && at.hub >= at.flange);
  if (at.second_flange) {
    at.z.flange_top += at.flange - at.flange_foot + s.flanges.thickness;
  }
  at.z.top = at.z.flange_top;
  at.hub_bottom = at.z.flange_top;
  if (!s.hub) return at;
  const bool flared = !at.second_flange && at.hub > at.flange_foot;
  at.hub_cylinder = at.hub_bottom + (flared ? at.hub - at.flange_foot : 0);
  at.z.top = at.hub_bottom + s.hub->length;
  // The hole centred on the straight hub, the teardrop's apex counted in.
  at.z.set_screw_z = (at.hub_cylinder + at.z.top) / 2 - at.hole * (std::numbers::sqrt2 - 1) / 2;
  return at;
}

double across(const SolidPlan& s, const Layout& at) {
  const double flange = s.flanges.count > 0 ? at.flange : 0;
  return 2 * std::max({at.outside, flange, s.hub ? at.hub : 0});
}

// Why the parts do not fit together, if they do not.
std::optional<Refusal> check_layout(const SolidPlan& s, const Layout& at) {
  const auto& d = s.dimensions;
  if (!(at.bore < at.flange_foot)) {
    return Refusal{
        {MessageId::bore_leaves_no_material, {number_text(s.bore), number_text(d.root_diameter)}},
        {MessageId::give_bore_up_to, {places_text(places_below(2 * at.flange_foot - s.fit))}},
        Input::bore};
  }
  if (s.flanges.count > 0 && !(at.flange > at.outside + d.tip_radius)) {
    return Refusal{{MessageId::flange_not_above_teeth,
                    {places_text(s.flanges.diameter), number_text(d.outside_diameter)}},
                   {},
                   Input::flanges};
  }
  // The last word on size, whoever made the plan: no mesh beyond the limit is ever built.
  if (!(within_largest(across(s, at)) && within_largest(at.z.top))) {
    return Refusal{
        {MessageId::solid_too_large,
         {places_text(across(s, at)), places_text(at.z.top), number_text(largest_solid)}},
        {},
        Input::size};
  }
  if (!s.hub) return std::nullopt;
  return check_hub(s, at);
}

// The contour's points: every arc divided into equal chords within the tolerance.
std::vector<Point> faceted(const drawing::Contour& contour, double tolerance) {
  std::vector<Point> points;
  for (const drawing::Element& element : contour) {
    if (const auto* arc = std::get_if<drawing::Arc>(&element)) {
      const double steps = std::ceil(std::fabs(arc->sweep) / facet_step(tolerance, arc->radius));
      const int n = std::max(1, static_cast<int>(steps));
      points.push_back(arc->start);
      for (int k = 1; k < n; ++k) {
        const double a = arc->start_angle + arc->sweep * k / n;
        points.push_back(
            {arc->center.x + arc->radius * std::cos(a), arc->center.y + arc->radius * std::sin(a)});
      }
    } else {
      points.push_back(std::get<drawing::Segment>(element).start);
    }
  }
  return points;
}

// Each ray from the axis crosses the outline once: the angle grows from point to point and
// goes round once.
bool star_shaped(const std::vector<Point>& points) {
  double turn = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Point a = points[i], b = points[(i + 1) % points.size()];
    const double step = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    if (!(step > 0)) return false;
    turn += step;
  }
  return std::fabs(turn - two_pi) < 1e-6;
}

}  // namespace

double facet_step(double tolerance, double radius) {
  return 2 * std::acos(std::max(-1.0, 1 - tolerance / radius));
}

Message fit_remedy(const drawing::PulleyDimensions& d) {
  return {MessageId::give_fit_from,
          {places_text(places_above(-2 * d.floor_radius)),
           places_text(places_below(2 * d.tip_radius))}};
}

SolidExtent solid_extent(const SolidPlan& plan) {
  const Layout at = place(plan);
  return {at.z, across(plan, at), at.hub_bottom, widest_hub(plan, at), shortest_hub(plan, at)};
}

std::optional<Refusal> lay_out_solid(const SolidPlan& plan, LaidOut& laid_out) {
  if (auto problem = check_numbers(plan)) return Refusal{std::move(*problem), {}};
  drawing::OutlineResult outline = drawing::construct_outline(plan.dimensions);
  if (!outline.outline) return Refusal{std::move(outline.refusal), {}, Input::teeth};
  if (auto refusal = check_fit(plan)) return refusal;
  laid_out.at = place(plan);
  if (auto refusal = check_layout(plan, laid_out.at)) return refusal;
  if (auto refusal = lay_out_screws(plan, laid_out.at)) return refusal;
  const drawing::Contour& exact = outline.outline->contour;
  laid_out.outline = plan.fit != 0 ? drawing::offset_contour(exact, -plan.fit / 2) : exact;
  laid_out.points = faceted(laid_out.outline, plan.tolerance);
  if (!star_shaped(laid_out.points)) {
    return Refusal{MessageId::grooves_lean_past_axis, MessageId::give_more_teeth, Input::teeth};
  }
  return std::nullopt;
}

}  // namespace tandrel::solid
