// The workshop drawing's tolerances gathered from the standards for one pulley.
#include "drawing/workshop_tolerances.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/english.h"

namespace tandrel::drawing {
namespace {

TEST(WorkshopTolerances, KeyedBore) {
  // da 31.03 (T5, 20 teeth), an 8 mm keyed bore, a 15 mm face.
  const auto t = workshop_tolerances(31.03, *keyed_bore(8, 28, default_min_wall), 15);
  ASSERT_TRUE(t) << english(t.refusal());
  EXPECT_EQ(t->outside.lower, 0);
  EXPECT_EQ(t->outside.upper, 0.08);
  EXPECT_EQ(t->bore->lower, 0);
  EXPECT_EQ(t->bore->upper, 0.015);        // H7 over 6 up to 10
  EXPECT_EQ(t->key_width->upper, 0.0125);  // 2 mm JS9
  EXPECT_EQ(t->key_width->lower, -0.0125);
  EXPECT_EQ(t->key_depth->upper, 0.1);
  EXPECT_FALSE(t->flat);
  EXPECT_EQ(t->pitch.adjacent, 0.03);
  EXPECT_EQ(t->pitch.over_90_degrees, 0.09);
  EXPECT_EQ(t->radial_runout, 0.07);
  EXPECT_EQ(t->axial_runout, 0.08);
  EXPECT_EQ(t->cylindricity, 0.02);
}

TEST(WorkshopTolerances, FlatAndRoundBoresAndNone) {
  const auto flat = workshop_tolerances(20, *flat_bore(5, 4.5), 10);
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->bore->upper, 0.012);
  EXPECT_EQ(*flat->flat, 0.1);
  EXPECT_FALSE(flat->key_width);
  const auto none = workshop_tolerances(20, std::nullopt, 10);
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->bore);
  EXPECT_TRUE(workshop_tolerances(1200, *round_bore(500), 40));
}

TEST(WorkshopTolerances, Refusals) {
  const auto large = workshop_tolerances(1200, *round_bore(500.5), 40);
  ASSERT_FALSE(large);
  EXPECT_EQ(english(large.refusal()),
            "ISO 286 limits are tabulated here up to 500 mm, not for a bore of 500.5 mm: give a "
            "bore up to 500 mm");
  EXPECT_FALSE(workshop_tolerances(std::nan(""), std::nullopt, 10));
  EXPECT_FALSE(workshop_tolerances(20, std::nullopt, 0));
}

}  // namespace
}  // namespace tandrel::drawing
