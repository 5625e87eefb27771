// Fuzzes fold_full_width and text_to_real on arbitrary bytes against a reference that scans the
// number on its own and leaves only the rounding to glibc's strtod, which is correctly rounded
// (ties to even) and reads "." as the decimal point in the "C" locale this program never leaves.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/convert.h"
#include "calc/full_width.h"
#include "fuzz/fuzz_check.h"

namespace {

using tandrel::fuzz::described;
using tandrel::fuzz::quoted;

// The single byte that a listed two-byte character folds to, or 0.
char folded_byte(unsigned char lead, unsigned char trail) {
  if (lead == 0xA1) {
    if (trail == 0xA1) return ' ';
    if (trail == 0xAB) return '~';
    if (trail == 0xEE || trail == 0xEF) return '*';
  }
  if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE) return static_cast<char>(trail - 0x80);
  return 0;
}

std::string reference_fold(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out += text[i];
      continue;
    }
    if (i + 1 == text.size()) break;  // a lone lead byte before the end is dropped
    const auto trail = static_cast<unsigned char>(text[i + 1]);
    if (const char single = folded_byte(lead, trail)) {
      out += single;
    } else {
      out += text.substr(i, 2);
    }
    ++i;
  }
  return out;
}

bool is_digit(std::string_view s, std::size_t i) {
  return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

// The value of the longest number at the start of the folded text, rounded by strtod.
double reference_read(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';

  // value = 0.digits x 10^point once leading zeros are gone
  std::string digits;
  std::int64_t point = 0;
  while (is_digit(s, i)) {
    digits += s[i++];
    ++point;
  }
  if (i < s.size() && s[i] == '.' && (!digits.empty() || is_digit(s, i + 1))) {
    ++i;
    while (is_digit(s, i)) digits += s[i++];
  }
  if (digits.empty()) return 0.0;  // no mantissa digit: positive zero, even after a sign

  std::int64_t exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent_negative = s[j++] == '-';
    // Saturated: past a billion every mantissa this target can see is 0 or infinite.
    while (is_digit(s, j))
      exponent = std::min<std::int64_t>(exponent * 10 + (s[j++] - '0'), 1'000'000'000);
    if (exponent_negative) exponent = -exponent;
  }

  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return negative ? -0.0 : 0.0;
  point -= static_cast<std::int64_t>(first);
  digits.erase(0, first);
  digits.erase(digits.find_last_not_of('0') + 1);
  const std::int64_t scale = std::clamp<std::int64_t>(point + exponent, -10'000'000, 10'000'000);

  const std::string normalised = "0." + digits + "e" + std::to_string(scale);
  const double magnitude = std::strtod(normalised.c_str(), nullptr);
  return negative ? -magnitude : magnitude;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view text = input.substr(0, input.find('\0'));  // a text ends at its NUL

  const std::string folded = reference_fold(text);
  const std::string actual_fold = tandrel::fold_full_width(input);
  FUZZ_CHECK(actual_fold == folded, "fold_full_width(%s): expected %s, got %s",
             quoted(input).c_str(), quoted(folded).c_str(), quoted(actual_fold).c_str());

  const double expected = reference_read(folded);
  const double actual = tandrel::text_to_real(input);
  FUZZ_CHECK(tandrel::fuzz::same_bits(actual, expected), "text_to_real(%s): expected %s, got %s",
             quoted(input).c_str(), described(expected).c_str(), described(actual).c_str());
  return 0;
}
