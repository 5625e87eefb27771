#include "drawing/set_screws.h"

#include <string>

namespace tandrel::drawing {
namespace {

SetScrewDirection turn(std::int64_t numerator, std::int64_t denominator) {
  return {numerator, denominator, cos_sin_of_turn(numerator, denominator)};
}

}  // namespace

Answer<std::vector<SetScrewDirection>> set_screw_directions(int count, bool keyed_or_flat) {
  if (count < 0 || count > most_set_screws) {
    return Refusal{{MessageId::set_screws_cannot_be_placed, {std::to_string(count)}},
                   {MessageId::give_set_screws_from_to, {"0", std::to_string(most_set_screws)}},
                   Input::set_screw,
                   Refused::beyond_limit};
  }
  if (keyed_or_flat && count == 2) return std::vector{turn(1, 4), turn(0, 1)};
  std::vector<SetScrewDirection> screws;
  // A quarter turn, then every 1/count turn on: (count + 4 k) / (4 count).
  for (int k = 0; k < count; ++k) screws.push_back(turn(count + 4 * k, 4 * count));
  return screws;
}

}  // namespace tandrel::drawing
