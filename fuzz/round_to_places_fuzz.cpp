// Fuzzes round_to_places on arbitrary doubles (first eight bytes) and place counts (next four).
// Up to 22 places either way, where 10^places is an exact double, the result must be that of a
// plain transcription of the algorithm; beyond, where the power is left open, it must still
// keep the sign, stay near x and be finite where the rounded value fits.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#include "calc/convert.h"
#include "fuzz/fuzz_check.h"

namespace {

using tandrel::fuzz::described;
using tandrel::fuzz::same_bits;

constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::int32_t exact_places = 22;

double reference_round(double x, std::int32_t places) {
  if (x == 0 || std::isnan(x)) return x;
  const double a = std::fabs(x);
  const double p = powers_of_ten[places < 0 ? -places : places];
  const double v = places > 0 ? a * p : places < 0 ? a / p : a;
  const double w = v + 1e-12;
  double i = std::trunc(w);
  if (w - i >= 0.5) i += 1;  // an infinite w gives a NaN fraction here, which leaves i alone
  const double r = places > 0 ? i / p : places < 0 ? i * p : i;
  return std::signbit(x) ? -r : r;
}

// Bounds for the place counts beyond the exact powers, in long double to keep 10^308 and
// DBL_MAX x 10^22 in range.
void check_far_places(double x, std::int32_t places, double result) {
  constexpr long double largest = std::numeric_limits<double>::max();
  const long double a = std::fabs(x);
  const long double r = std::fabs(result);
  if (places > 0) {
    // Finite wherever a x 10^places, and so the rounded value, is well inside the doubles' range.
    if (places <= 308 && a * std::pow(10.0L, places) <= largest / 4) {
      FUZZ_CHECK(std::isfinite(result), "round_to_places(%s, %d): got %s", described(x).c_str(),
                 places, described(result).c_str());
    }
    // Rounding moves a by at most a unit of the last place, plus the slack of an inexact power.
    if (std::isfinite(result)) {
      const long double unit = std::pow(10.0L, -std::min(places, 4000));
      FUZZ_CHECK(std::fabs(r - a) <= unit + a * 1e-12L, "round_to_places(%s, %d): got %s",
                 described(x).c_str(), places, described(result).c_str());
    }
    return;
  }
  // Negative places: a multiple of 10^-places near a; 10^309 and beyond exceed every double.
  const long double unit = std::pow(10.0L, std::min(-static_cast<std::int64_t>(places), 400L));
  if (a <= largest / 4) {
    FUZZ_CHECK(std::isfinite(result), "round_to_places(%s, %d): got %s", described(x).c_str(),
               places, described(result).c_str());
  }
  if (std::isfinite(result)) {
    FUZZ_CHECK(std::fabs(r - a) <= unit * 0.5L * (1 + 1e-9L) + a * 1e-12L,
               "round_to_places(%s, %d): got %s", described(x).c_str(), places,
               described(result).c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, std::min(size, sizeof bits));
  std::int32_t places = 0;
  if (size > sizeof bits)
    std::memcpy(&places, data + sizeof bits, std::min(size - sizeof bits, sizeof places));
  const double x = tandrel::fuzz::from_bits(bits);

  const double result = tandrel::round_to_places(x, places);
  if (x == 0 || !std::isfinite(x)) {
    // Zeros, infinities and NaNs (payload included) come back as they are.
    FUZZ_CHECK(same_bits(result, x), "round_to_places(%s, %d): got %s", described(x).c_str(),
               places, described(result).c_str());
    return 0;
  }
  FUZZ_CHECK(!std::isnan(result) && std::signbit(result) == std::signbit(x),
             "round_to_places(%s, %d): got %s", described(x).c_str(), places,
             described(result).c_str());
  if (places >= -exact_places && places <= exact_places) {
    const double expected = reference_round(x, places);
    FUZZ_CHECK(same_bits(result, expected), "round_to_places(%s, %d): expected %s, got %s",
               described(x).c_str(), places, described(expected).c_str(),
               described(result).c_str());
  } else {
    check_far_places(x, places, result);
  }
  return 0;
}
