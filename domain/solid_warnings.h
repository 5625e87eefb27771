// What a printable pulley that can be built is still warned of: walls thinner than a printer
// makes solid (solid/thin_walls.h), and a part wider than most print beds; each warning with
// the value that meets it.
#pragma once

#include <vector>

#include "calc/message.h"
#include "calc/profiles.h"
#include "drawing/bore_shape.h"
#include "solid/printed_pulley.h"
#include "solid/solid_plan.h"

namespace tandrel {

// The warnings for `plan` (built from `options` for `teeth`), whose bore is `bore` as drawn:
// each a MessageId::warning_with_advice.
std::vector<Message> solid_warnings(const Profile& profile, int teeth,
                                    const solid::PulleyOptions& options,
                                    const solid::SolidPlan& plan, const drawing::BoreShape& bore);

}  // namespace tandrel
