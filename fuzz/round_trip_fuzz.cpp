// Fuzzes real_to_text on arbitrary bit patterns against a reference built from glibc's exact
// decimal expansion, and checks that the text reads back as the double nearest to it; the bytes
// after the first eight are an integer for int_to_text.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "calc/convert.h"
#include "fuzz/fuzz_check.h"

namespace {

using tandrel::fuzz::described;
using tandrel::fuzz::quoted;
using tandrel::fuzz::same_bits;

std::string non_finite_text(std::uint64_t bits) {
  const bool negative = bits >> 63;
  const std::uint64_t fraction = bits & 0x000F'FFFF'FFFF'FFFF;
  const std::string sign = negative ? "-" : "";
  if (fraction == 0) return sign + "1.#INF";
  if (fraction == 0x0008'0000'0000'0000 && negative) return "-1.#IND";
  if (fraction & 0x0008'0000'0000'0000) return sign + "1.#QNAN";
  return sign + "1.#SNAN";
}

// Rounds a string of significant digits to `count` digits, half up on the next digit alone;
// a carry out of the first digit raises the exponent.
void cut_half_up(std::string& digits, std::size_t count, int& exponent) {
  const bool up = digits[count] >= '5';
  digits.resize(count);
  if (!up) return;
  std::size_t i = count;
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) {
    digits[0] = '1';
    ++exponent;
  } else {
    ++digits[i - 1];
  }
}

std::string reference_text(double x) {
  const std::uint64_t bits = tandrel::fuzz::bits_of(x);
  if (!std::isfinite(x)) return non_finite_text(bits);
  if (x == 0) return "0";

  // 800 significant digits hold the whole exact expansion of any double (at most 767).
  char expansion[900];
  std::snprintf(expansion, sizeof expansion, "%.799e", std::fabs(x));
  std::string digits = std::string(1, expansion[0]) + std::string(expansion + 2, 799);
  int exponent = std::atoi(expansion + 802);
  cut_half_up(digits, 17, exponent);
  digits += '0';  // cut_half_up looks one digit past the count
  cut_half_up(digits, 13, exponent);
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string text = x < 0 ? "-" : "";
  if (exponent < -4 || exponent >= 13) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    char power[16];
    std::snprintf(power, sizeof power, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + power;
  }
  if (exponent >= 0) {
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    digits.resize(std::max(digits.size(), whole), '0');
    text += digits.substr(0, whole);
    if (digits.size() > whole) text += "." + digits.substr(whole);
    return text;
  }
  return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
}

void check_real(double x) {
  const std::string text = tandrel::real_to_text(x);
  const std::string expected = reference_text(x);
  FUZZ_CHECK(text == expected, "real_to_text(%s): expected %s, got %s", described(x).c_str(),
             quoted(expected).c_str(), quoted(text).c_str());

  // The text reads back as the double nearest to it, and that double writes the same text again.
  const double back = tandrel::text_to_real(text);
  const double nearest = std::strtod(text.c_str(), nullptr);
  FUZZ_CHECK(same_bits(back, nearest), "text_to_real(%s): expected %s, got %s",
             quoted(text).c_str(), described(nearest).c_str(), described(back).c_str());
  if (std::isfinite(x)) {
    const std::string again = tandrel::real_to_text(back);
    FUZZ_CHECK(again == text, "real_to_text(%s) gave %s, read back as %s, written as %s",
               described(x).c_str(), quoted(text).c_str(), described(back).c_str(),
               quoted(again).c_str());
  }
}

void check_integer(std::int32_t i) {
  const std::string text = tandrel::int_to_text(i);
  char expected[16];
  std::snprintf(expected, sizeof expected, "%d", i);
  FUZZ_CHECK(text == expected, "int_to_text(%d): got %s", i, quoted(text).c_str());
  const double back = tandrel::text_to_real(text);
  FUZZ_CHECK(back == i, "text_to_real(%s): expected %d, got %s", quoted(text).c_str(), i,
             described(back).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, data, std::min(size, sizeof bits));
  check_real(tandrel::fuzz::from_bits(bits));
  if (size >= 12) {
    std::int32_t i;
    std::memcpy(&i, data + 8, sizeof i);
    check_integer(i);
  }
  return 0;
}
