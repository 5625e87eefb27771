// The drive search against a brute-force enumeration of every pulley pair and every belt, for
// a few windows; and its two refusals.
#include "load/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "calc/profiles.h"
#include "drawing/pulley_drawing.h"
#include "drive/drive.h"
#include "load/belt_rules.h"
#include "load/ruled_sizing.h"
#include "load/tables.h"

namespace tandrel::load {
namespace {

std::vector<ProfileBelt> every_profile_with_a_table() {
  std::vector<ProfileBelt> profiles;
  for (const Profile& profile : profile_table) {
    const LoadTable& table = *default_table(profile);
    if (table.tooth_force.empty()) continue;
    profiles.push_back({&profile, {table.name, table.tooth_force, table.widths}});
  }
  return profiles;
}

// Every pair with z1 up to the limit and z2 within the tolerance, every belt from 1 tooth to
// past the window, sized; the best belt of each pair kept; all ranked.
std::vector<Candidate> brute_force(const DesignRequest& request) {
  const double middle = (request.centre_min + request.centre_max) / 2;
  std::map<std::tuple<const Profile*, int, int>, Candidate> best;
  for (const ProfileBelt& pb : request.profiles) {
    const Profile& profile = *pb.profile;
    // Small pulleys down to the smallest that can be made (checked count by count elsewhere).
    const int minimum = request.small_pulleys ? drawing::smallest_drawable_teeth(profile)
                                              : profile.usual_minimum_teeth;
    for (int z1 = minimum; z1 <= request.max_driver_teeth; ++z1) {
      for (int z2 = minimum; z2 <= z1 * request.ratio * 1.5 + 2; ++z2) {
        const double error = (double(z2) / z1 - request.ratio) / request.ratio;
        if (std::abs(error) > request.ratio_tolerance + 1e-12) continue;
        const drive::Drive drive = drive::make_drive(profile, z1, z2);
        const double longest = drive::belt_length(drive.belt, request.centre_max) / profile.pitch;
        for (int n = 1; n <= longest + 2; ++n) {
          if (!request.belts.empty() &&
              !std::binary_search(request.belts.begin(), request.belts.end(), n)) {
            continue;
          }
          const drive::Row row = drive::row_for_belt(drive, n);
          if (row.centre < request.centre_min || row.centre > request.centre_max ||
              row.centre <= drive.touch_limit) {
            continue;
          }
          Candidate candidate{drive, row, size_row(drive, row, request.load, pb.tables), error};
          std::int32_t maker_minimum = 0;
          if (request.rules) {
            const MakerRules& rules = maker_rules(profile, pb.tables.name);
            candidate.ruled =
                size_ruled(drive, row, request.load, pb.tables, rules, *request.rules);
            if (candidate.ruled.refusal != RuleRefusal::none) continue;
            candidate.sizing = candidate.ruled.sizing;
            maker_minimum = rules.min_pulley_teeth;
          }
          if (!admissible(drive, row, candidate.sizing, request.small_pulleys, maker_minimum)) {
            continue;
          }
          const auto key = std::make_tuple(&profile, z1, z2);
          const auto it = best.find(key);
          if (it == best.end()) {
            best.emplace(key, candidate);
          } else if (ranks_before(candidate, it->second, middle)) {
            it->second = candidate;
          }
        }
      }
    }
  }
  std::vector<Candidate> all;
  for (const auto& [key, candidate] : best) all.push_back(candidate);
  std::sort(all.begin(), all.end(),
            [&](const Candidate& a, const Candidate& b) { return ranks_before(a, b, middle); });
  return all;
}

std::string described(const Candidate& c) {
  return std::string(c.drive.profile->name) + " " + std::to_string(c.drive.first.teeth) + "/" +
         std::to_string(c.drive.second.teeth) + " belt " + std::to_string(c.row.belt_teeth) +
         " width " + std::to_string(c.sizing.width.belt) + " Fv " +
         std::to_string(c.sizing.pretension);
}

void expect_same_as_brute_force(const DesignRequest& request) {
  const Design found = design(request);
  const std::vector<Candidate> expected = brute_force(request);
  ASSERT_FALSE(expected.empty()) << "a window with no drive compares nothing";
  const std::size_t count = std::min(request.count, expected.size());
  ASSERT_EQ(found.candidates.size(), count);
  for (std::size_t i = 0; i < count; ++i) {
    EXPECT_EQ(described(found.candidates[i]), described(expected[i])) << "rank " << i;
  }
}

struct Search : ::testing::Test {
  std::vector<ProfileBelt> profiles = every_profile_with_a_table();
  DesignRequest request;
  void SetUp() override {
    request.load = {torque_from_power(0.75, 1400), 1400, 1.4};
    request.profiles = profiles;
    request.max_driver_teeth = 60;
    request.count = 1000;  // every pair, so that the whole order is compared
  }
};

// The README's request.
TEST_F(Search, Reduction) {
  request.ratio = 2.5;
  request.centre_min = 300;
  request.centre_max = 400;
  expect_same_as_brute_force(request);
}

// Equal pulleys on a short window, where few pairs fit and ze is small.
TEST_F(Search, OneToOneShortWindow) {
  request.ratio = 1;
  request.ratio_tolerance = 0;
  request.centre_min = 40;
  request.centre_max = 60;
  request.load = {2, 300, 1.4};
  expect_same_as_brute_force(request);
}

// A speed-up with small pulleys allowed and a narrow window.
TEST_F(Search, SpeedUpSmallPulleys) {
  request.ratio = 0.4;
  request.ratio_tolerance = 0.05;
  request.centre_min = 80;
  request.centre_max = 90;
  request.small_pulleys = true;
  request.max_driver_teeth = 40;
  expect_same_as_brute_force(request);
}

// Only the belts of the user's list.
TEST_F(Search, BeltList) {
  const std::vector<std::int32_t> belts = {60, 75, 90, 120, 150, 180, 240, 300};
  request.ratio = 2;
  request.centre_min = 100;
  request.centre_max = 250;
  request.belts = belts;
  expect_same_as_brute_force(request);
  for (const Candidate& c : design(request).candidates) {
    EXPECT_TRUE(std::binary_search(belts.begin(), belts.end(), c.row.belt_teeth));
  }
}

// The README's request in full (z1 up to 150): the first drives and their ranking.
TEST_F(Search, RankedAsStated) {
  request.ratio = 2.5;
  request.centre_min = 300;
  request.centre_max = 400;
  request.max_driver_teeth = 150;
  request.count = 10;
  const Design found = design(request);
  ASSERT_EQ(found.candidates.size(), 10u);
  for (std::size_t i = 1; i < found.candidates.size(); ++i) {
    EXPECT_FALSE(ranks_before(found.candidates[i], found.candidates[i - 1], 350));
  }
  for (const Candidate& c : found.candidates) {
    EXPECT_GE(c.row.centre, 300);
    EXPECT_LE(c.row.centre, 400);
    // Exactly the drive command's own row.
    const drive::Row again = drive::row_for_belt(
        drive::make_drive(*c.drive.profile, c.drive.first.teeth, c.drive.second.teeth),
        c.row.belt_teeth);
    EXPECT_EQ(again.centre, c.row.centre);
  }
}

TEST_F(Search, NoDriveInTheWindow) {
  request.ratio = 3;
  request.centre_min = 5;
  request.centre_max = 10;  // smaller than any pair of pulleys
  const Design found = design(request);
  EXPECT_TRUE(found.candidates.empty());
  EXPECT_FALSE(found.any_in_window);
}

TEST_F(Search, LoadNoWidthCarries) {
  request.ratio = 2;
  request.centre_min = 100;
  request.centre_max = 150;
  request.load = {2000, 100, 1.4};
  const Design found = design(request);
  EXPECT_TRUE(found.candidates.empty());
  EXPECT_TRUE(found.any_in_window);
}

// Keeping only the best few as the search goes (and passing over pairs that rank behind them
// by their pulleys) lists the same drives as keeping every one.
TEST_F(Search, FewAsked) {
  request.ratio = 2.5;
  request.ratio_tolerance = 0.1;
  request.centre_min = 200;
  request.centre_max = 600;
  request.max_driver_teeth = 150;
  const std::vector<Candidate> every = design(request).candidates;
  ASSERT_GT(every.size(), 100u);
  for (const std::size_t count : {1u, 3u, 10u, 64u}) {
    request.count = count;
    const std::vector<Candidate> few = design(request).candidates;
    ASSERT_EQ(few.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
      EXPECT_EQ(described(few[i]), described(every[i])) << "count " << count << ", rank " << i;
    }
  }
}

// The widest window taken (half the longest belt of the largest profile) and the most pairs (a
// ratio of 20 within 20 %, small pulleys): the search ends with the best drives, each in the
// window. The command refuses a farther window; the search alone still ends on one, its belts
// held to the longest taken. (ctest's timeout is the net against a hang here, not a speed test.)
TEST_F(Search, WidestWindowAndMostPairs) {
  request.ratio = max_ratio;
  request.ratio_tolerance = max_ratio_tolerance;
  request.small_pulleys = true;
  request.max_driver_teeth = 150;
  request.count = max_count;
  request.centre_min = 1;
  for (const double far : {drive::longest_centre(20), 1e10}) {
    request.centre_max = far;
    const Design found = design(request);
    ASSERT_EQ(found.candidates.size(), max_count);
    for (const Candidate& c : found.candidates) {
      EXPECT_LE(c.row.belt_teeth, drive::max_belt_teeth);
      EXPECT_GE(c.row.centre, request.centre_min);
      EXPECT_LE(c.row.centre, far);
    }
  }
}

// Under the makers' rules: each belt type, a peak torque, and BRECO's tables, whose pretension
// rises with the belt (its bands at 60 and 150 teeth) and whose smallest pulley (T2.5: 15 teeth)
// is above the profile's usual minimum. The search still lists what trying every belt lists.
struct RuledSearch : Search {
  std::vector<ProfileBelt> breco;
  void SetUp() override {
    Search::SetUp();
    for (const char* name : {"T2.5", "T20"}) {
      const Profile& profile = *find_profile(name);
      const LoadTable& table = *find_table(profile, "BRECO");
      breco.push_back({&profile, {table.name, table.tooth_force, table.widths}});
    }
  }
};

TEST_F(RuledSearch, EachBeltTypeAndAPeak) {
  request.ratio = 2.5;
  request.centre_min = 300;
  request.centre_max = 400;
  for (const BeltType type : {BeltType::endless, BeltType::open}) {
    for (const double peak : {0.0, 20.0}) {
      request.rules = RuleOptions{type, false, peak};
      SCOPED_TRACE(std::to_string(static_cast<int>(type)) + " peak " + std::to_string(peak));
      expect_same_as_brute_force(request);
    }
  }
}

// Windows whose belts cross BRECO's pretension bands (T20: 60 teeth is 1200 mm, 150 is 3000 mm;
// T2.5: 150 teeth is 375 mm), with and without small pulleys.
TEST_F(RuledSearch, BrecoBandsAndSmallestPulley) {
  request.profiles = breco;
  request.load = {40, 300, 1.4};
  for (const auto& [ratio, low, high] :
       {std::tuple{1.0, 150.0, 1600.0}, std::tuple{2.0, 100.0, 300.0}}) {
    for (const bool small : {false, true}) {
      request.ratio = ratio;
      request.ratio_tolerance = 0.05;
      request.centre_min = low;
      request.centre_max = high;
      request.small_pulleys = small;
      request.rules = RuleOptions{BeltType::endless, false, 0};
      SCOPED_TRACE(std::to_string(ratio) + (small ? " small" : ""));
      expect_same_as_brute_force(request);
    }
  }
  // Without small pulleys no BRECO T2.5 pulley below its 15 teeth, where the profile's usual
  // minimum is 10; with them, the search reaches below.
  request.load = {0.05, 1400, 1.4};
  request.profiles = std::span(breco).first(1);
  request.ratio = 1;
  request.centre_min = 20;
  request.centre_max = 60;
  request.small_pulleys = false;
  const Design kept = design(request);
  ASSERT_FALSE(kept.candidates.empty());
  for (const Candidate& c : kept.candidates) EXPECT_GE(c.drive.first.teeth, 15);
  request.small_pulleys = true;
  const Design small = design(request);
  ASSERT_FALSE(small.candidates.empty());
  EXPECT_LT(small.candidates.front().drive.first.teeth, 15);
}

}  // namespace
}  // namespace tandrel::load
