// A double's exact decimal digits, without the C library or std::to_chars, whose tables would
// make up most of an executable's size: the 13 that real_to_text keeps (the expansion cut first
// to 17 significant digits, then to 13, each half up), and the leading ones uncut, from which
// callers round to any count of digits or of decimal places.
#pragma once

#include <cstdint>

namespace tandrel {

struct SignificantDigits {
  std::uint64_t digits;  // 10^12 <= digits < 10^13: the 13 digits as one integer
  int exponent;          // the power of ten of the first digit
};

// `magnitude` must be finite and above zero.
//   31.831 -> {3183100000000, 1},  0.1 -> {1000000000000, -1},  5e-324 -> {4940656458412, -324}
SignificantDigits thirteen_digits(double magnitude);

struct LeadingDigits {
  std::uint64_t digits;  // 10^17 <= digits < 10^18: the first 18 digits as one integer
  int exponent;          // the power of ten of the first digit
  bool exact;            // no digit after them but zeros
};

// The first 18 digits of the exact expansion, cut (not rounded), and whether nothing follows:
// enough to round the exact value to any n <= 17 digits, halves either way.
// `magnitude` must be finite and above zero.
//   0.1 -> {100000000000000005, -1, false},  0.5 -> {500000000000000000, -1, true}
LeadingDigits eighteen_digits(double magnitude);

// The halfway points to the neighbouring doubles, in units of the 18th digit of
// eighteen_digits (those of 10^(exponent - 17)), cut, with whether each is exact: a decimal
// strictly between them reads back as `magnitude`, and one on them when `inclusive` (the
// mantissa is even, and halves go to even).
struct ReadBackBounds {
  std::uint64_t low, high;
  bool low_exact, high_exact, inclusive;
};
ReadBackBounds read_back_bounds(double magnitude, int exponent);

}  // namespace tandrel
