#include "solid/printed_pulley.h"

#include "calc/window_numbers.h"
#include "drawing/pulley_drawing.h"
#include "solid/plan_limits.h"

namespace tandrel::solid {
namespace {

constexpr SetScrewSize set_screws[] = {{3, 2.5}, {4, 3.3}, {5, 4.2}};

}  // namespace

std::span<const SetScrewSize> set_screw_sizes() {
  return set_screws;
}

const SetScrewSize* set_screw_size(int thread) {
  for (const SetScrewSize& size : set_screws) {
    if (size.thread == thread) return &size;
  }
  return nullptr;
}

Hub default_hub(const Profile& profile, double bore) {
  return {bore + 2 * profile.hub.wall, profile.hub.length};
}

namespace {

SolidPlan make_plan(const Profile& profile, int count, const WindowNumbers& numbers,
                    const PulleyOptions& options) {
  SolidPlan plan;
  plan.dimensions = drawing::pulley_dimensions(count, numbers, profile);
  plan.face_width = face_width_for(profile, options.belt_width.value_or(profile.usual_width));
  plan.flanges = {options.flanges, numbers.outside_diameter + 2 * profile.flange.height,
                  profile.flange.thickness};
  plan.bore = options.bore.value_or(profile.hub.bore);
  if (options.hub) {
    plan.hub = options.hub_size.value_or(default_hub(profile, plan.bore));
    const int thread = options.set_screw.value_or(profile.hub.set_screw);
    plan.set_screws = options.set_screws.value_or(1);
    const SetScrewSize* size = set_screw_size(thread);
    if (size && plan.set_screws > 0) {
      plan.set_screw_hole = size->tap_drill;
      plan.set_screw_thread = thread;
      plan.nuts = options.nuts;
    }
  }
  plan.min_wall = options.min_wall;
  plan.fit = options.fit;
  plan.tolerance = options.tolerance;
  return plan;
}

}  // namespace

PlanResult printed_pulley_plan(const Profile& profile, int count, std::string_view teeth,
                               const PulleyOptions& options) {
  PlanResult result;
  std::string box;
  const auto numbers = window_numbers(profile.name, teeth, box);
  if (!numbers) {
    result.refusal.reason = std::move(box);
    return result;
  }
  const SolidPlan plan = make_plan(profile, count, *numbers, options);
  if (auto refusal = beyond_limits(profile, count, options, plan)) {
    result.kind = refusal->kind;
    result.refusal = std::move(refusal->refusal);
    return result;
  }
  result.plan = plan;
  return result;
}

}  // namespace tandrel::solid
