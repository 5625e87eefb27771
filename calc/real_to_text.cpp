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

// The fixed texts of infinities and of the values that are no number, chosen by their bits.
char* write_non_finite(std::uint64_t bits, char* out) {
  const bool negative = (bits >> 63) != 0;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const std::uint64_t quiet_bit = std::uint64_t{1} << 51;
  if (fraction == 0) return write_literal(negative ? "-1.#INF" : "1.#INF", out);
  if ((fraction & quiet_bit) == 0) return write_literal(negative ? "-1.#SNAN" : "1.#SNAN", out);
  // The no-number that invalid operations such as 0 / 0 give.
  if (negative && fraction == quiet_bit) return write_literal("-1.#IND", out);
  return write_literal(negative ? "-1.#QNAN" : "1.#QNAN", out);
}

}  // namespace

char* write_real(double x, char* out) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  if (((bits >> 52) & 0x7FF) == 0x7FF) return write_non_finite(bits, out);
  if ((bits << 1) == 0) {
    *out = '0';  // zero of either sign
    return out + 1;
  }
  if ((bits >> 63) != 0) *out++ = '-';

  // The first 17 significant digits, correctly rounded from the exact value:
  // "d.dddddddddddddddde±XX". std::to_chars breaks an exact tie at the 17th digit to even, not up.
  // That cannot change the 13 digits kept below: the two candidates differ there only when the
  // lower one ends in 4999 and the upper one in 5000, and then the upper one is the even one.
  char scientific[32];
  const char* const end = std::to_chars(scientific, scientific + sizeof scientific, std::fabs(x),
                                        std::chars_format::scientific, 16)
                              .ptr;
  char digits[17];
  digits[0] = scientific[0];
  std::memcpy(digits + 1, scientific + 2, 16);
  const char* const sign = scientific + 19;  // right after the 'e'
  int exponent = 0;
  for (const char* c = sign + 1; c != end; ++c) exponent = exponent * 10 + (*c - '0');
  if (*sign == '-') exponent = -exponent;

  // Cut to 13 digits, half up by the 14th.
  if (digits[13] >= '5') {
    int i = 12;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits[0] = '1';  // all nines: 1 followed by zeros, one decade up
      ++exponent;
    }
  }
  int kept = 13;
  while (kept > 1 && digits[kept - 1] == '0') --kept;

  if (exponent < -4 || exponent >= 13) {
    *out++ = digits[0];
    if (kept > 1) {
      *out++ = '.';
      std::memcpy(out, digits + 1, static_cast<std::size_t>(kept - 1));
      out += kept - 1;
    }
    *out++ = 'e';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;  // at most 324
    *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
  }
  if (exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = -1; i > exponent; --i) *out++ = '0';
    std::memcpy(out, digits, static_cast<std::size_t>(kept));
    return out + kept;
  }
  const int whole = exponent + 1;  // 1 to 13 digits before the point
  if (kept <= whole) {
    std::memcpy(out, digits, static_cast<std::size_t>(kept));
    out += kept;
    for (int i = kept; i < whole; ++i) *out++ = '0';
    return out;
  }
  std::memcpy(out, digits, static_cast<std::size_t>(whole));
  out += whole;
  *out++ = '.';
  std::memcpy(out, digits + whole, static_cast<std::size_t>(kept - whole));
  return out + (kept - whole);
}

std::string real_to_text(double x) {
  char text[max_real_text];
  return std::string(text, write_real(x, text));
}

}  // namespace tandrel
