// The drive's questions as a front end asks them: rows, the belt a printed centre distance
// means, refusals with their reasons, and advice on teeth in mesh only where it can help.
#include <gtest/gtest.h>

#include <string>

#include "domain/tandrel.h"
#include "tests/support/english.h"

namespace tandrel {
namespace {

const Profile& t5 = *find_profile("T5");

std::vector<std::int32_t> belts_of(const DriveAnswer& answer) {
  std::vector<std::int32_t> belts;
  for (const drive::Row& row : answer.rows) belts.push_back(row.belt_teeth);
  return belts;
}

TEST(DriveForCentre, GivesTheNeighbouringBeltsAndDrawsTheNearest) {
  const auto answer = drive_for_centre(t5, 20, 40, 151);
  ASSERT_TRUE(answer);
  EXPECT_EQ(belts_of(*answer), (std::vector<std::int32_t>{90, 91}));
  EXPECT_EQ(answer->drawn_row, 1u);  // 151.664 is nearer 151 than 149.150
  EXPECT_EQ(answer->drive.touch_limit, (30.831 + 62.662) / 2);
}

TEST(DriveForCentre, PrintedCentreIsThatBeltAlone) {
  // The belt of 90 runs at 149.150036618 mm; printed 149.150.
  for (double centre : {149.150, 149.1505, 149.14954}) {
    const auto answer = drive_for_centre(t5, 20, 40, centre);
    ASSERT_TRUE(answer);
    EXPECT_EQ(belts_of(*answer), (std::vector<std::int32_t>{90})) << centre;
  }
  EXPECT_EQ(belts_of(*drive_for_centre(t5, 20, 40, 149.1506)), (std::vector<std::int32_t>{90, 91}));
}

TEST(DriveLimits, BoundTheDriveBeforeAnyChoice) {
  const auto limits = drive_limits(t5, 40, 20);
  ASSERT_TRUE(limits);
  EXPECT_EQ(limits->touch_limit, 46.7465);
  EXPECT_EQ(limits->shortest_belt, 50);
  EXPECT_EQ(limits->longest_belt, drive::max_belt_teeth);
  EXPECT_EQ(limits->most_teeth_in_mesh, 9);
  EXPECT_FALSE(drive_for_belt(t5, 20, 40, limits->shortest_belt - 1));
  EXPECT_TRUE(drive_for_belt(t5, 20, 40, limits->shortest_belt));
  EXPECT_EQ(drive_limits(t5, 10, 10)->most_teeth_in_mesh, 5);
  EXPECT_FALSE(drive_limits(t5, 2, 10));
}

TEST(DriveForBelt, GivesItsExactCentreAndItsPicture) {
  const auto answer = drive_for_belt(t5, 20, 40, 90);
  ASSERT_TRUE(answer);
  EXPECT_NEAR(answer->rows[0].centre, 149.150036618284526, 1e-9);
  EXPECT_TRUE(answer->warnings.empty());
  const drive::DriveDrawing picture = drive_drawing(*answer);
  EXPECT_TRUE(picture.pulleys[0].outline && picture.pulleys[1].outline);
  EXPECT_NE(drive_svg(*answer).find("</svg>"), std::string::npos);
}

struct RefusalCase {
  const char* name;
  Answer<DriveAnswer, DriveRefusal> answer;
  DriveRefusal::Kind kind;
  const char* message;
};

TEST(Drive, RefusesWithReasonAndRemedy) {
  using Kind = DriveRefusal::Kind;
  const RefusalCase cases[] = {
      // The pulley its drawing cannot construct, with the drawing's reason, either order.
      {"one_tooth", drive_for_belt(t5, 1, 20, 50), Kind::pulley_cannot_be_made,
       "the pulley T5 with 1 tooth cannot be made: the root circle is not inside the outside "
       "circle: the smallest T5 pulley that can be drawn has 6 teeth"},
      {"one_tooth_second", drive_for_centre(t5, 20, 1, 100), Kind::pulley_cannot_be_made,
       "the pulley T5 with 1 tooth cannot be made: the root circle is not inside the outside "
       "circle: the smallest T5 pulley that can be drawn has 6 teeth"},
      {"touch", drive_for_centre(t5, 20, 40, 10), Kind::pulleys_touch,
       "centre distance 10 mm is at or below 46.7465 mm, where the pulleys of 20 and 40 teeth "
       "would touch: give a centre distance above 46.7465 mm"},
      {"short", drive_for_belt(t5, 20, 40, 10), Kind::belt_too_short,
       "a belt of 10 teeth is too short for pulleys of 20 and 40 teeth: give a belt of 50 teeth "
       "or more"},
      {"long", drive_for_belt(t5, 20, 40, 100'001), Kind::belt_too_long,
       "a drive needs a belt of more than 100000 teeth here: give a belt of 100000 teeth or "
       "fewer"},
  };
  for (const RefusalCase& c : cases) {
    ASSERT_FALSE(c.answer) << c.name;
    EXPECT_EQ(c.answer.refusal().kind, c.kind) << c.name;
    EXPECT_EQ(english(c.answer.refusal()), c.message) << c.name;
    // Where a front end puts the message: the input to change.
    const Input concerns = c.kind == Kind::pulley_cannot_be_made ? Input::teeth
                           : c.kind == Kind::pulleys_touch       ? Input::centre
                                                                 : Input::belt;
    EXPECT_EQ(c.answer.refusal().concerns, concerns) << c.name;
  }
}

TEST(Drive, PulleysTooLargeToDrawAreStillBuilt) {
  EXPECT_TRUE(drive_for_belt(t5, 20'000, 20'000, 50'000));
}

struct AdviceCase {
  std::int32_t z1, z2;
  double centre;
  const char* advice;  // the end of the warning
};

// Lengthening the centre distance is advised only where a longer belt reaches 6 teeth in mesh:
// half the smaller pulley at most, at 180°, which only equal pulleys reach.
const AdviceCase advice[] = {
    {13, 40, 60, "lengthen the centre distance or enlarge the smaller pulley"},
    {12, 40, 60,
     "the wrap on the smaller pulley stays below 180° at any centre distance, so a "
     "longer one does not help: enlarge the smaller pulley (more than 12 teeth)"},
    {10, 10, 50,
     "equal pulleys keep a 180° wrap at any centre distance, so a longer one does "
     "not help: a larger pulley is the way (12 teeth or more)"},
};

TEST(Drive, AdvisesALongerCentreOnlyWhereItHelps) {
  for (const AdviceCase& c : advice) {
    const auto answer = drive_for_centre(t5, c.z1, c.z2, c.centre);
    ASSERT_TRUE(answer);
    ASSERT_FALSE(answer->warnings.empty());
    const std::string text = english(answer->warnings.back().message);
    EXPECT_EQ(text.substr(text.size() - std::string(c.advice).size()), c.advice) << text;
    // Few teeth in mesh is a row's: the belt it names.
    ASSERT_LT(answer->warnings.back().row, answer->rows.size());
    EXPECT_NE(text.find(std::to_string(answer->rows[answer->warnings.back().row].belt_teeth)),
              std::string::npos);
  }
  // 12 and 12 reach 6 at any centre: no warning at all.
  EXPECT_TRUE(drive_for_centre(t5, 12, 12, 100)->warnings.empty());
}

}  // namespace
}  // namespace tandrel
