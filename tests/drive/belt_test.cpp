// The open-belt geometry against an independent computation and its own invariants.
#include "drive/belt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace tandrel::drive {
namespace {

struct Worked {
  double pitch;
  std::int32_t z1, z2, belt_teeth;
  double centre;  // mm
  double wrap;    // degrees, on the smaller pulley
};

// The same formula in 60-digit decimal arithmetic with a full-precision π, solved by bisection:
// tests/drive/reference.py, whose output these rows are.
constexpr Worked worked[] = {
    {5, 20, 40, 90, 149.150036618284526, 167.748844654250752},
    {10, 18, 40, 120, 453.648075339360951, 171.146632038407388},
    {2.5, 10, 60, 100, 78.722555210487630, 150.723543488066119},
    {20, 15, 25, 60, 398.728771231608316, 170.842275857798874},
    // A wide ratio on a short belt: φ near 36°, where the catalogue formula is far off.
    {5, 12, 72, 80, 80.341815080194096, 107.075673018505456},
    // The larger pulley given first: the same belt.
    {10, 40, 18, 121, 458.662871103399938, 171.243620334792360},
    // The longest belt allowed: the centre distance still to 1e-9 mm.
    {20, 15, 100, 100000, 999424.963376662425286, 179.968977878570778},
    // The smallest pulleys there are.
    {2.5, 1, 3, 5, 3.663220662528939, 154.906795124712993},
};

TEST(BeltGeometry, CentreForLengthMatchesHighPrecisionReference) {
  for (const Worked& w : worked) {
    SCOPED_TRACE(testing::Message()
                 << "p " << w.pitch << ", " << w.z1 << "/" << w.z2 << ", N " << w.belt_teeth);
    const Pitch belt = make_pitch(w.pitch, w.z1, w.z2);
    const double centre = centre_for_length(belt, w.belt_teeth * w.pitch);
    EXPECT_NEAR(centre, w.centre, 1e-9);
    EXPECT_NEAR(wrap_degrees(span_angle(belt, centre)), w.wrap, 1e-9);
  }
}

TEST(BeltGeometry, LengthAtReferenceCentreIsTheBelt) {
  for (const Worked& w : worked) {
    const Pitch belt = make_pitch(w.pitch, w.z1, w.z2);
    // dL/dC ≤ 2, so a centre 1e-9 mm off moves L by at most 2e-9 mm, plus the reference's own
    // rounding to 15 decimals.
    EXPECT_NEAR(belt_length(belt, w.centre), w.belt_teeth * w.pitch, 3e-9) << w.belt_teeth;
  }
}

// The catalogues' L ≈ 2C + π(d1 + d2)/2 + (d2 − d1)²/(4C) drops the terms from s⁴ on
// (s = sin φ): it lies below the exact length by Δ⁴/(192·C³) to first order.
TEST(BeltGeometry, CatalogueFormulaAgreesToItsKnownAccuracy) {
  for (std::int32_t z2 : {20, 30, 48, 72, 120}) {
    for (double centre : {80.0, 150.0, 300.0, 1000.0}) {
      const Pitch belt = make_pitch(5, 20, z2);
      const double d1 = pitch_diameter(20, 5), d2 = pitch_diameter(z2, 5);
      const double delta = d2 - d1;
      if (centre < d1 + d2) continue;  // pulleys this close are not a catalogue case
      const double approximate =
          2 * centre + std::numbers::pi * (d1 + d2) / 2 + delta * delta / (4 * centre);
      const double exact = belt_length(belt, centre);
      const double first_order = std::pow(delta, 4) / (192 * std::pow(centre, 3));
      SCOPED_TRACE(testing::Message() << "z2 " << z2 << ", C " << centre);
      EXPECT_GE(exact - approximate, -1e-12);
      EXPECT_NEAR(exact - approximate, first_order, 0.2 * first_order + 1e-12);
    }
  }
}

TEST(BeltGeometry, EqualPulleysGiveTwoCentresPlusOnePulleyExactly) {
  for (double pitch : {2.5, 5.0, 10.0, 20.0}) {
    for (std::int32_t z : {1, 10, 17, 33, 250}) {
      const Pitch belt = make_pitch(pitch, z, z);
      EXPECT_EQ(belt.difference, 0);
      for (std::int32_t n : {z + 1, z + 2, 3 * z + 7, 99'999}) {
        SCOPED_TRACE(testing::Message() << pitch << " " << z << " " << n);
        const double centre = centre_for_length(belt, n * pitch);
        EXPECT_EQ(centre, (n - z) * pitch / 2);
        EXPECT_EQ(belt_length(belt, centre), 2 * centre + z * pitch);
        EXPECT_EQ(wrap_degrees(span_angle(belt, centre)), 180);
        EXPECT_EQ(teeth_in_mesh(belt, 180), z / 2);
      }
    }
  }
}

TEST(BeltGeometry, LengthGrowsWithCentreFromTheLargerPulleysCircumference) {
  const Pitch belt = make_pitch(10, 12, 90);
  EXPECT_NEAR(belt_length(belt, belt.difference / 2), 90 * 10, 1e-9);
  double previous = 0;
  for (double centre = belt.difference / 2; centre < 2000; centre += 0.37) {
    const double length = belt_length(belt, centre);
    EXPECT_GT(length, previous) << centre;
    previous = length;
  }
}

// Every length an allowed belt can have, on pulleys from tiny to huge: the solved centre
// reproduces the length to the double's resolution.
TEST(BeltGeometry, SolverConvergesOverTheWholeRange) {
  for (double pitch : {2.5, 20.0}) {
    for (auto [z1, z2] : {std::pair{1, 1}, {1, 2}, {10, 11}, {15, 150}, {1, 5000}, {4000, 9000}}) {
      const Pitch belt = make_pitch(pitch, z1, z2);
      for (std::int32_t n = z2 + 1; n <= 100'000; n = n * 5 / 4 + 1) {
        const double length = n * pitch;
        const double centre = centre_for_length(belt, length);
        ASSERT_GE(centre, belt.difference / 2);
        ASSERT_NEAR(belt_length(belt, centre), length, 1e-9 + length * 1e-15)
            << pitch << " " << z1 << "/" << z2 << " N " << n;
      }
    }
  }
}

TEST(BeltGeometry, LengthsNoOpenBeltCanHaveDoNotHang) {
  const Pitch belt = make_pitch(5, 20, 40);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(centre_for_length(belt, 40 * 5), belt.difference / 2);  // wrapped round one pulley
  EXPECT_EQ(centre_for_length(belt, -1), belt.difference / 2);
  EXPECT_EQ(centre_for_length(belt, nan), belt.difference / 2);
  EXPECT_EQ(centre_for_length(belt, inf), inf);
  EXPECT_GT(centre_for_length(belt, 1e300), 4.9e299);
}

TEST(BeltGeometry, CentreDistancesNoOpenBeltCanHave) {
  // At or below difference/2 the belt would wrap the larger pulley all round.
  EXPECT_EQ(span_angle(make_pitch(5, 20, 40), 10), std::numbers::pi / 2);
  EXPECT_EQ(span_angle(make_pitch(5, 20, 20), 0), std::numbers::pi / 2);
  EXPECT_EQ(wrap_degrees(std::numbers::pi / 2), 0);
  EXPECT_EQ(teeth_in_mesh(make_pitch(5, 20, 20), std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(BeltGeometry, TeethInMeshRoundDown) {
  const Pitch belt = make_pitch(5, 20, 40);
  EXPECT_EQ(teeth_in_mesh(belt, 167.74), 9);  // 9.32
  EXPECT_EQ(teeth_in_mesh(belt, 162), 9);     // exactly 9
  EXPECT_EQ(teeth_in_mesh(belt, 161.99), 8);
}

}  // namespace
}  // namespace tandrel::drive
