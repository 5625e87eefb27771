#include "solid/seams.h"

#include <algorithm>
#include <utility>

namespace tandrel::solid {

Seams seams_between(const std::vector<ScrewPlace>& screws) {
  Seams seams;
  if (screws.empty()) return seams;
  std::vector<std::int64_t> turns;
  for (const ScrewPlace& screw : screws) {
    turns.push_back(screw.direction.numerator * 48 / screw.direction.denominator);
  }
  std::sort(turns.begin(), turns.end());
  std::int64_t a = turns[0] + 16, b = turns[0] + 32;
  if (turns.size() > 1) {
    std::vector<std::pair<std::int64_t, std::int64_t>> gaps;  // (width, middle)
    for (size_t i = 0; i < turns.size(); ++i) {
      const std::int64_t from = turns[i];
      const std::int64_t to = i + 1 < turns.size() ? turns[i + 1] : turns[0] + 48;
      gaps.push_back({to - from, (from + to) / 2});
    }
    std::stable_sort(gaps.begin(), gaps.end(),
                     [](const auto& x, const auto& y) { return x.first > y.first; });
    a = std::min(gaps[0].second, gaps[1].second);
    b = std::max(gaps[0].second, gaps[1].second);
  }
  seams.south_turn = a % 48;
  seams.north_turn = b % 48;
  seams.south = drawing::cos_sin_of_turn(seams.south_turn, 48);
  seams.north = drawing::cos_sin_of_turn(seams.north_turn, 48);
  return seams;
}

bool on_first_half(const Seams& seams, const ScrewPlace& screw) {
  const std::int64_t t = screw.direction.numerator * 48 / screw.direction.denominator;
  const auto from_south = [&](std::int64_t x) { return ((x - seams.south_turn) % 48 + 48) % 48; };
  return from_south(t) < from_south(seams.north_turn);
}

}  // namespace tandrel::solid
