// The system-independent cosine and sine against the C library's, and exactly where exact.
#include "drawing/turns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tandrel::drawing {
namespace {

TEST(CosSinOfTurn, QuarterTurnsAreExact) {
  struct Case {
    std::int64_t numerator, denominator;
    double cos, sin;
  };
  const Case cases[] = {{0, 7, 1, 0}, {1, 4, 0, 1},   {2, 4, -1, 0},   {3, 4, 0, -1},
                        {7, 7, 1, 0}, {-1, 4, 0, -1}, {50, 200, 0, 1}, {5, 4, 0, 1}};
  for (const Case& c : cases) {
    const CosSin got = cos_sin_of_turn(c.numerator, c.denominator);
    EXPECT_EQ(got.cos, c.cos) << c.numerator << "/" << c.denominator;
    EXPECT_EQ(got.sin, c.sin) << c.numerator << "/" << c.denominator;
  }
}

TEST(CosSinOfTurn, AgreesWithTheLibraryEverywhereOnTheCircle) {
  // Every groove of pulleys up to 400 teeth, which crosses every octant and its edges, against
  // the library in long double (an angle in double would be up to 4.4e-16 off by itself).
  for (std::int64_t z = 1; z <= 400; ++z) {
    for (std::int64_t i = 0; i < z; ++i) {
      const long double a = 2 * std::numbers::pi_v<long double> * static_cast<long double>(i) /
                            static_cast<long double>(z);
      const CosSin got = cos_sin_of_turn(i, z);
      ASSERT_NEAR(got.cos, static_cast<double>(std::cos(a)), 3e-16) << i << "/" << z;
      ASSERT_NEAR(got.sin, static_cast<double>(std::sin(a)), 3e-16) << i << "/" << z;
    }
  }
  const CosSin flank = cos_sin_of_turn(25, 360);
  const long double degrees_25 = 25 * std::numbers::pi_v<long double> / 180;
  EXPECT_NEAR(flank.cos, static_cast<double>(std::cos(degrees_25)), 2e-16);
  EXPECT_NEAR(flank.sin, static_cast<double>(std::sin(degrees_25)), 2e-16);
}

}  // namespace
}  // namespace tandrel::drawing
