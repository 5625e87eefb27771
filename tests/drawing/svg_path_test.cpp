// Path data for the pages that place pulleys: points placed, arcs turning the right way once Y
// is flipped into page coordinates.
#include "drawing/svg_path.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace tandrel::drawing {
namespace {

// A quarter disc: along +X, a counterclockwise quarter arc to +Y, back to the centre.
const Contour quarter_disc = {
    Segment{{0, 0}, {2, 0}},
    make_arc({0, 0}, 2, {2, 0}, {0, 2}, true),
    Segment{{0, 2}, {0, 0}},
};

TEST(SvgPath, ModelCoordinatesKeepTheTurnOfEachArc) {
  std::string data;
  append_path_data(data, quarter_disc);
  EXPECT_EQ(data, "M 0 0 L 2 0 A 2 2 0 0 1 0 2 L 0 0 Z");
}

TEST(SvgPath, PageCoordinatesFlipYAndWithItTheSweep) {
  struct Case {
    Placement placement;
    const char* expected;
  };
  const Case cases[] = {
      // Y down on the page: the counterclockwise arc is drawn with sweep flag 0.
      {{{100, 50}, 1, 0, true}, "M 100 50 L 102 50 A 2 2 0 0 0 100 48 L 100 50 Z"},
      // Scaled 10 times: radii too.
      {{{0, 0}, 10, 0, false}, "M 0 0 L 20 0 A 20 20 0 0 1 0 20 L 0 0 Z"},
  };
  for (const Case& c : cases) {
    std::string data;
    append_path_data(data, quarter_disc, c.placement);
    EXPECT_EQ(data, c.expected);
  }
}

TEST(SvgPath, RotationTurnsCounterclockwiseBeforeTheFlip) {
  const Point p = placed({2, 0}, {{10, 10}, 1, std::numbers::pi / 2, true});
  EXPECT_NEAR(p.x, 10, 1e-15);
  EXPECT_NEAR(p.y, 8, 1e-15);  // +X turned to +Y, which is up the page
}

TEST(SvgPath, CircleIsTwoHalvesForEvenOddHoles) {
  std::string data;
  append_circle_path(data, {{1, 1}, 3}, {{10, 10}, 1, 0, true});
  EXPECT_EQ(data, "M 14 9 A 3 3 0 0 0 8 9 A 3 3 0 0 0 14 9 Z");
}

}  // namespace
}  // namespace tandrel::drawing
