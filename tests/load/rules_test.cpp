// The makers' rules on single rows: the welded belt against the open one, BRECO's pretension
// bands at their edges, the belt speed limit and the table's last row, a peak torque, the
// maker's smallest pulley and the tension card. Each case computed by hand beside it from the
// shipped tables (load/shipped_tables.cpp cites their pages).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <tuple>

#include "calc/profiles.h"
#include "drive/drive.h"
#include "load/belt_rules.h"
#include "load/ruled_sizing.h"
#include "load/sizing.h"
#include "load/tables.h"

namespace tandrel::load {
namespace {

const Profile& profile(const char* name) {
  return *find_profile(name);
}

BeltTables table_belt(const char* profile_name, const char* table_name) {
  const LoadTable& table = *find_table(profile(profile_name), table_name);
  return {table.name, table.tooth_force, table.widths};
}

bool has(const RuledSizing& s, RuleWarning warning) {
  for (RuleWarning w : s.warnings) {
    if (w == warning) return true;
  }
  return false;
}

// The README's first design: T5 on 50 and 125 teeth, belt of 230, 0.75 kW at 1400 rpm, K 1.4.
struct ReadmeDesign : ::testing::Test {
  drive::Drive drive = drive::make_drive(profile("T5"), 50, 125);
  drive::Row row = drive::row_for_belt(drive, 230);
  Load load{torque_from_power(0.75, 1400), 1400, 1.4};
  BeltTables belt = table_belt("T5", "ELATECH");
  const MakerRules& rules = maker_rules(profile("T5"), "ELATECH");
};

// Open length (type M) by hand: Ft = 2000·7.16197/79.5775 = 180 N; 22 teeth in mesh, 12 count;
// Fspez(1400) = 15.22: the teeth need 10·180/(15.22·12) = 9.856 mm, so 10 mm (182.64 N, 1.5 %).
// v = π·79.5775·1400/60000 = 5.8333 m/s; m = 0.021 kg/m: m·v² = 0.7146 N; Fv = Ft/2 = 90 N
// (ELATECH gives no rule of its own); strand 270.71 N within the 360 N of 10 mm. Every column
// is the one the method of sizing.h gives (the README's row).
TEST_F(ReadmeDesign, OpenLengthKeepsEveryColumn) {
  const RuledSizing r = size_ruled(drive, row, load, belt, rules, {BeltType::open, false, 0});
  ASSERT_EQ(r.refusal, RuleRefusal::none);
  const Sizing plain = size_row(drive, row, load, belt);
  const Sizing& s = r.sizing;
  EXPECT_EQ(s.counted_teeth, 12);
  EXPECT_EQ(s.width.belt, 10);
  for (const auto& [ruled, method] : {std::pair{s.pull, plain.pull},
                                      {s.tooth_force, plain.tooth_force},
                                      {s.required_width, plain.required_width},
                                      {s.capacity, plain.capacity},
                                      {s.margin, plain.margin},
                                      {s.pretension, plain.pretension},
                                      {s.shaft_load, plain.shaft_load},
                                      {s.belt_speed, plain.belt_speed},
                                      {s.span, plain.span},
                                      {s.span_frequency, plain.span_frequency}}) {
    EXPECT_EQ(ruled, method);
  }
  EXPECT_EQ(s.width.belt, plain.width.belt);
  EXPECT_EQ(s.cords_carry, plain.cords_carry);
  EXPECT_NEAR(s.pull, 180, 1e-9);
  EXPECT_NEAR(r.speed, 35.0 / 6, 1e-12);
  EXPECT_NEAR(r.centrifugal, 0.021 * (35.0 / 6) * (35.0 / 6), 1e-12);
  EXPECT_NEAR(r.strand_force, 180 + 90 + 0.021 * (35.0 / 6) * (35.0 / 6), 1e-9);
  EXPECT_EQ(r.cord_limit, 360);
  EXPECT_EQ(r.pretension_rule, PretensionRule::half_pull);
  EXPECT_EQ(r.speed_limit, 80);
  EXPECT_TRUE(r.warnings.empty());
}

// Welded endless (type V): 6 teeth count, so the teeth need 10·180/(15.22·6) = 19.71 mm: 25 mm
// (228.3 N, 26.8 %), whose cords carry half of 900 N; strand 180 + 90 + 0.053·v² = 271.80 N.
TEST_F(ReadmeDesign, WeldedEndlessCountsSixTeethAndHalfTheCords) {
  const RuledSizing r = size_ruled(drive, row, load, belt, rules, {BeltType::endless, false, 0});
  ASSERT_EQ(r.refusal, RuleRefusal::none);
  EXPECT_EQ(r.sizing.counted_teeth, 6);
  EXPECT_NEAR(r.sizing.required_width, 1800 / (15.22 * 6), 1e-9);
  EXPECT_EQ(r.sizing.width.belt, 25);
  EXPECT_NEAR(r.sizing.capacity, 15.22 * 6 * 2.5, 1e-9);
  EXPECT_EQ(r.cord_limit, 450);
  EXPECT_NEAR(r.strand_force, 270 + 0.053 * (35.0 / 6) * (35.0 / 6), 1e-9);
  EXPECT_TRUE(r.sizing.cords_carry);
  EXPECT_FALSE(has(r, RuleWarning::welded_borrowed));  // ELATECH prints its own type V rule
  // The 10 mm belt asked for: warned as too weak for a welded belt, fine for an open one.
  const RuledSizing asked =
      size_ruled(drive, row, load, belt, rules, {BeltType::endless, false, 0}, 10.0);
  EXPECT_EQ(asked.sizing.warnings.front(), Warning::width_too_weak);
  EXPECT_TRUE(
      size_ruled(drive, row, load, belt, rules, {BeltType::open, false, 0}, 10.0).warnings.empty());
}

// BRECO's pretension for two shafts at the edges of its bands: Ft/3 up to 59 belt teeth, Ft/2
// from 60 to 150, 2·Ft/3 from 151; the README's 230-tooth drive: 2·180/3 = 120 N, not 90 N.
TEST(Pretension, BrecoBandsAtTheirEdges) {
  for (const auto& [teeth, share] : {std::tuple{59, 1.0 / 3},
                                     {60, 0.5},
                                     {150, 0.5},
                                     {151, 2.0 / 3},
                                     {230, 2.0 / 3},
                                     {1, 1.0 / 3}}) {
    EXPECT_DOUBLE_EQ(pretension(PretensionRule::breco_bands, 180, teeth), 180 * share) << teeth;
    EXPECT_DOUBLE_EQ(pretension(PretensionRule::half_pull, 180, teeth), 90) << teeth;
  }
  EXPECT_DOUBLE_EQ(pretension(PretensionRule::breco_bands, 180, 230), 120);
}

// The bands in a whole sizing: BRECO T20 on 20 and 20 teeth, 50 N·m at 300 rpm, K 1; belts of
// 59, 60, 150 and 151 teeth. Ft = 2000·50/127.324 = 785.4 N; the shaft load follows Fv.
TEST(Pretension, BrecoBandsInASizing) {
  const drive::Drive drive = drive::make_drive(profile("T20"), 20, 20);
  const BeltTables belt = table_belt("T20", "BRECO");
  const MakerRules& rules = maker_rules(profile("T20"), "breco");
  EXPECT_EQ(rules.pretension, PretensionRule::breco_bands);
  for (const auto& [teeth, share] :
       {std::tuple{59, 1.0 / 3}, {60, 0.5}, {150, 0.5}, {151, 2.0 / 3}}) {
    const drive::Row row = drive::row_for_belt(drive, teeth);
    const RuledSizing r =
        size_ruled(drive, row, {50, 300, 1}, belt, rules, {BeltType::open, false, 0});
    ASSERT_EQ(r.refusal, RuleRefusal::none) << teeth;
    EXPECT_NEAR(r.sizing.pull, 2000 * 50 / (400 / std::numbers::pi), 1e-9);
    EXPECT_NEAR(r.sizing.pretension, r.sizing.pull * share, 1e-9) << teeth;
    EXPECT_NEAR(r.sizing.shaft_load, 2 * r.sizing.pretension * std::sin(std::numbers::pi / 2),
                1e-9);
  }
}

// Belt speed: T5 on 50 and 50 teeth (d = 79.577 mm) runs at v = π·d·n/60000; ELATECH's T5 table
// ends at 10 000 rpm and the profile's limit is 80 m/s (19 200 rpm on this pulley).
//   12 000 rpm: 50 m/s, above the table: refused; asked to extrapolate, sized with a warning.
//   20 000 rpm: 83.3 m/s: refused for speed even when extrapolating.
TEST(Speed, BeyondTheTableAndBeyondTheMakersLimit) {
  const drive::Drive drive = drive::make_drive(profile("T5"), 50, 50);
  const drive::Row row = drive::row_for_belt(drive, 150);
  const BeltTables belt = table_belt("T5", "ELATECH");
  const MakerRules& rules = maker_rules(profile("T5"), "ELATECH");
  const Load at_12000{0.2, 12'000, 1};
  EXPECT_EQ(size_ruled(drive, row, at_12000, belt, rules, {}).refusal, RuleRefusal::beyond_table);
  const RuledSizing extrapolated =
      size_ruled(drive, row, at_12000, belt, rules, {BeltType::endless, true, 0});
  EXPECT_EQ(extrapolated.refusal, RuleRefusal::none);
  EXPECT_TRUE(has(extrapolated, RuleWarning::extrapolated));
  EXPECT_NEAR(extrapolated.speed, 50, 1e-9);
  const RuledSizing fast =
      size_ruled(drive, row, {0.2, 20'000, 1}, belt, rules, {BeltType::endless, true, 0});
  EXPECT_EQ(fast.refusal, RuleRefusal::too_fast);
  EXPECT_NEAR(fast.speed, 250.0 / 3, 1e-9);
  EXPECT_EQ(fast.speed_limit, 80);
  // Within the table and the limit: the last row itself is no extrapolation.
  EXPECT_EQ(size_ruled(drive, row, {0.2, 10'000, 1}, belt, rules, {}).refusal, RuleRefusal::none);
}

// The makers' speed limits per profile, as printed (m/s).
TEST(Speed, LimitsPerProfile) {
  for (const auto& [name, limit] :
       {std::pair{"T2.5", 80.0}, {"T5", 80.0}, {"T10", 60.0}, {"T20", 40.0}}) {
    EXPECT_EQ(maker_rules(profile(name), "").max_speed, limit) << name;
  }
}

// A peak torque of 15 N·m on the README's design (open length): Fpeak = 2000·15/79.5775 =
// 377.0 N, carried at the table's slowest row (0 rpm, 24.70 N/cm) by 12 teeth: the teeth need
// 10·377.0/(24.70·12) = 12.72 mm, so 16 mm (its own margin 24.70·12·1.6/377.0 − 1 = 25.8 %),
// where the load alone takes 10 mm. The peak is checked at 0 rpm as well.
TEST_F(ReadmeDesign, PeakTorqueAtTheSlowestRow) {
  const double peak = 2000 * 15 / (250 / std::numbers::pi);
  const RuledSizing r = size_ruled(drive, row, load, belt, rules, {BeltType::open, false, 15});
  ASSERT_EQ(r.refusal, RuleRefusal::none);
  EXPECT_NEAR(r.peak_pull, peak, 1e-9);
  EXPECT_EQ(r.peak_tooth_force, 24.70);
  EXPECT_EQ(r.sizing.width.belt, 16);
  EXPECT_NEAR(r.peak_margin, 24.70 * 12 * 1.6 / peak - 1, 1e-12);
  EXPECT_FALSE(has(r, RuleWarning::peak_too_weak));
  const RuledSizing weak =
      size_ruled(drive, row, load, belt, rules, {BeltType::open, false, 15}, 10.0);
  EXPECT_TRUE(has(weak, RuleWarning::peak_too_weak));
  EXPECT_LT(weak.peak_margin, 0);
  const RuledSizing standing =
      size_ruled(drive, row, {load.torque, 0, 1.4}, belt, rules, {BeltType::open, false, 15});
  EXPECT_EQ(standing.refusal, RuleRefusal::none);
  EXPECT_EQ(standing.sizing.width.belt, 16);
  EXPECT_EQ(standing.speed, 0);
}

// Where a source gives no welded rule, the table takes ELATECH's and says so; the maker's
// smallest pulley (BRECO T2.5: 15 teeth) warns below it.
TEST(MakerRules, BorrowedWeldedRuleAndSmallestPulley) {
  for (const auto& [name, table, borrowed, smallest] : {std::tuple{"T2.5", "ELATECH", false, 0},
                                                        {"T2.5", "BRECO", true, 15},
                                                        {"T5", "ELATECH", false, 0},
                                                        {"T10", "SDP/SI", true, 0},
                                                        {"T20", "BRECO", true, 15}}) {
    const MakerRules& rules = maker_rules(profile(name), table);
    EXPECT_EQ(rules.name, table);
    EXPECT_EQ(!rules.welded_borrowed.empty(), borrowed) << name << " " << table;
    EXPECT_EQ(rules.min_pulley_teeth, smallest) << name << " " << table;
    EXPECT_EQ(mesh_limits(rules, BeltType::endless).max_counted_teeth, 6);
    EXPECT_EQ(mesh_limits(rules, BeltType::endless).cord_fraction, 0.5);
    EXPECT_EQ(mesh_limits(rules, BeltType::open).max_counted_teeth, 12);
    EXPECT_EQ(mesh_limits(rules, BeltType::open).cord_fraction, 1);
  }
  // A user's table takes its profile's default table's rules.
  EXPECT_EQ(maker_rules(profile("T2.5"), "my_table.txt").name, "ELATECH");
  EXPECT_EQ(default_belt_type, BeltType::endless);

  const drive::Drive drive = drive::make_drive(profile("T2.5"), 14, 30);
  const drive::Row row = drive::row_for_belt(drive, 100);
  const RuledSizing r = size_ruled(drive, row, {0.05, 1000, 1}, table_belt("T2.5", "BRECO"),
                                   maker_rules(profile("T2.5"), "BRECO"), {});
  ASSERT_EQ(r.refusal, RuleRefusal::none);
  EXPECT_TRUE(has(r, RuleWarning::small_pulley));
  EXPECT_TRUE(has(r, RuleWarning::welded_borrowed));
}

// The tension card: f = sqrt(Fv/m)/(2·span) at the README's 90 N, 0.021 kg/m and 346.06 mm
// span (94.6 Hz, as the README prints), and ±10 % around it; no mass, no window.
TEST(TensionCard, FrequencyWindow) {
  const FrequencyWindow w = span_frequency_window(90, 0.021, 346.06);
  EXPECT_NEAR(w.target, std::sqrt(90 / 0.021) / 0.69212, 1e-9);
  EXPECT_NEAR(w.target, 94.6, 0.05);
  EXPECT_NEAR(w.low, 0.9 * w.target, 1e-12);
  EXPECT_NEAR(w.high, 1.1 * w.target, 1e-12);
  const FrequencyWindow none = span_frequency_window(90, 0, 346.06);
  EXPECT_EQ(none.target, 0);
}

// The service factor within the makers' range.
TEST(ServiceFactor, MakersRange) {
  EXPECT_EQ(min_service_factor, 1);
  EXPECT_EQ(max_service_factor, 3);
}

}  // namespace
}  // namespace tandrel::load
