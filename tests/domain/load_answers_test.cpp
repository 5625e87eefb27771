// The load's questions as a front end asks them: the README's sizing and search from values,
// each refusal with the input it concerns and a remedy the domain takes, and the warnings as
// messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/tandrel.h"
#include "tests/support/english.h"

namespace tandrel {
namespace {

const Profile& t5 = *find_profile("T5");

// The README's load: 0.75 kW at 1400 rpm at the driving pulley, the default service factor.
LoadRequest readme_load() {
  LoadRequest request;
  request.power = 0.75;
  request.rpm = 1400;
  return request;
}

TEST(SizeDrive, SizesEveryRowByTheMakersRules) {
  const auto drive = drive_for_belt(t5, 20, 50, 175);
  ASSERT_TRUE(drive);
  // Welded endless (the default): 6 teeth count, 10·450/(15.22·6) = 49.28 mm, the 50 mm belt.
  const auto sized = size_drive(drive->drive, drive->rows, readme_load());
  ASSERT_TRUE(sized);
  ASSERT_EQ(sized->sizings.size(), 1u);
  const load::Sizing& sizing = sized->sizings[0];
  EXPECT_EQ(sizing.counted_teeth, 6);
  EXPECT_NEAR(sizing.pull, 450.0, 0.05);
  EXPECT_EQ(sizing.tooth_force, 15.22);
  EXPECT_NEAR(sizing.required_width, 49.28, 0.005);
  EXPECT_EQ(sizing.width.belt, 50);
  EXPECT_EQ(sized->ruled[0].cord_limit, 900);
  // What was taken: the torque the power makes, the default factor, ELATECH's table.
  EXPECT_NEAR(sized->load.load.torque, 5.1157, 0.0001);
  EXPECT_EQ(sized->load.load.service_factor, load::default_service_factor);
  EXPECT_TRUE(sized->load.default_factor);
  EXPECT_EQ(english(sized->tables.named()), "the ELATECH table");
  EXPECT_TRUE(sized->warnings.empty());
  // Open length: all 9 teeth count, 32.85 mm.
  LoadRequest open = readme_load();
  open.rules.belt_type = load::BeltType::open;
  const auto opened = size_drive(drive->drive, drive->rows, open);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->sizings[0].counted_teeth, 9);
  EXPECT_NEAR(opened->sizings[0].required_width, 32.85, 0.005);
}

// A user's tooth force takes the table's widths and its profile's default rules, and is named
// by its file.
TEST(SizeDrive, TakesTheUsersToothForce) {
  const Profile& t10 = *find_profile("T10");
  const auto drive = drive_for_belt(t10, 20, 40, 100);
  ASSERT_TRUE(drive);
  LoadRequest request = readme_load();
  request.tables.tooth_force = {{100, 20}, {1000, 15}, {3000, 10}};
  request.tables.file = "t10.txt";
  const auto sized = size_drive(drive->drive, drive->rows, request);
  ASSERT_TRUE(sized);
  EXPECT_EQ(english(sized->tables.named()), "your table 't10.txt'");
  EXPECT_EQ(sized->rules->name, "SDP/SI");
}

struct RefusalCase {
  const char* what;
  const char* profile;
  LoadRequest request;
  LoadRefusal::Kind kind;
  Input concerns;
  Refused refused;
  const char* in_remedy;  // the remedy names a value the domain takes
};

LoadRequest with(void (*change)(LoadRequest&)) {
  LoadRequest request = readme_load();
  change(request);
  return request;
}

TEST(SizeDrive, RefusalsSayWhatToChange) {
  using Kind = LoadRefusal::Kind;
  const RefusalCase cases[] = {
      {"width not the table's", "T5", with([](LoadRequest& r) { r.belt_width = 11; }),
       Kind::width_not_in, Input::belt_width, Refused::beyond_limit, "10, 16, 25"},
      // π·31.831 mm·48000/60000 = 80 m/s, ELATECH's limit for T5.
      {"too fast", "T5", with([](LoadRequest& r) { r.power = 0.5, r.rpm = 99'000; }),
       Kind::too_fast, Input::speed, Refused::cannot_exist, "48000 rpm or less"},
      {"beyond the table", "T5", with([](LoadRequest& r) { r.power = 0.5, r.rpm = 12'000; }),
       Kind::beyond_table, Input::speed, Refused::cannot_exist, "continued"},
      {"no tooth force left", "T5",
       with([](LoadRequest& r) { r.power = 0.5, r.rpm = 40'000, r.rules.extrapolate = true; }),
       Kind::sizing, Input::speed, Refused::cannot_exist, "33444 rpm or less"},
      {"no table published", "T10", readme_load(), Kind::no_tooth_force, Input::table,
       Refused::cannot_exist, "tooth-force table"},
      {"unknown table", "T5", with([](LoadRequest& r) { r.tables.name = "BRECO"; }),
       Kind::unknown_table, Input::table, Refused::beyond_limit, "use ELATECH"},
      {"neither power nor torque", "T5", with([](LoadRequest& r) { r.power.reset(); }),
       Kind::power_or_torque, Input::power, Refused::cannot_exist, "power or the torque"},
      {"both power and torque", "T5", with([](LoadRequest& r) { r.torque = 5; }),
       Kind::power_or_torque, Input::power, Refused::cannot_exist, "power or the torque"},
      {"speed above", "T5", with([](LoadRequest& r) { r.rpm = 1e308; }), Kind::above_limit,
       Input::speed, Refused::beyond_limit, "100000 or less"},
      {"speed zero", "T5", with([](LoadRequest& r) { r.rpm = 0; }), Kind::below_limit, Input::speed,
       Refused::beyond_limit, "above zero"},
      {"power above", "T5", with([](LoadRequest& r) { r.power = 1e9; }), Kind::above_limit,
       Input::power, Refused::beyond_limit, "10000 or less"},
      {"a torque too large", "T5", with([](LoadRequest& r) { r.power = 10'000, r.rpm = 0.001; }),
       Kind::torque_above, Input::speed, Refused::beyond_limit, "95.49296585513721 rpm or more"},
      {"a torque too small", "T5", with([](LoadRequest& r) { r.power = 1e-12, r.rpm = 1; }),
       Kind::torque_below, Input::power, Refused::beyond_limit, "kW or more"},
      {"torque below", "T5", with([](LoadRequest& r) { r.power.reset(), r.torque = 1e-9; }),
       Kind::below_limit, Input::torque, Refused::beyond_limit, "0.000001 or more"},
      {"peak above", "T5", with([](LoadRequest& r) { r.rules.peak_torque = 1e7; }),
       Kind::above_limit, Input::peak_torque, Refused::beyond_limit, "1000000 or less"},
      {"factor below", "T5", with([](LoadRequest& r) { r.service_factor = 0.5; }),
       Kind::below_limit, Input::service_factor, Refused::beyond_limit, "1 or more"},
      {"factor above", "T5", with([](LoadRequest& r) { r.service_factor = 5; }), Kind::above_limit,
       Input::service_factor, Refused::beyond_limit, "3 or less"},
      {"the user's rows falling", "T5", with([](LoadRequest& r) {
         r.tables.tooth_force = {{1000, 15}, {100, 20}};
       }),
       Kind::unknown_table, Input::table, Refused::beyond_limit, "rising in rpm"},
      {"a force of nothing", "T5", with([](LoadRequest& r) {
         r.tables.tooth_force = {{0, 0}};
       }),
       Kind::unknown_table, Input::table, Refused::beyond_limit, "rising in rpm"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto drive = drive_for_belt(*find_profile(c.profile), 20, 50, 175);
    ASSERT_TRUE(drive);
    const auto sized = size_drive(drive->drive, drive->rows, c.request);
    ASSERT_FALSE(sized);
    const LoadRefusal& refusal = sized.refusal();
    EXPECT_EQ(refusal.kind, c.kind) << english(refusal);
    EXPECT_EQ(refusal.concerns, c.concerns) << english(refusal);
    EXPECT_EQ(refusal.refused, c.refused) << english(refusal);
    EXPECT_NE(english(refusal.remedy).find(c.in_remedy), std::string::npos) << english(refusal);
  }
}

// A value's remedy is a value the domain takes: there, that refusal is gone.
TEST(SizeDrive, RemedyValuesAreTaken) {
  const auto drive = drive_for_belt(t5, 20, 50, 175);
  ASSERT_TRUE(drive);
  LoadRequest fast = readme_load();
  fast.power = 0.5;
  fast.rpm = 99'000;
  const auto refused = size_drive(drive->drive, drive->rows, fast);
  ASSERT_FALSE(refused);
  // At 48000 rpm the belt is no longer too fast (the table's end refuses it next).
  fast.rpm = refused.refusal().remedy_value;
  const auto again = size_drive(drive->drive, drive->rows, fast);
  EXPECT_TRUE(again || again.refusal().kind != LoadRefusal::Kind::too_fast);
  const auto high = power_refusal(10'000, 0.001);
  ASSERT_TRUE(high);
  EXPECT_FALSE(power_refusal(10'000, high->remedy_value));
  const auto low = power_refusal(1e-12, 1);
  ASSERT_TRUE(low);
  EXPECT_FALSE(power_refusal(low->remedy_value, 1));
  const auto factor = limit_refusal(Input::service_factor, 5);
  ASSERT_TRUE(factor);
  EXPECT_FALSE(limit_refusal(Input::service_factor, factor->remedy_value));
}

DesignQuery readme_query() {
  DesignQuery query;
  query.load = readme_load();
  query.load.rules.belt_type = load::BeltType::open;
  query.ratio = 2.5;
  query.centre_min = 300;
  query.centre_max = 400;
  query.profile = &t5;
  return query;
}

TEST(DesignDrives, FindsTheReadmeDrive) {
  const auto design = design_drives(readme_query());
  ASSERT_TRUE(design);
  const load::Candidate& best = design->design.candidates.front();
  EXPECT_EQ(best.drive.first.teeth, 50);
  EXPECT_EQ(best.drive.second.teeth, 123);
  EXPECT_EQ(best.row.belt_teeth, 228);
  EXPECT_EQ(design->ratio_tolerance, load::DesignRequest{}.ratio_tolerance);
  // A welded endless belt counts 6 teeth in mesh: 10 mm carries on 99 and 243 teeth first.
  DesignQuery endless = readme_query();
  endless.load.rules.belt_type = load::BeltType::endless;
  const auto welded = design_drives(endless);
  ASSERT_TRUE(welded);
  EXPECT_EQ(welded->design.candidates.front().drive.first.teeth, 99);
  EXPECT_EQ(welded->design.candidates.front().drive.second.teeth, 243);
  EXPECT_EQ(welded->design.candidates.front().sizing.width.belt, 10);
  // The driven speed gives the same ratio.
  DesignQuery driven = readme_query();
  driven.ratio.reset();
  driven.driven_rpm = 560;
  const auto by_speed = design_drives(driven);
  ASSERT_TRUE(by_speed);
  EXPECT_EQ(by_speed->ratio, 2.5);
}

// Every profile searched: one without a tooth force is left out with a warning.
TEST(DesignDrives, SaysWhichProfilesAreLeftOut) {
  DesignQuery every = readme_query();
  every.profile = nullptr;
  every.count = 1;
  const auto design = design_drives(every);
  ASSERT_TRUE(design);
  ASSERT_EQ(design->warnings.size(), 1u);
  EXPECT_EQ(english(design->warnings[0].message).rfind("T10 left out: no T10 tooth-force", 0), 0u);
  EXPECT_EQ(design->warnings[0].row, no_row);
}

TEST(DesignDrives, RefusalsConcernTheirInput) {
  using Kind = LoadRefusal::Kind;
  DesignQuery beyond = readme_query();
  beyond.centre_max = 1e9;
  DesignQuery narrow = readme_query();
  narrow.centre_min = narrow.centre_max = 300.0001;
  narrow.ratio_tolerance = 0;
  DesignQuery heavy = readme_query();
  heavy.load.power = 500;
  heavy.load.rpm = 100;
  DesignQuery reversed = readme_query();
  reversed.centre_min = 500;
  DesignQuery steep = readme_query();
  steep.ratio = 100;
  DesignQuery driven = readme_query();
  driven.ratio.reset();
  driven.driven_rpm = 1;
  DesignQuery both = readme_query();
  both.driven_rpm = 560;
  DesignQuery tolerance = readme_query();
  tolerance.ratio_tolerance = 0.5;
  DesignQuery count = readme_query();
  count.count = 5000;
  DesignQuery belts = readme_query();
  belts.belts = {230, 228};
  DesignQuery t10 = readme_query();
  t10.profile = find_profile("T10");
  const struct {
    const char* what;
    DesignQuery query;
    Kind kind;
    Input concerns;
    Refused refused;
  } cases[] = {
      {"beyond", beyond, Kind::window_beyond, Input::centre, Refused::beyond_limit},
      {"narrow", narrow, Kind::none_fits, Input::centre, Refused::cannot_exist},
      {"heavy", heavy, Kind::none_carries, Input::power, Refused::cannot_exist},
      {"reversed", reversed, Kind::window_reversed, Input::centre, Refused::beyond_limit},
      {"steep", steep, Kind::above_limit, Input::ratio, Refused::beyond_limit},
      {"driven", driven, Kind::driven_outside, Input::driven_speed, Refused::beyond_limit},
      {"both", both, Kind::ratio_or_driven, Input::ratio, Refused::cannot_exist},
      {"tolerance", tolerance, Kind::above_limit, Input::ratio_tolerance, Refused::beyond_limit},
      {"count", count, Kind::above_limit, Input::count, Refused::beyond_limit},
      {"belts falling", belts, Kind::above_limit, Input::belt, Refused::beyond_limit},
      {"T10", t10, Kind::no_tooth_force, Input::table, Refused::cannot_exist},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto design = design_drives(c.query);
    ASSERT_FALSE(design);
    EXPECT_EQ(design.refusal().kind, c.kind) << english(design.refusal());
    EXPECT_EQ(design.refusal().concerns, c.concerns) << english(design.refusal());
    EXPECT_EQ(design.refusal().refused, c.refused) << english(design.refusal());
    EXPECT_FALSE(design.refusal().remedy.empty());
  }
}

std::vector<MessageId> ids_of(const SizedDrive& sized) {
  std::vector<MessageId> ids;
  for (const Warning& warning : sized.warnings) ids.push_back(warning.message.id);
  return ids;
}

// The method's warnings and the rules' as one type: a 50 mm belt asked for carries the running
// pull but not a peak of 15 N·m (942.5 N against 24.70·6·5 = 741.0 N at rest): the peak's
// warning alone. BRECO's T2.5 table borrows ELATECH's welded rule, and 12 teeth is below its 15.
TEST(SizeDrive, WarningsOfTheMethodAndTheRulesAsOne) {
  const auto t5_drive = drive_for_belt(t5, 20, 50, 175);
  ASSERT_TRUE(t5_drive);
  LoadRequest peak_request = readme_load();
  peak_request.belt_width = 50;
  peak_request.rules.peak_torque = 15;
  const auto peak = size_drive(t5_drive->drive, t5_drive->rows, peak_request);
  ASSERT_TRUE(peak);
  ASSERT_EQ(ids_of(*peak), (std::vector<MessageId>{MessageId::warning_with_advice}));
  EXPECT_EQ(peak->warnings[0].message.inner[0].id, MessageId::peak_not_carried);
  EXPECT_EQ(english(peak->warnings[0].message.inner[1]), "give a wider belt or larger pulleys");

  const Profile& t2_5 = *find_profile("T2.5");
  const auto small = drive_for_belt(t2_5, 12, 50, 300);
  ASSERT_TRUE(small);
  LoadRequest breco;
  breco.power = 0.1;
  breco.rpm = 1000;
  breco.tables.name = "BRECO";
  const auto sized = size_drive(small->drive, small->rows, breco);
  ASSERT_TRUE(sized);
  EXPECT_EQ(ids_of(*sized), (std::vector<MessageId>{MessageId::no_width_carries_pull,
                                                    MessageId::welded_rule_borrowed,
                                                    MessageId::below_makers_smallest}));
  EXPECT_EQ(sized->warnings[0].row, 0u);
  EXPECT_EQ(english(sized->warnings[2].message),
            "the 12-tooth pulley is below the 15 teeth BRECO asks for (BRECO belt data, 3. "
            "Flexibility, zmin without contraflexure): use a larger pulley");
}

}  // namespace
}  // namespace tandrel
