// The belt's path in the drawing: straight spans tangent to both pitch circles, and a length
// that adds up to the belt's.
#include "drive/belt_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <variant>

namespace tandrel::drive {
namespace {

using drawing::distance;
using drawing::Point;

// (a − o) · (b − a): zero when the segment a..b is at right angles to the radius o..a.
double dot_with_radius(Point o, Point a, Point b) {
  return (a.x - o.x) * (b.x - a.x) + (a.y - o.y) * (b.y - a.y);
}

TEST(BeltPath, SpansAreTangentAndTheLengthsAddUp) {
  for (auto [z1, z2, n] : {std::tuple{20, 40, 90},
                           {40, 20, 90},
                           {12, 72, 80},
                           {72, 12, 80},
                           {20, 20, 60},
                           {1, 3, 5}}) {
    SCOPED_TRACE(testing::Message() << z1 << "/" << z2 << " N " << n);
    const Drive drive = make_drive(*find_profile("T5"), z1, z2);
    const Row row = row_for_belt(drive, n);
    const BeltPath path = belt_path(drive, row);
    const BeltWrap& a = path.first;
    const BeltWrap& b = path.second;
    EXPECT_EQ(a.centre.x, 0);
    EXPECT_EQ(b.centre.x, row.centre);
    for (const BeltWrap* w : {&a, &b}) {
      EXPECT_NEAR(distance(w->centre, w->upper), w->radius, 1e-12);
      EXPECT_NEAR(distance(w->centre, w->lower), w->radius, 1e-12);
      EXPECT_GT(w->upper.y, 0);
      EXPECT_LT(w->lower.y, 0);
    }
    for (auto [from, to] : {std::pair{a.upper, b.upper}, {a.lower, b.lower}}) {
      EXPECT_NEAR(dot_with_radius(a.centre, from, to), 0, 1e-9);
      EXPECT_NEAR(dot_with_radius(b.centre, to, from), 0, 1e-9);
    }
    // The smaller pulley carries the row's wrap; the two wraps make a full turn and a half.
    const BeltWrap& small = z1 <= z2 ? a : b;
    EXPECT_NEAR(small.wrap * 180 / std::numbers::pi, row.wrap, 1e-9);
    EXPECT_NEAR(a.wrap + b.wrap, 2 * std::numbers::pi, 1e-12);
    const double length = distance(a.upper, b.upper) + distance(a.lower, b.lower) +
                          a.radius * a.wrap + b.radius * b.wrap;
    EXPECT_NEAR(length, row.length, 1e-9);
    // The wrapped side faces away from the other pulley.
    EXPECT_LE(a.upper.x, b.upper.x);

    // The closed chain: each element starts where the one before it ends, the arcs turn
    // counterclockwise by the wraps, and it is as long as the belt.
    const drawing::Contour chain = belt_pitch_line(path);
    ASSERT_EQ(chain.size(), 4u);
    double chain_length = 0;
    for (size_t i = 0; i < chain.size(); ++i) {
      const Point end = drawing::end_of(chain[i]);
      const Point next = drawing::start_of(chain[(i + 1) % chain.size()]);
      EXPECT_NEAR(distance(end, next), 0, 1e-12) << i;
      if (const auto* arc = std::get_if<drawing::Arc>(&chain[i])) {
        EXPECT_NEAR(arc->sweep, i == 0 ? a.wrap : b.wrap, 1e-9);
        chain_length += arc->radius * arc->sweep;
      } else {
        const auto& segment = std::get<drawing::Segment>(chain[i]);
        chain_length += distance(segment.start, segment.end);
      }
    }
    EXPECT_NEAR(chain_length, row.length, 1e-9);
  }
}

}  // namespace
}  // namespace tandrel::drive
