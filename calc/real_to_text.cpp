#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/convert.h"

namespace tandrel {
namespace {

char* write_literal(const char* literal, char* out) {
  const std::size_t length = std::strlen(literal);
  std::memcpy(out, literal, length);
  return out + length;
}

// The fixed texts of infinities and of the NaNs, chosen by their bits.
char* write_non_finite(std::uint64_t bits, char* out) {
  const bool negative = (bits >> 63) != 0;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t quiet_bit = std::uint64_t{1} << 51;
  if (fraction == 0) return write_literal(negative ? "-1.#INF" : "1.#INF", out);
  if ((fraction & quiet_bit) == 0) return write_literal(negative ? "-1.#SNAN" : "1.#SNAN", out);
  // The NaN that invalid operations such as 0 / 0 give.
  if (negative && fraction == quiet_bit) return write_literal("-1.#IND", out);
  return write_literal(negative ? "-1.#QNAN" : "1.#QNAN", out);
}

// The first 17 significant digits of |x| (finite, not zero), correctly rounded from the exact
// value, and the decimal exponent of the first.
struct Digits {
  char digits[17];
  int exponent;
};

Digits first_17_digits(double x) {
  // "d.dddddddddddddddde±XX". std::to_chars breaks an exact tie at the 17th digit to even, not up.
  // That cannot change the 13 digits kept below: the two candidates differ there only when the
  // lower one ends in 4999 and the upper one in 5000, and then the upper one is the even one.
  char scientific[32];
  const char* const end = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(x),
                                        std::chars_format::scientific, 16)
                              .ptr;
  Digits d{};
  d.digits[0] = scientific[0];
  std::memcpy(d.digits + 1, scientific + 2, 16);
  const char* const sign = scientific + 19;  // right after the 'e'
  for (const char* c = sign + 1; c != end; ++c) d.exponent = d.exponent * 10 + (*c - '0');
  if (*sign == '-') d.exponent = -d.exponent;
  return d;
}

// Cuts to 13 digits, half up by the 14th; returns how many of them are kept without trailing
// zeros (at least 1).
int cut_to_13_digits(Digits& d) {
  if (d.digits[13] >= '5') {
    int i = 12;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits[0] = '1';  // all nines: 1 followed by zeros, one decade up
      ++d.exponent;
    }
  }
  int kept = 13;
  while (kept > 1 && d.digits[kept - 1] == '0') --kept;
  return kept;
}

char* write_digits(const char* digits, int count, char* out) {
  std::memcpy(out, digits, static_cast<std::size_t>(count));
  return out + count;
}

// "d.ddde+XXX": always a sign and three digits in the exponent.
char* write_exponent_form(const Digits& d, int kept, char* out) {
  *out++ = d.digits[0];
  if (kept > 1) {
    *out++ = '.';
    out = write_digits(d.digits + 1, kept - 1, out);
  }
  *out++ = 'e';
  *out++ = d.exponent < 0 ? '-' : '+';
  const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;  // at most 324
  *out++ = static_cast<char>('0' + magnitude / 100);
  *out++ = static_cast<char>('0' + magnitude / 10 % 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

// Exponents -4 to 12: the digits with the point among them, or zeros before or after them.
char* write_fixed_form(const Digits& d, int kept, char* out) {
  if (d.exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = -1; i > d.exponent; --i) *out++ = '0';
    return write_digits(d.digits, kept, out);
  }
  const int whole = d.exponent + 1;  // 1 to 13 digits before the point
  if (kept <= whole) {
    out = write_digits(d.digits, kept, out);
    for (int i = kept; i < whole; ++i) *out++ = '0';
    return out;
  }
  out = write_digits(d.digits, whole, out);
  *out++ = '.';
  return write_digits(d.digits + whole, kept - whole, out);
}

}  // namespace

// Not std::to_chars(x, general, 13): that rounds the exact value once, where this text is rounded
// twice (to 17 digits, then half up to 13) and has three-digit exponents.
char* write_real(double x, char* out) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  if (((bits >> 52) & 0x7FF) == 0x7FF) return write_non_finite(bits, out);
  if ((bits << 1) == 0) {
    *out = '0';  // zero of either sign
    return out + 1;
  }
  if ((bits >> 63) != 0) *out++ = '-';
  Digits d = first_17_digits(x);
  const int kept = cut_to_13_digits(d);
  if (d.exponent < -4 || d.exponent >= 13) return write_exponent_form(d, kept, out);
  return write_fixed_form(d, kept, out);
}

std::string real_to_text(double x) {
  char text[max_real_text];
  return std::string(text, write_real(x, text));
}

}  // namespace tandrel
