#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "calc/convert.h"
#include "calc/thirteen_digits.h"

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

// The last 2 * pairs decimal digits of `value`, in pairs, ending at out + 2 * pairs.
void write_digit_pairs(std::uint32_t value, char* out, int pairs) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  for (int i = pairs - 1; i >= 0; --i) {
    std::memcpy(out + 2 * i, kPairs + 2 * (value % 100), 2);
    value /= 100;
  }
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

  // The 13 digits of the two cuts, then the trailing zeros dropped.
  const SignificantDigits cut = thirteen_digits(std::fabs(x));
  const int exponent = cut.exponent;
  // Written in pairs: the first five digits as three pairs, whose leading '0' falls before them.
  char written[14];
  const char* const digits = written + 1;
  write_digit_pairs(static_cast<std::uint32_t>(cut.digits / 100'000'000), written, 3);
  write_digit_pairs(static_cast<std::uint32_t>(cut.digits % 100'000'000), written + 6, 4);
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
