#include <gtest/gtest.h>

#include <string>

#include "domain/tandrel.h"
#include "tests/support/english.h"

namespace tandrel {
namespace {

const Profile& profile(const char* name) {
  return *find_profile(name);
}

TEST(PrintedPulley, GivesTheFileAndWhatWasBuilt) {
  const auto stl = printed_pulley(profile("T5"), 20, {}, SolidFormat::stl);
  ASSERT_TRUE(stl) << english(stl.refusal());
  EXPECT_EQ(stl->bytes.size(), 84 + 50 * stl->pieces);  // binary STL: header, count, triangles
  EXPECT_EQ(stl->plan.face_width, 15);
  EXPECT_TRUE(stl->warnings.empty());
  const auto step = printed_pulley(profile("T5"), 20, {}, SolidFormat::step);
  ASSERT_TRUE(step);
  EXPECT_EQ(step->bytes.rfind("ISO-10303-21;", 0), 0u);
  EXPECT_DOUBLE_EQ(step->height, stl->height);
}

TEST(PrintedPulley, WarnsBelowTheUsualMinimum) {
  const auto small = printed_pulley(profile("T5"), 8, {}, SolidFormat::threemf);
  ASSERT_TRUE(small);
  ASSERT_EQ(small->warnings.size(), 1u);
  EXPECT_EQ(render(small->warnings[0], Language::english),
            "T5 with 8 teeth is below the 10 teeth belt makers allow for T5 without back-bending");
}

struct RefusedCase {
  const char* profile;
  int teeth;
  solid::PulleyOptions options;
  Input concerns;
  Refused refused;
  const char* remedy_starts;
};

TEST(PrintedPulley, RefusesWithWhatItConcernsAndARemedy) {
  solid::PulleyOptions wide_bore;
  wide_bore.bore = 30;
  solid::PulleyOptions tip_fit;
  tip_fit.fit = 1.2;
  solid::PulleyOptions huge_bore;
  huge_bore.bore = 1e6;
  // The options alone, before any plan: each at its own input, the profile's usual value offered.
  solid::PulleyOptions no_width;
  no_width.belt_width = 0;
  solid::PulleyOptions no_bore;
  no_bore.bore = 0;
  solid::PulleyOptions screw_without_hub;
  screw_without_hub.hub = false;
  screw_without_hub.set_screw = 4;
  solid::PulleyOptions flat_hub;
  flat_hub.hub_size = solid::Hub{14, 0};
  const RefusedCase cases[] = {
      {"T5", 20, no_width, Input::belt_width, Refused::beyond_limit,
       "give the belt's width, such as 10 mm"},
      {"T10", 20, no_bore, Input::bore, Refused::beyond_limit,
       "give the shaft's diameter, such as"},
      {"T5", 20, screw_without_hub, Input::set_screw, Refused::beyond_limit,
       "give a hub, or no set screw"},
      {"T5", 20, flat_hub, Input::hub, Refused::beyond_limit,
       "give a diameter and length above 0, such as"},
      {"T5", 10, wide_bore, Input::bore, Refused::cannot_exist, "give a bore up to"},
      {"T5", 20, tip_fit, Input::fit, Refused::cannot_exist, "give a fit from"},
      {"T2.5", 1, {}, Input::teeth, Refused::cannot_exist, "choose another tooth count"},
      // A value beyond the largest solid concerns its own input; the whole solid too large,
      // the size.
      {"T5", 20, huge_bore, Input::bore, Refused::beyond_limit, "give a bore up to"},
      {"T5", 10000, {}, Input::size, Refused::cannot_exist, "give at most 1254 teeth"},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(std::string(c.profile) + " " + std::to_string(c.teeth));
    const auto answer = printed_pulley(profile(c.profile), c.teeth, c.options, SolidFormat::stl);
    ASSERT_FALSE(answer);
    EXPECT_EQ(answer.refusal().concerns, c.concerns);
    EXPECT_EQ(answer.refusal().refused, c.refused);
    EXPECT_EQ(english(answer.refusal().remedy).rfind(c.remedy_starts, 0), 0u)
        << english(answer.refusal().remedy);
  }
}

TEST(PrintedPulley, TakesNoSetScrewWithoutAHub) {
  solid::PulleyOptions options;
  options.hub = false;
  options.set_screw = 0;
  EXPECT_FALSE(solid_option_refusal(profile("T5"), options));
  EXPECT_TRUE(printed_pulley(profile("T5"), 20, options, SolidFormat::stl));
}

}  // namespace
}  // namespace tandrel
