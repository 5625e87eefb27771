#include <cmath>
#include <cstdint>

#include "calc/convert.h"
#include "calc/power_of_ten.h"

namespace tandrel {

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
