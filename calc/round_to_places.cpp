#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/convert.h"

namespace tandrel {
namespace {

// 10^n as a double: exact up to 10^22, the nearest double up to 10^308, infinity beyond.
double power_of_ten(std::uint32_t n) {
  static constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (n <= 22) return exact[n];
  if (n > 308) return std::numeric_limits<double>::infinity();
  // Read from the text "1eN" so that both toolchains get the same, correctly rounded power.
  char text[8] = {'1', 'e', static_cast<char>('0' + n / 100), static_cast<char>('0' + n / 10 % 10),
                  static_cast<char>('0' + n % 10)};
  double p = 0;
  std::from_chars(text, text + 5, p);
  return p;
}

}  // namespace

double round_to_places(double x, std::int32_t places) {
  // Zero, NaN and the infinities keep their value (an infinite p would turn inf / p into
  // NaN).
  if (x == 0 || !std::isfinite(x)) return x;
  const bool negative = std::signbit(x);
  const double a = std::fabs(x);
  // |places| as unsigned, so that the most negative count is no overflow.
  const std::uint32_t count =
      places < 0 ? 0u - static_cast<std::uint32_t>(places) : static_cast<std::uint32_t>(places);
  const double p = power_of_ten(count);
  const double v = places > 0 ? a * p : places < 0 ? a / p : a;
  // A scaled value past the largest double stays infinite.
  if (std::isinf(v)) return negative ? -v : v;
  const double nudge = 1e-12;
  const double w = v + nudge;
  double i = std::trunc(w);
  const double f = w - i;
  if (f >= 0.5) i += 1;
  // A zero stays zero, also when p is infinite (0 x inf would be NaN).
  const double r = i == 0 ? 0.0 : places > 0 ? i / p : places < 0 ? i * p : i;
  return negative ? -r : r;
}

}  // namespace tandrel
