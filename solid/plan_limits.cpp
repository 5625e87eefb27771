#include "solid/plan_limits.h"

#include <algorithm>
#include <cmath>

#include "calc/window_numbers.h"
#include "drawing/number_text.h"
#include "solid/limits.h"

namespace tandrel::solid {
namespace {

using Kind = PlanResult::Kind;
using drawing::number_text;

// The user's own value, as given; one no text can give (infinite, NaN) said in words, never as
// "inf" or "1.#INF".
Message given(double x) {
  if (!std::isfinite(x)) return MessageId::no_finite_length;
  return {MessageId::length_mm, {number_text(x)}};
}

LimitRefusal beyond_limit(MessageId why, double value, Message remedy, Input concerns) {
  return {Kind::beyond_limit,
          {{why, {}, {given(value), given(largest_solid)}}, std::move(remedy), concerns}};
}

// The widest belt whose face (face_width_for) fits `room` mm, or 0 when none does.
double widest_belt(const Profile& profile, double room) {
  double belt = down_to_places(room - (face_width_for(profile, room) - room));
  // The margin of a narrower belt's nearest published width may differ: a few steps down.
  for (int step = 0; step < 100 && belt > 0; ++step) {
    if (face_width_for(profile, belt) <= room + decimal_slack) return belt;
    belt = down_to_places(belt - 0.01);
  }
  return 0;
}

// The widest bore the root circle and the hub around it allow (see build_solid).
double widest_bore(const Profile& profile, const PulleyOptions& options, const SolidPlan& plan) {
  const auto& d = plan.dimensions;
  double widest = d.root_diameter - 2 * d.floor_radius - 2 * plan.fit;
  if (plan.hub && options.hub_size) {
    widest = std::min(widest, plan.hub->diameter - 2 * plan.set_screw_thread);
  } else if (plan.hub && plan.flanges.count == 2) {
    widest = std::min(widest, plan.flanges.diameter - 2 * profile.hub.wall);
  }
  return places_below(widest);
}

// Across the flanges, or the body without them, for `count` teeth; what a hub adds is within
// the hub's own limit.
double body_across(const Profile& profile, int count, const PulleyOptions& options) {
  std::string box;
  const auto numbers = window_numbers(profile.name, std::to_string(count), box);
  if (!numbers) return 0;
  return options.flanges > 0 ? numbers->outside_diameter + 2 * profile.flange.height
                             : numbers->outside_diameter - options.fit;
}

// A hub as long as the room above what it stands on (or, for a hub beyond the limit, any
// length within it), or a belt as wide as the room beside the rest, whichever the solid takes.
Message height_remedy(const Profile& profile, const SolidPlan& plan, const SolidExtent& extent) {
  if (plan.hub) {
    const double longest = down_to_places(largest_solid - extent.hub_bottom);
    const bool hub_beyond = !within_largest(plan.hub->length);
    if (longest >= (hub_beyond ? 0.01 : extent.shortest_hub)) {
      return {MessageId::give_hub_up_to_long, {places_text(longest)}};
    }
  }
  // The rest's height worked out without the face, which may dwarf it.
  SolidPlan faceless = plan;
  faceless.face_width = 0;
  const double belt = widest_belt(profile, largest_solid - solid_extent(faceless).heights.top);
  if (belt > 0) return {MessageId::give_belt_up_to_wide, {places_text(belt)}};
  return MessageId::give_narrower_belt_shorter_hub;
}

}  // namespace

int most_teeth_across(const Profile& profile, int count, const PulleyOptions& options,
                      double across) {
  int fits = 1, too_many = count;
  while (too_many - fits > 1) {
    const int middle = fits + (too_many - fits) / 2;
    (body_across(profile, middle, options) <= across + decimal_slack ? fits : too_many) = middle;
  }
  return fits;
}

std::optional<LimitRefusal> beyond_limits(const Profile& profile, int count,
                                          const PulleyOptions& options, const SolidPlan& plan) {
  if (!(options.tolerance >= finest_tolerance && options.tolerance <= coarsest_tolerance)) {
    const std::string finest = number_text(finest_tolerance);
    return LimitRefusal{Kind::beyond_limit,
                        {{MessageId::tolerance_outside,
                          {finest},
                          {given(options.tolerance), given(coarsest_tolerance)}},
                         {MessageId::give_range, {finest}, {given(coarsest_tolerance)}},
                         Input::tolerance}};
  }
  if (!(std::abs(options.fit) <= largest_fit)) {
    return LimitRefusal{
        Kind::beyond_limit,
        {{MessageId::fit_beyond_largest, {}, {given(options.fit), given(largest_fit)}},
         fit_remedy(plan.dimensions),
         Input::fit}};
  }
  const SolidExtent extent = solid_extent(plan);
  if (plan.hub && !within_largest(plan.hub->length)) {
    return beyond_limit(MessageId::hub_long_beyond, plan.hub->length,
                        height_remedy(profile, plan, extent), Input::hub);
  }
  if (!within_largest(plan.face_width)) {
    return beyond_limit(MessageId::belt_wide_beyond,
                        options.belt_width.value_or(profile.usual_width),
                        height_remedy(profile, plan, extent), Input::belt_width);
  }
  if (!within_largest(plan.bore)) {
    return beyond_limit(
        MessageId::bore_beyond, plan.bore,
        {MessageId::give_bore_up_to, {places_text(widest_bore(profile, options, plan))}},
        Input::bore);
  }
  if (plan.hub && !within_largest(plan.hub->diameter)) {
    return beyond_limit(MessageId::hub_across_beyond, plan.hub->diameter,
                        {MessageId::give_hub_up_to_across, {places_text(extent.widest_hub)}},
                        Input::hub);
  }
  if (!within_largest(extent.across)) {
    return LimitRefusal{
        Kind::too_large,
        {{MessageId::would_be_across, {places_text(extent.across)}, {given(largest_solid)}},
         {MessageId::give_at_most_teeth,
          {std::to_string(most_teeth_across(profile, count, options, largest_solid))}},
         Input::size}};
  }
  if (!within_largest(extent.heights.top)) {
    return LimitRefusal{
        Kind::too_large,
        {{MessageId::would_be_high, {places_text(extent.heights.top)}, {given(largest_solid)}},
         height_remedy(profile, plan, extent),
         Input::size}};
  }
  return std::nullopt;
}

}  // namespace tandrel::solid
