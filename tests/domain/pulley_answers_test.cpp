// The pulley's questions as a front end asks them: the window's texts, the drawing and its
// refusals, the smallest drawable count against every count tried in turn.
#include <gtest/gtest.h>

#include <string>

#include "domain/tandrel.h"
#include "tests/support/english.h"

namespace tandrel {
namespace {

const Profile& profile(std::string_view name) {
  return *find_profile(name);
}

TEST(WindowTexts, AreTheWindowsForTextsAndCounts) {
  const auto typed = window_texts(profile("T5"), "\xA3\xB2\xA3\xB1");  // full-width "21"
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->texts,
            (std::array<std::string, 5>{"33.423", "32.423", "28.523", "3.32", "1.95"}));
  const auto counted = window_texts(profile("T20"), 25);
  ASSERT_TRUE(counted);
  EXPECT_EQ(counted->texts,
            (std::array<std::string, 5>{"159.155", "156.155", "144.155", "12.6", "6"}));
  EXPECT_EQ(counted->outside_diameter, 156.155);
}

TEST(WindowTexts, EmptyCountIsTheWindowsInformationText) {
  const auto empty = window_texts(profile("T5"), "");
  ASSERT_FALSE(empty);
  EXPECT_EQ(english(empty.refusal().reason), "请输入齿数");
}

TEST(PulleyDrawing, GivesTheDrawingWithItsCut) {
  const auto drawing = pulley_drawing(profile("T5"), 24, {0.15, 8});
  ASSERT_TRUE(drawing);
  EXPECT_EQ(drawing->dimensions.teeth, 24);
  EXPECT_EQ(drawing->nominal.contour.size(), 24u * 8);
  ASSERT_TRUE(drawing->bore);
  EXPECT_EQ(drawing->bore->radius, 4);
  EXPECT_EQ(drawing->labels.values[1], "37.197");  // da as the window shows it
  EXPECT_EQ(drawing_file(*drawing, DrawingFormat::svg).rfind("<?xml", 0), 0u);
  EXPECT_NE(drawing_file(*drawing, DrawingFormat::dxf).find("AC1015"), std::string::npos);
}

struct RefusalCase {
  const char* profile;
  int teeth;
  drawing::Cut cut;
  const char* message;
  Input concerns;
};

// Each refusal names its reason, what to give instead and the input it concerns.
const RefusalCase refusals[] = {
    {"T5",
     1,
     {},
     "the root circle is not inside the outside circle: the smallest T5 pulley "
     "that can be drawn has 6 teeth",
     Input::teeth},
    {"T2.5",
     9,
     {},
     "the tip roundings of neighbouring grooves overlap: the smallest T2.5 "
     "pulley that can be drawn has 10 teeth",
     Input::teeth},
    {"T5",
     10001,
     {},
     "a drawing holds at most 10000 teeth: give 10000 teeth or fewer",
     Input::teeth},
    {"T5",
     20,
     {1, 0},
     "a kerf of 1 mm leaves the floor roundings (rb 0.4 mm) no radius: give a "
     "kerf below 0.8 mm",
     Input::kerf},
    {"T5",
     20,
     {0, 40},
     "a bore of 40 mm leaves no material inside the root circle (df 28.331 "
     "mm): give a bore below 28.331 mm",
     Input::bore},
};

TEST(PulleyDrawing, RefusesWithReasonAndRemedy) {
  for (const RefusalCase& c : refusals) {
    const auto drawing = pulley_drawing(profile(c.profile), c.teeth, c.cut);
    ASSERT_FALSE(drawing) << c.profile << " " << c.teeth;
    EXPECT_EQ(english(drawing.refusal()), c.message);
    EXPECT_EQ(drawing.refusal().concerns, c.concerns) << c.message;
  }
}

TEST(SmallestDrawableTeeth, IsTheFirstOfAnUnbrokenRunOfDrawableCounts) {
  const std::pair<const char*, int> expected[] = {{"T2.5", 10}, {"T5", 6}, {"T10", 5}, {"T20", 4}};
  for (const auto& [name, smallest] : expected) {
    EXPECT_EQ(smallest_drawable_teeth(profile(name)), smallest) << name;
    // Drawable from there on, not before: checked count by count past both groove rows.
    for (int teeth = 1; teeth <= 400; ++teeth) {
      EXPECT_EQ(static_cast<bool>(pulley_drawing(profile(name), teeth)), teeth >= smallest)
          << name << " " << teeth;
    }
  }
}

TEST(UsualMinimum, NamesTheProfilesLimit) {
  EXPECT_TRUE(below_usual_minimum(profile("T10"), 11));
  EXPECT_FALSE(below_usual_minimum(profile("T10"), 12));
  EXPECT_EQ(render(below_usual_minimum_message(profile("T5"), 8), Language::english),
            "T5 with 8 teeth is below the 10 teeth belt makers allow for T5 without back-bending");
}

// The workshop sheet's material is the one input its refusals concern, so that a front end
// shows them at that field.
TEST(WorkshopSheet, AMaterialRefusedConcernsTheMaterial) {
  const std::string too_long(longest_material + 1, 'x');
  for (const std::string& material : {std::string("C45\x07"), std::string("C\xff"), too_long}) {
    const auto sheet = workshop_sheet(profile("T10"), 24, {}, material);
    ASSERT_FALSE(sheet) << material;
    EXPECT_EQ(sheet.refusal().concerns, Input::material) << english(sheet.refusal());
  }
  EXPECT_TRUE(workshop_sheet(profile("T10"), 24, {}, "C45"));
}

}  // namespace
}  // namespace tandrel
