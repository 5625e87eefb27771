// The user's values held to the limits of solid/limits.h, each refusal with the largest value
// this very pulley takes: the room the rest of the solid leaves under the largest solid.
#pragma once

#include <optional>

#include "calc/profiles.h"
#include "solid/printed_pulley.h"

namespace tandrel::solid {

struct LimitRefusal {
  PlanResult::Kind kind;
  Refusal refusal;  // why, what to give instead, the input it concerns
};

// The most teeth below `count` whose body (across its flanges, if any) is at most `across` mm
// wide: the diameter grows with the count.
int most_teeth_across(const Profile& profile, int count, const PulleyOptions& options,
                      double across);

// The first of `options` beyond its limit, or the solid of `plan` (made from them) beyond the
// largest solid; nothing when all are within.
std::optional<LimitRefusal> beyond_limits(const Profile& profile, int count,
                                          const PulleyOptions& options, const SolidPlan& plan);

}  // namespace tandrel::solid
