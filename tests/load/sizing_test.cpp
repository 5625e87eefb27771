// The belt makers' method on single rows: a worked example from a catalogue, rows computed by
// hand from the shipped table, each width choice at its boundary, the warnings and refusals.
#include "load/sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "calc/profiles.h"
#include "drive/drive.h"
#include "load/tables.h"

namespace tandrel::load {
namespace {

const Profile& profile(const char* name) {
  return *find_profile(name);
}

BeltTables shipped(const char* name) {
  const LoadTable& table = *default_table(profile(name));
  return {table.name, table.tooth_force, table.widths};
}

// The README's drive: 0.75 kW at 1400 rpm on a T5 pulley of 20 teeth driving 50, belt of 175.
struct ReadmeDrive : ::testing::Test {
  drive::Drive drive = drive::make_drive(profile("T5"), 20, 50);
  drive::Row row = drive::row_for_belt(drive, 175);
  Load load{torque_from_power(0.75, 1400), 1400, 1.4};
};

// By hand: M = 750·60/(2π·1400) = 5.11569 N·m; K·M = 7.16197; d1 = 100/π; Ft = 2000·K·M/d1 =
// 450 N exactly. Fspez(1400) = 15.22 N/cm (a row); 9 teeth in mesh; the teeth need
// 10·450/(15.22·9) = 32.852 mm, so 50 mm: 15.22·9·5 = 684.9 N, margin 52.2 %. Fv = 225 N,
// m = 0.105 kg/m.
TEST_F(ReadmeDrive, HandComputedRow) {
  EXPECT_NEAR(load.torque, 5.115694, 1e-6);
  EXPECT_EQ(row.teeth_in_mesh, 9);
  const Sizing s = size_row(drive, row, load, shipped("T5"));
  EXPECT_EQ(s.refusal, Refusal::none);
  EXPECT_NEAR(s.pull, 450, 1e-9);
  EXPECT_EQ(s.small_rpm, 1400);
  EXPECT_EQ(s.tooth_force, 15.22);
  EXPECT_EQ(s.counted_teeth, 9);
  EXPECT_NEAR(s.required_width, 4500 / (15.22 * 9), 1e-9);
  EXPECT_EQ(s.width.belt, 50);
  EXPECT_NEAR(s.capacity, 684.9, 1e-9);
  EXPECT_NEAR(s.margin, 684.9 / 450 - 1, 1e-12);
  EXPECT_TRUE(s.cords_carry);
  EXPECT_NEAR(s.pretension, 225, 1e-9);
  EXPECT_NEAR(s.shaft_load, 450 * std::sin(row.wrap * std::numbers::pi / 360), 1e-9);
  EXPECT_NEAR(s.belt_speed, std::numbers::pi * (100 / std::numbers::pi) * 1400 / 60000, 1e-12);
  const double span =
      std::sqrt(row.centre * row.centre - std::pow((250 - 100) / std::numbers::pi / 2, 2));
  EXPECT_NEAR(s.span, span, 1e-9);
  EXPECT_NEAR(s.span_frequency, std::sqrt(225 / 0.105) / (2 * span / 1000), 1e-9);
  EXPECT_TRUE(s.warnings.empty());
}

// Ammeraal Beltech, Timing Belts Catalogue (2006), "Calculation examples", p. 155: a T20 belt
// with a pull of 5497 N, 12 teeth counted and a specific tooth force of 9.554 N/mm needs
// 47.9 mm, so the standard 50 mm; its cords (5700 N at 50 mm) carry the pull. Their table's
// numbers stand in for ours here; the method is the same.
TEST(WorkedExample, AmmeraalT20) {
  const ToothForceRow force[] = {{0, 95.54}};
  const WidthData widths[] = {
      {25, 2850, 0.18}, {32, 3650, 0.24}, {50, 5700, 0.37}, {75, 8550, 0.55}};
  const drive::Drive drive = drive::make_drive(profile("T20"), 40, 40);
  const drive::Row row = drive::row_for_belt(drive, 100);
  ASSERT_GE(row.teeth_in_mesh, 12);
  const double d1 = drive.first.pitch_diameter;
  const Sizing s = size_row(drive, row, {5497 * d1 / 2000, 100, 1}, {"Ammeraal", force, widths});
  EXPECT_NEAR(s.pull, 5497, 1e-9);
  EXPECT_EQ(s.counted_teeth, 12);
  EXPECT_NEAR(s.required_width, 47.9, 0.05);
  EXPECT_EQ(s.width.belt, 50);
  EXPECT_TRUE(s.cords_carry);
}

// belt-pilot.com (CONTI SYNCHROFLEX calculation example, index.php?L=2&id=65): 300 N·m on a
// 25-tooth pulley of 10 mm pitch (d0 79.58 mm) gives FU = 2·10³·M/d0 = 7539 N.
TEST(WorkedExample, PullFromTorque) {
  const drive::Drive drive = drive::make_drive(profile("T10"), 25, 25);
  const drive::Row row = drive::row_for_belt(drive, 150);
  const ToothForceRow force[] = {{0, 100}};
  const WidthData widths[] = {{100, 16000, 0}};
  const Sizing s = size_row(drive, row, {300, 800, 1}, {"example", force, widths});
  EXPECT_NEAR(s.pull, 7539, 1);
}

TEST_F(ReadmeDrive, TeethInMeshCountedAsAtMostTwelve) {
  const drive::Drive big = drive::make_drive(profile("T5"), 50, 125);
  const drive::Row long_belt = drive::row_for_belt(big, 230);
  ASSERT_EQ(long_belt.teeth_in_mesh, 22);
  EXPECT_EQ(size_row(big, long_belt, load, shipped("T5")).counted_teeth, 12);
}

// Each width is chosen up to its capacity exactly, the next one just above; the same at the
// cords' limit. ELATECH T5: 10 mm 360 N, 16 mm 570 N, 25 mm 900 N.
TEST(WidthChoice, AtEachBoundary) {
  const auto widths = default_table(profile("T5"))->widths;
  struct Case {
    double pull;
    double per_cm;  // Fspez·ze
    double chosen;  // 0: none
  };
  const double above_160 = std::nextafter(160.0, 1e9);
  const Case cases[] = {
      {100, 100, 10},                          // teeth: 100 N/cm·1.0 cm = 100 N
      {std::nextafter(100.0, 1e9), 100, 16},   //   just above
      {160, 100, 16},                          // 16 mm: 160 N
      {above_160, 100, 25},                    //   just above
      {360, 1000, 10},                         // cords: 360 N at 10 mm
      {std::nextafter(360.0, 1e9), 1000, 16},  //   just above
      {3600, 1000, 100},                       // the widest, at its cords
      {std::nextafter(3600.0, 1e9), 1000, 0},  //   no width carries
      {1000, 100, 100},                        // teeth of 100 mm: 1000 N
      {std::nextafter(1000.0, 1e9), 100, 0},
  };
  for (const Case& c : cases) {
    const WidthData* width = narrowest_carrying(widths, c.pull, c.per_cm);
    EXPECT_EQ(width ? width->belt : 0, c.chosen) << c.pull << " N, " << c.per_cm << " N/cm";
  }
}

TEST_F(ReadmeDrive, WidthAskedFor) {
  // A width that carries: its own numbers, no warning.
  Sizing s = size_row(drive, row, load, shipped("T5"), 75);
  EXPECT_EQ(s.width.belt, 75);
  EXPECT_NEAR(s.capacity, 15.22 * 9 * 7.5, 1e-9);
  EXPECT_TRUE(s.warnings.empty());
  // One that does not: shown, with the warning.
  s = size_row(drive, row, load, shipped("T5"), 10);
  EXPECT_EQ(s.width.belt, 10);
  EXPECT_LT(s.margin, 0);
  ASSERT_EQ(s.warnings.size(), 1u);
  EXPECT_EQ(s.warnings[0], Warning::width_too_weak);
  // Not a width of the table: refused.
  EXPECT_EQ(size_row(drive, row, load, shipped("T5"), 12).refusal, Refusal::width_not_standard);
}

TEST_F(ReadmeDrive, NoWidthCarries) {
  const Sizing s = size_row(drive, row, {50, 1400, 1.4}, shipped("T5"));
  EXPECT_EQ(s.refusal, Refusal::none);
  EXPECT_EQ(s.width.belt, 100);  // the widest, shown
  EXPECT_LT(s.margin, 0);
  EXPECT_FALSE(s.cords_carry);
  ASSERT_EQ(s.warnings.size(), 1u);
  EXPECT_EQ(s.warnings[0], Warning::no_width_carries);
}

TEST_F(ReadmeDrive, SpeedAboveTheTable) {
  const Sizing s = size_row(drive, row, {0.1, 12000, 1.4}, shipped("T5"));
  EXPECT_EQ(s.refusal, Refusal::none);
  EXPECT_NEAR(s.tooth_force, 8.44 - 0.18 * 4, 1e-12);
  ASSERT_EQ(s.warnings.size(), 1u);
  EXPECT_EQ(s.warnings[0], Warning::speed_above_table);
  // Where the continued line reaches zero, refused.
  const ToothForceRow falling[] = {{0, 10}, {1000, 5}};
  const auto widths = default_table(profile("T5"))->widths;
  EXPECT_EQ(size_row(drive, row, load, {"user", falling, widths}).refusal,
            Refusal::none);  // 1400 rpm: 3 N/cm
  EXPECT_EQ(size_row(drive, row, {1, 2000, 1}, {"user", falling, widths}).refusal,
            Refusal::speed_beyond_table);
}

// The smaller pulley's speed counts: a drive that speeds up runs its small pulley faster.
TEST(SmallerPulleySpeed, SpeedUpDrive) {
  const drive::Drive drive = drive::make_drive(profile("T5"), 50, 20);
  const drive::Row row = drive::row_for_belt(drive, 175);
  const Sizing s = size_row(drive, row, {1, 560, 1}, shipped("T5"));
  EXPECT_EQ(s.small_rpm, 1400);
  EXPECT_EQ(s.tooth_force, 15.22);
}

TEST(T10, NeedsTheUsersTableAndHasNoMass) {
  const Profile& t10 = profile("T10");
  const drive::Drive drive = drive::make_drive(t10, 20, 40);
  const drive::Row row = drive::row_for_belt(drive, 100);
  EXPECT_EQ(size_row(drive, row, {5, 1000, 1.4}, shipped("T10")).refusal, Refusal::no_tooth_force);
  const ToothForceRow user[] = {{0, 50}, {2000, 30}};
  const Sizing s = size_row(drive, row, {5, 1000, 1.4}, {"user", user, default_table(t10)->widths});
  EXPECT_EQ(s.refusal, Refusal::none);
  EXPECT_EQ(s.tooth_force, 40);
  EXPECT_EQ(s.span_frequency, 0);
  ASSERT_EQ(s.warnings.size(), 1u);
  EXPECT_EQ(s.warnings[0], Warning::no_mass);
}

// Every load within the limits sizes to finite numbers, at the extremes of each: the smallest
// and the largest pulley of every profile with a table, the limits of torque, speed and factor.
TEST(Limits, EveryNumberOfASizingWithinThemIsFinite) {
  for (const char* name : {"T2.5", "T5", "T20"}) {
    for (const auto& [z1, z2, belt] : {std::tuple{1, 1, 10}, std::tuple{1, 3600, 10'000},
                                       std::tuple{3600, 1, 10'000}, std::tuple{150, 150, 400}}) {
      const drive::Drive drive = drive::make_drive(profile(name), z1, z2);
      const drive::Row row = drive::row_for_belt(drive, belt);
      for (const double torque : {min_torque, max_torque}) {
        for (const double rpm : {1e-300, 1.0, max_rpm}) {
          for (const double factor : {min_service_factor, max_service_factor}) {
            const Sizing s = size_row(drive, row, {torque, rpm, factor}, shipped(name));
            SCOPED_TRACE(std::string(name) + " " + std::to_string(z1) + "/" + std::to_string(z2) +
                         " M " + std::to_string(torque) + " n " + std::to_string(rpm));
            EXPECT_NE(s.refusal, Refusal::not_finite);
            if (s.refusal != Refusal::none) continue;
            for (const double value : {s.pull, s.capacity, s.margin, s.pretension, s.shaft_load,
                                       s.belt_speed, s.span, s.span_frequency}) {
              EXPECT_TRUE(std::isfinite(value)) << value;
            }
          }
        }
      }
    }
  }
  // The power's limit is within the torque's at any speed a motor turns a belt at (1 rpm up).
  EXPECT_LE(torque_from_power(max_kilowatts, 100), max_torque);
}

// Beyond the limits a number overflows: refused, never shown.
TEST_F(ReadmeDrive, OverflowIsRefused) {
  for (const Load& beyond : {Load{1e308, 1400, 1.4}, Load{5, 1400, 1e308}, Load{4.9e-324, 1400, 1},
                             Load{5, 1e308, 1.4}}) {
    const Sizing s = size_row(drive, row, beyond, shipped("T5"));
    EXPECT_TRUE(s.refusal == Refusal::not_finite || s.refusal == Refusal::speed_beyond_table)
        << beyond.torque << " " << beyond.driver_rpm << " " << beyond.service_factor;
  }
  EXPECT_EQ(size_row(drive, row, {1e308, 1400, 1.4}, shipped("T5")).refusal, Refusal::not_finite);
}

}  // namespace
}  // namespace tandrel::load
