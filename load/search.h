// Finding drives: every pulley pair of a ratio and whole belt whose exact centre distance lies
// in a window, sized for a load, best first.
//
// Each candidate is the drive command's own geometry (drive::make_drive, drive::row_for_belt):
// a belt of N teeth at the centre distance where its pitch length is exactly N·p. Ranking, for
// a designer: the narrowest belt that carries the load, then the smallest pulleys (the sum of
// the pitch diameters), then the smallest ratio error, then the centre distance nearest the
// middle of the window. Each pulley pair appears once, with its best belt.
//
//   0.75 kW at 1400 rpm, K 1.4, ratio 2.5 ± 2 %, centre 300 to 400 mm, every profile: the best
//   is T5 on 50 and 123 teeth with a belt of 228 (348.903 mm), 10 mm wide; with the ratio
//   exact, 50 and 125 teeth with a belt of 230 (README walks through it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "load/ruled_sizing.h"
#include "load/sizing.h"

namespace tandrel::load {

// What one stage of belt does: beyond 20:1 the smaller pulley is too small or the larger too
// large for any stock range (two stages do it). Together with the driver pulleys of up to 150
// teeth and a tolerance of at most 20 %, they bound the search: some 270 000 pairs at most.
inline constexpr double min_ratio = 0.05;
inline constexpr double max_ratio = 20;
inline constexpr double max_ratio_tolerance = 0.2;
inline constexpr std::size_t max_count = 1000;  // drives listed

// A profile to search and the tables to size its belts with.
struct ProfileBelt {
  const Profile* profile;
  BeltTables tables;
};

struct DesignRequest {
  Load load;                      // within check_load's limits
  double ratio = 1;               // i = n1/n2 = z2/z1, from min_ratio to max_ratio
  double ratio_tolerance = 0.02;  // the largest |z2/z1 − i|/i taken, max_ratio_tolerance at most
  double centre_min = 0;          // mm, the window (both ends taken)
  double centre_max = 0;          // at most drive::longest_centre of the profiles' pitches: no
                                  // belt taken reaches farther (the caller refuses more)
  std::span<const ProfileBelt> profiles;
  bool small_pulleys = false;  // also pulleys below the usual minimum and rows with fewer than
                               // drive::min_teeth_in_mesh teeth in mesh
  std::int32_t max_driver_teeth = 150;  // z1
  std::span<const std::int32_t> belts;  // allowed belt tooth counts, rising, each once; empty: any
  std::size_t count = 10;               // max_count at most
  // The makers' rules (ruled_sizing.h), each profile's by its table's name; none: the method
  // of sizing.h alone. With them, unless small pulleys are asked for, no pulley below the
  // maker's minimum either.
  std::optional<RuleOptions> rules{};
};

struct Candidate {
  drive::Drive drive;
  drive::Row row;
  Sizing sizing;
  double ratio_error;   // (z2/z1 − i)/i
  RuledSizing ruled{};  // with request.rules: the rules' own columns (its sizing is `sizing`)
};

struct Design {
  std::vector<Candidate> candidates;  // best first, at most `count`
  // Some pair had a belt in the window (so when there are no candidates, no width carried the
  // load rather than no drive fitting).
  bool any_in_window = false;
};

Design design(const DesignRequest& request);

// True when `a` ranks before `b` (the order above, then profile, z1 and belt teeth).
bool ranks_before(const Candidate& a, const Candidate& b, double window_middle);

// Whether the search keeps a sized row: a width carries the load, and unless small pulleys are
// asked for, both pulleys at their usual minimum and enough teeth in mesh.
// `min_pulley_teeth`: the maker's minimum (MakerRules), also kept to unless small pulleys.
bool admissible(const drive::Drive& drive, const drive::Row& row, const Sizing& sizing,
                bool small_pulleys, std::int32_t min_pulley_teeth = 0);

}  // namespace tandrel::load
