#include "load/search.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

#include "drawing/pulley_drawing.h"
#include "drive/belt.h"

namespace tandrel::load {
namespace {

// The belts one pair may take, by index: every count in [low, high], or the user's list there.
class BeltSequence {
 public:
  BeltSequence(std::span<const std::int32_t> list, std::int32_t low, std::int32_t high) {
    if (list.empty()) {
      low_ = low;
      size_ = high >= low ? static_cast<std::size_t>(high - low + 1) : 0;
    } else {
      const auto first = std::lower_bound(list.begin(), list.end(), low);
      const auto last = std::upper_bound(first, list.end(), high);
      list_ = std::span<const std::int32_t>(first, last);
      size_ = list_.size();
    }
  }
  std::size_t size() const { return size_; }
  std::int32_t operator[](std::size_t i) const {
    return list_.empty() ? low_ + static_cast<std::int32_t>(i) : list_[i];
  }

 private:
  std::span<const std::int32_t> list_;
  std::int32_t low_ = 0;
  std::size_t size_ = 0;
};

// The first index in [begin, end) where `holds` does, `holds` being false then true.
template <typename Holds>
std::size_t first_holding(std::size_t begin, std::size_t end, Holds holds) {
  while (begin < end) {
    const std::size_t middle = begin + (end - begin) / 2;
    if (holds(middle)) {
      end = middle;
    } else {
      begin = middle + 1;
    }
  }
  return begin;
}

bool in_window(const drive::Drive& drive, const drive::Row& row, const DesignRequest& request) {
  return row.centre >= request.centre_min && row.centre <= request.centre_max &&
         row.centre > drive.touch_limit;
}

// The belt tooth counts whose centre distances lie in the window, as [low, high].
std::pair<std::int32_t, std::int32_t> belts_in_window(const drive::Drive& drive,
                                                      const DesignRequest& request) {
  const double pitch = drive.belt.pitch;
  const double from = std::max(request.centre_min, drive.touch_limit);
  const double low_teeth = std::ceil(drive::belt_length(drive.belt, from) / pitch);
  const double high_teeth = std::floor(drive::belt_length(drive.belt, request.centre_max) / pitch);
  const double cap = drive::max_belt_teeth;
  auto low = static_cast<std::int32_t>(std::clamp(low_teeth, 1.0, cap));
  auto high = static_cast<std::int32_t>(std::clamp(high_teeth, 0.0, cap));
  const auto fits = [&](std::int32_t n) {
    return n >= 1 && n <= drive::max_belt_teeth &&
           in_window(drive, drive::row_for_belt(drive, n), request);
  };
  // The rounded lengths can put either end one belt off: settle them on the solved centres.
  while (fits(low - 1)) --low;
  while (low <= high && !fits(low)) ++low;
  while (fits(high + 1)) ++high;
  while (high >= low && !fits(high)) --high;
  return {low, high};
}

// The sum of a pair's pitch diameters: the second key of the ranking.
double pulleys_key(const drive::Drive& drive) {
  return drive.first.pitch_diameter + drive.second.pitch_diameter;
}

// The best candidates found so far. A wide window meets a quarter of a million pairs: only the
// best `count` are held (with some room, trimmed now and then), and once that many are, any
// pair that ranks behind the last of them by width and pulleys alone is not sized at all.
class Kept {
 public:
  Kept(std::size_t count, double middle) : count_(count), middle_(middle) {}

  // Whether a candidate of this width (mm) and sum of pitch diameters may still be kept.
  bool may_enter(double width, double pulleys) const {
    return !bar_ || std::make_pair(width, pulleys) <= *bar_;
  }

  void add(Candidate candidate) {
    candidates_.push_back(std::move(candidate));
    if (candidates_.size() >= 2 * count_ + 64) trim();
  }

  std::vector<Candidate> best() {
    trim();
    return std::move(candidates_);
  }

 private:
  void trim() {
    const std::size_t kept = std::min(count_, candidates_.size());
    std::partial_sort(candidates_.begin(), candidates_.begin() + static_cast<std::ptrdiff_t>(kept),
                      candidates_.end(), [&](const Candidate& a, const Candidate& b) {
                        return ranks_before(a, b, middle_);
                      });
    candidates_.resize(kept);
    if (kept > 0 && kept == count_) {
      bar_ = {candidates_.back().sizing.width.belt, pulleys_key(candidates_.back().drive)};
    }
  }

  std::size_t count_;
  double middle_;
  std::vector<Candidate> candidates_;
  std::optional<std::pair<double, double>> bar_;
};

// Each pulley of a profile made once, however many pairs it is in.
struct Pulleys {
  const Profile& profile;
  std::map<std::int32_t, drive::Pulley> made;

  const drive::Pulley& operator()(std::int32_t teeth) {
    auto it = made.find(teeth);
    if (it == made.end()) it = made.emplace(teeth, drive::make_pulley(profile, teeth)).first;
    return it->second;
  }
};

// How one profile's pairs are sized: the method of sizing.h, or its maker's rules.
struct Sizer {
  const BeltTables& tables;
  const MakerRules* rules;  // null: the method alone
  const RuleOptions* options;
  bool small_pulleys;

  Method method(const drive::Drive& drive) const {
    return rules ? rule_method(drive, tables, *rules, *options) : Method{};
  }
  bool refuses(const drive::Drive& drive, const Load& load) const {
    return rules && pair_refusal(drive, load, tables, *rules, *options) != RuleRefusal::none;
  }
  // The band of the pretension rule a belt is in: within one band the width's rank only falls
  // (or stays) as the belt grows.
  int band(std::int32_t belt_teeth) const {
    return rules ? pretension_band(rules->pretension, belt_teeth) : 0;
  }
  Candidate candidate(const drive::Drive& drive, const drive::Row& row, const Load& load,
                      double ratio_error) const {
    if (!rules) return {drive, row, size_row(drive, row, load, tables), ratio_error};
    // The pair's own refusals (speed, table) are passed over before: what is left is the
    // sizing's, which ruled.sizing.refusal holds.
    RuledSizing ruled = size_ruled(drive, row, load, tables, *rules, *options);
    Candidate c{drive, row, ruled.sizing, ratio_error};
    c.ruled = std::move(ruled);
    return c;
  }
};

// The index of a width in the table (its rank: narrower first), or the table's size when no
// width carries, or the row is not admissible.
std::size_t width_rank(const drive::Row& row, const PairLoad& pair, double speed,
                       const Method& method, const Sizer& sizer) {
  const BeltTables& tables = sizer.tables;
  if (!sizer.small_pulleys && row.teeth_in_mesh < drive::min_teeth_in_mesh) {
    return tables.widths.size();
  }
  const WidthData* width = narrowest_carrying(tables.widths, row_demand(pair, row, speed, method));
  return width ? static_cast<std::size_t>(width - tables.widths.data()) : tables.widths.size();
}

// The belt of [begin, end) nearest the middle of the window, given `estimate`, the number of
// belts of the whole sequence up to the middle's length.
std::size_t nearest_middle(std::size_t begin, std::size_t end, std::size_t estimate,
                           const std::function<double(std::size_t)>& gap) {
  std::size_t chosen = std::clamp(estimate, begin, end - 1);
  while (chosen > begin && gap(chosen - 1) <= gap(chosen)) --chosen;
  while (chosen + 1 < end && gap(chosen + 1) < gap(chosen)) ++chosen;
  return chosen;
}

// The pair's best belt, when one carries the load.
void search_pair(const drive::Drive& drive, const DesignRequest& request, const Sizer& sizer,
                 double ratio_error, Design& result, Kept& kept) {
  const BeltTables& tables = sizer.tables;
  if (drive.touch_limit >= request.centre_max) return;
  const auto [low, high] = belts_in_window(drive, request);
  const BeltSequence belts(request.belts, low, high);
  if (belts.size() == 0) return;
  result.any_in_window = true;
  if (sizer.refuses(drive, request.load)) return;
  const PairLoad pair = pair_load(drive, request.load, tables);
  if (pair.refusal != Refusal::none) return;
  const Method method = sizer.method(drive);
  const double speed = belt_speed(drive, request.load);
  const auto row_at = [&](std::size_t i) { return drive::row_for_belt(drive, belts[i]); };
  const auto rank_at = [&](std::size_t i) {
    return width_rank(row_at(i), pair, speed, method, sizer);
  };
  // More teeth in mesh on longer belts: the rank falls (or stays) as the belt grows, within a
  // band of the pretension rule (a higher band pretensions more). The bands, as index ranges.
  std::size_t band_end[3];
  std::size_t band_begin[3];
  std::size_t from = 0;
  for (int b = 0; b < 3; ++b) {
    band_begin[b] = from;
    band_end[b] =
        first_holding(from, belts.size(), [&](std::size_t i) { return sizer.band(belts[i]) > b; });
    from = band_end[b];
  }
  std::size_t best = tables.widths.size();
  for (int b = 0; b < 3; ++b) {
    if (band_begin[b] < band_end[b]) best = std::min(best, rank_at(band_end[b] - 1));
  }
  if (best == tables.widths.size() ||
      !kept.may_enter(tables.widths[best].belt, pulleys_key(drive))) {
    return;
  }
  // The belt nearest the middle of the window: from the length there, settled on the solved
  // centre distances of its neighbours (they grow with the belt).
  // The estimate is held to the belts in the window before it becomes a count: a window far
  // longer than any belt would otherwise overflow it and leave the walk below to step through
  // every belt.
  const double middle = (request.centre_min + request.centre_max) / 2;
  const double estimate = std::clamp(
      std::floor(drive::belt_length(drive.belt, middle) / drive.belt.pitch), low - 1.0, 1.0 * high);
  const BeltSequence below(request.belts, low, static_cast<std::int32_t>(estimate));
  const std::function<double(std::size_t)> gap = [&](std::size_t i) {
    return std::abs(row_at(i).centre - middle);
  };
  std::optional<std::size_t> chosen;
  for (int b = 0; b < 3; ++b) {
    if (band_begin[b] == band_end[b] || rank_at(band_end[b] - 1) != best) continue;
    // Often every belt of a band counts all its teeth in mesh: then its first already ranks so.
    const std::size_t first =
        rank_at(band_begin[b]) == best
            ? band_begin[b]
            : first_holding(band_begin[b] + 1, band_end[b] - 1,
                            [&](std::size_t i) { return rank_at(i) == best; });
    const std::size_t near = nearest_middle(first, band_end[b], below.size(), gap);
    if (!chosen || gap(near) < gap(*chosen)) chosen = near;
  }
  Candidate candidate = sizer.candidate(drive, row_at(*chosen), request.load, ratio_error);
  if (candidate.sizing.refusal != Refusal::none) return;
  kept.add(std::move(candidate));
}

void search_profile(const DesignRequest& request, const ProfileBelt& profile, Design& result,
                    Kept& kept) {
  Pulleys pulley{*profile.profile, {}};
  const MakerRules* rules =
      request.rules ? &maker_rules(*profile.profile, profile.tables.name) : nullptr;
  const Sizer sizer{profile.tables, rules, request.rules ? &*request.rules : nullptr,
                    request.small_pulleys};
  // Small pulleys go down to the smallest one whose grooves can be made, no further.
  const std::int32_t minimum =
      request.small_pulleys
          ? drawing::smallest_drawable_teeth(*profile.profile)
          : std::max(profile.profile->usual_minimum_teeth, rules ? rules->min_pulley_teeth : 0);
  const double reduction = profile.profile->outside_reduction;
  // Pulleys that clearly touch at the far end of the window are not built at all.
  const auto too_large = [&](std::int32_t z1, double z2) {
    const double pitch_mean = (z1 + z2) * profile.profile->pitch / (2 * std::numbers::pi);
    return pitch_mean - reduction - 1 >= request.centre_max;
  };
  // A pair ranks behind others by its pulleys alone once it cannot be narrower than the
  // profile's narrowest width: the pulleys only grow with z2 and with z1.
  const double narrowest = profile.tables.widths.empty() ? HUGE_VAL : profile.tables.widths[0].belt;
  const auto behind = [&](std::int32_t z1, double z2) {
    const double pitch = profile.profile->pitch;
    return !kept.may_enter(narrowest,
                           drive::pitch_diameter(z1, pitch) +
                               drive::pitch_diameter(static_cast<std::int32_t>(z2), pitch));
  };
  for (std::int32_t z1 = minimum; z1 <= request.max_driver_teeth; ++z1) {
    const double low = std::ceil(z1 * request.ratio * (1 - request.ratio_tolerance) - 1e-9);
    const double high = std::floor(z1 * request.ratio * (1 + request.ratio_tolerance) + 1e-9);
    const double smallest = std::max(low, static_cast<double>(minimum));
    // Larger driver pulleys only grow the pair.
    if (too_large(z1, smallest) || behind(z1, smallest)) break;
    for (double z = smallest; z <= high && !too_large(z1, z) && !behind(z1, z); ++z) {
      const auto z2 = static_cast<std::int32_t>(z);
      const double error = (z / z1 - request.ratio) / request.ratio;
      if (std::abs(error) > request.ratio_tolerance + 1e-12) continue;
      const drive::Drive drive = drive::make_drive(*profile.profile, pulley(z1), pulley(z2));
      search_pair(drive, request, sizer, error, result, kept);
    }
  }
}

}  // namespace

bool admissible(const drive::Drive& drive, const drive::Row& row, const Sizing& sizing,
                bool small_pulleys, std::int32_t min_pulley_teeth) {
  if (sizing.refusal != Refusal::none) return false;
  for (Warning warning : sizing.warnings) {
    if (warning == Warning::no_width_carries || warning == Warning::width_too_weak) return false;
  }
  if (small_pulleys) return true;
  const std::int32_t minimum = std::max(drive.profile->usual_minimum_teeth, min_pulley_teeth);
  return drive.first.teeth >= minimum && drive.second.teeth >= minimum &&
         row.teeth_in_mesh >= drive::min_teeth_in_mesh;
}

bool ranks_before(const Candidate& a, const Candidate& b, double window_middle) {
  const auto key = [&](const Candidate& c) {
    return std::make_tuple(c.sizing.width.belt,
                           c.drive.first.pitch_diameter + c.drive.second.pitch_diameter,
                           std::abs(c.ratio_error), std::abs(c.row.centre - window_middle),
                           c.drive.profile->pitch, c.drive.first.teeth, c.row.belt_teeth);
  };
  return key(a) < key(b);
}

Design design(const DesignRequest& request) {
  Design result;
  Kept kept(request.count, (request.centre_min + request.centre_max) / 2);
  for (const ProfileBelt& profile : request.profiles) {
    search_profile(request, profile, result, kept);
  }
  result.candidates = kept.best();
  return result;
}

}  // namespace tandrel::load
