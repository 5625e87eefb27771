// The printable pulley and its files: one question, one answer. See domain/tandrel.h.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/answer.h"
#include "calc/message.h"
#include "calc/profiles.h"
#include "solid/printed_pulley.h"
#include "solid/solid_plan.h"

namespace tandrel {

// STL (binary) and 3MF for slicers, STEP (AP214) for CAD.
enum class SolidFormat { stl, threemf, step };

struct SolidFile {
  std::string bytes;       // the whole file
  solid::SolidPlan plan;   // what was built: face width, flanges, hub, bore, set screw, fit
  double height = 0;       // from the bed up (mm)
  std::size_t pieces = 0;  // the mesh's triangles, or the STEP solid's faces
  // A pulley below the profile's usual minimum (MessageId::built_all_the_same frames it).
  std::vector<Message> warnings;
};

// The pulley of `teeth` teeth as a file, with the profile's defaults for every option not given
// (solid/printed_pulley.h states them). `teeth_text` is the tooth count as the window's box
// would hold it (code page 936); empty means the count written plainly.
//   printed_pulley(*find_profile("T5"), 20, {}, SolidFormat::threemf)->pieces -> the triangles
//   printed_pulley(*find_profile("T5"), 20, {.bore = 30}, SolidFormat::stl).refusal()
//     -> reason "a bore of 30 mm leaves no material inside the root circle (df 28.523 mm)",
//        remedy "give a bore up to ...", concerns Input::bore
// Refused (Refused::beyond_limit) for a value beyond solid/limits.h whatever the rest, each with
// the largest value this pulley takes; otherwise (Refused::cannot_exist) for a solid that cannot
// exist, each refusal with what to give instead (another tooth count where no value helps).
// What printed_pulley refuses of the options alone, before any plan: a belt width, bore or hub
// size of 0, a set screw without a hub (Refused::beyond_limit, each concerning its input, with
// the profile's usual value as the remedy); nothing when they may go together.
//   solid_option_refusal(*find_profile("T5"), {.hub = false, .set_screw = 4})->concerns
//     -> Input::set_screw: "a set screw needs a hub: give a hub, or no set screw"
std::optional<Refusal> solid_option_refusal(const Profile& profile,
                                            const solid::PulleyOptions& options);

Answer<SolidFile> printed_pulley(const Profile& profile, int teeth,
                                 const solid::PulleyOptions& options, SolidFormat format,
                                 std::string_view teeth_text = {});

// The plan of that pulley alone (solid/solid_plan.h: face width, flanges, hub, bore, set screw),
// refused as printed_pulley refuses a plan, for a question that shows the part without building
// it (the workshop drawing's section).
Answer<solid::SolidPlan> pulley_plan(const Profile& profile, int teeth,
                                     const solid::PulleyOptions& options,
                                     const std::string& teeth_text);

}  // namespace tandrel
