// How the hub holds the shaft, as every front end asks it: the keyway DIN 6885-1 gives for a
// bore, the flat, the set screws' directions, and each refusal with a remedy that is taken.
#include "domain/hub_fixing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

#include "domain/pulley_answers.h"
#include "tests/support/english.h"

namespace tandrel {
namespace {

// A T5 pulley of 20 teeth has df 28.83; large enough for every bore below.
constexpr double root = 28.83;

TEST(HubShape, KeywayOfDin6885ForTheBore) {
  // DIN 6885-1, table 1 (hub keyway depth t2 and its tolerance), read off the printed
  // standard: d over 6 up to 8 -> 2 x 2, t2 1.0; ... 22 to 30 -> 8 x 7, t2 3.3 (+0.2).
  struct Case {
    double bore, b, h, t2, t2_upper;
  };
  const Case cases[] = {{6, 2, 2, 1.0, 0.1},    {8, 2, 2, 1.0, 0.1},    {9, 3, 3, 1.4, 0.1},
                        {12, 4, 4, 1.8, 0.1},   {12.7, 5, 5, 2.3, 0.1}, {20, 6, 6, 2.8, 0.1},
                        {22.01, 8, 7, 3.3, 0.2}};
  for (const Case& c : cases) {
    const auto shape = hub_shape({.bore = c.bore, .key = true}, 40);
    ASSERT_TRUE(shape) << c.bore << ": " << english(shape.refusal());
    ASSERT_TRUE(shape->bore && shape->bore->key) << c.bore;
    const standards::ParallelKey& key = *shape->bore->key;
    EXPECT_EQ(key.b, c.b) << c.bore;
    EXPECT_EQ(key.h, c.h) << c.bore;
    EXPECT_EQ(key.t2, c.t2) << c.bore;
    EXPECT_EQ(key.depth.upper, c.t2_upper) << c.bore;
    EXPECT_EQ(shape->bore->reach, c.bore / 2 + c.t2) << c.bore;
    // The keyway's floor is a line b wide at d/2 + t2, facing +Y.
    const auto& floor = std::get<drawing::Segment>(shape->bore->contour[1]);
    EXPECT_EQ(floor.start.y, c.bore / 2 + c.t2);
    EXPECT_EQ(floor.start.x - floor.end.x, c.b);
  }
}

TEST(HubShape, RoundFlatAndNoBore) {
  const auto round = hub_shape({.bore = 8}, root);
  ASSERT_TRUE(round && round->bore);
  EXPECT_FALSE(round->bore->key);
  EXPECT_EQ(round->bore->flat, 0);
  const auto flat = hub_shape({.bore = 5, .flat = 4.5, .set_screws = 1}, root);
  ASSERT_TRUE(flat && flat->bore);
  EXPECT_EQ(flat->bore->flat, 4.5);
  ASSERT_EQ(flat->set_screws.size(), 1u);
  EXPECT_EQ(flat->set_screws[0].direction.sin, 1);  // over the flat
  const auto none = hub_shape({}, root);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->bore);
  EXPECT_TRUE(none->set_screws.empty());
}

TEST(HubShape, SetScrewsOverTheKeywayAndEvenlyRound) {
  struct Case {
    bool key;
    int count;
    double cos, sin;  // of the last screw
  };
  const Case cases[] = {{true, 2, 1, 0}, {false, 2, 0, -1}, {false, 1, 0, 1}};
  for (const Case& c : cases) {
    const auto shape = hub_shape({.bore = 10, .key = c.key, .set_screws = c.count}, root);
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->set_screws.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(shape->set_screws.back().direction.cos, c.cos) << c.key << c.count;
    EXPECT_EQ(shape->set_screws.back().direction.sin, c.sin) << c.key << c.count;
  }
}

TEST(HubShape, RefusalsWithARemedyThatIsTaken) {
  struct Case {
    HubFixing refused;
    std::string message;  // reason: remedy
    Input concerns;
    HubFixing remedy;  // the request with the remedy's value, which is taken
  };
  const Case cases[] = {
      {{.bore = 5, .key = true},
       "DIN 6885-1 has no key for a bore of 5 mm: the smallest keyed bore is 6 mm",
       Input::bore,
       {.bore = 6, .key = true}},
      {{.bore = 5, .flat = 5},
       "a flat at 5 mm from the far side of a 5 mm bore is no flat: give a flat from more than "
       "2.5 mm to less than 5 mm from the far side of the bore",
       Input::bore,
       {.bore = 5, .flat = 4.99}},
      {{.bore = 5, .flat = 2},
       "a flat at 2 mm from the far side of a 5 mm bore passes the bore's axis: give a flat "
       "from more than 2.5 mm to less than 5 mm from the far side of the bore",
       Input::bore,
       {.bore = 5, .flat = 2.51}},
      // df 28.83 with 1.2 mm of wall: the floor may reach 13.215; 22 mm with its 6 x 6 key
      // reaches 11 + 2.8 = 13.8; 21.63 with the same key reaches 13.615 ... 20.83 + 2.8 ...
      {{.bore = 22, .key = true},
       "the keyway of a 22 mm bore (6 x 6 key) leaves 0.615 mm of wall to the root circle, less "
       "than the minimum wall of 1.2 mm: give a keyed bore of at most 20.83 mm",
       Input::bore,
       {.bore = 20.83, .key = true}},
      {{.bore = 8, .key = true, .flat = 7},
       "a bore has a keyway or a flat, not both: give a keyway or a flat",
       Input::bore,
       {.bore = 8, .key = true}},
      {{.key = true},
       "a keyway needs a bore: give a bore of 6 mm or more",
       Input::bore,
       {.bore = 6, .key = true}},
      {{.flat = 4.5},
       "a flat needs a bore: give a bore larger than 4.5 mm",
       Input::bore,
       {.bore = 4.51, .flat = 4.5}},
      {{.set_screws = 2},
       "set screws need a bore: give a bore, or no set screws",
       Input::set_screw,
       {}},
      {{.bore = 8, .set_screws = 4},
       "4 set screws cannot be placed on the hub: give 0 to 3 set screws",
       Input::set_screw,
       {.bore = 8, .set_screws = 3}},
  };
  for (const Case& c : cases) {
    const auto shape = hub_shape(c.refused, root);
    ASSERT_FALSE(shape) << c.message;
    EXPECT_EQ(english(shape.refusal()), c.message);
    EXPECT_EQ(shape.refusal().concerns, c.concerns) << c.message;
    EXPECT_TRUE(hub_shape(c.remedy, root)) << c.message;
  }
  // Too many screws is a value beyond what the hub ever takes: a bad value, not a bad pulley.
  EXPECT_EQ(hub_shape({.bore = 8, .set_screws = 4}, root).refusal().refused, Refused::beyond_limit);
  EXPECT_EQ(render(hub_shape({.bore = 5, .key = true}, root).refusal(), Language::chinese),
            "DIN 6885-1 没有适用于 5 毫米孔径的平键：带键槽的最小孔径为 6 毫米");
}

}  // namespace
}  // namespace tandrel

namespace tandrel {
namespace {

TEST(KeywayInHub, KeepsTheWallToTheHubsSurfaceWithATakenRemedy) {
  // T5's hub wall is 4 mm: a 3.3 mm deep keyway (22 to 30 mm) leaves 0.7, a 2.8 mm one 1.2.
  const Profile& t5 = *find_profile("T5");
  const auto thirty = hub_shape({.bore = 30, .key = true}, 60);
  ASSERT_TRUE(thirty);
  const auto thin = keyway_in_hub(t5, *thirty->bore, 38, 60);
  ASSERT_TRUE(thin);
  EXPECT_EQ(english(*thin),
            "the keyway of a 30 mm bore (8 x 7 key) leaves 0.7 mm of the hub's wall, less than "
            "the minimum wall of 1.2 mm: give a keyed bore of at most 22 mm");
  const auto taken = hub_shape({.bore = 22, .key = true}, 60);
  EXPECT_FALSE(keyway_in_hub(t5, *taken->bore, 22 + 8, 60));
  EXPECT_FALSE(keyway_in_hub(t5, *hub_shape({.bore = 30}, 60)->bore, 38, 60));
}

TEST(PulleyDrawingWithHub, TheBoresShapeAndTheCuttersPath) {
  const Profile& t10 = *find_profile("T10");
  const auto keyed = pulley_drawing(t10, 24, 0.2, {.bore = 12, .key = true, .set_screws = 2});
  ASSERT_TRUE(keyed) << english(keyed.refusal());
  ASSERT_TRUE(keyed->shaped_bore);
  EXPECT_EQ(keyed->set_screws.size(), 2u);
  // The cutter's path: the floor 0.1 below d/2 + t2, the sides 0.1 in, two roundings of 0.1.
  const auto& floor = std::get<drawing::Segment>(keyed->shaped_bore_path[2]);
  EXPECT_DOUBLE_EQ(floor.start.y, 6 + 1.8 - 0.1);
  EXPECT_DOUBLE_EQ(floor.start.x, 2 - 0.1);
  EXPECT_EQ(std::get<drawing::Arc>(keyed->shaped_bore_path[0]).radius, 0.1);
  // A round bore stays the circle the drawing always had.
  const auto round = pulley_drawing(t10, 24, 0.2, {.bore = 12, .set_screws = 3});
  ASSERT_TRUE(round);
  EXPECT_FALSE(round->shaped_bore);
  ASSERT_TRUE(round->bore_path);
  EXPECT_EQ(round->bore_path->radius, 6 - 0.1);
  // A flat the kerf cannot cut into.
  const auto narrow = pulley_drawing(*find_profile("T20"), 30, 1.5, {.bore = 2, .flat = 1.1});
  ASSERT_FALSE(narrow);
  EXPECT_EQ(english(narrow.refusal()),
            "the bore's keyway or flat, 1.1 mm across, is not wider than the kerf (1.5 mm), so the "
            "cutter cannot cut it: give a kerf below 1.1 mm");
  EXPECT_EQ(narrow.refusal().concerns, Input::kerf);
}

}  // namespace
}  // namespace tandrel
