// What the fuzz targets share: a check that reports and aborts (so libFuzzer keeps the input),
// and readable forms of texts and doubles for the reports.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace tandrel::fuzz {

[[noreturn]] [[gnu::format(printf, 4, 5)]] inline void fail(const char* condition, const char* file,
                                                            int line, const char* format, ...) {
  std::fprintf(stderr, "\n%s:%d: check failed: %s\n  ", file, line, condition);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fprintf(stderr, "\n");
  std::abort();
}

// A text as a C string literal: printable ASCII kept, every other byte as \xNN.
inline std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      out += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      out += escape;
    }
  }
  return out + "\"";
}

inline std::uint64_t bits_of(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

inline double from_bits(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// A double with its bit pattern, so that reports keep -0, NaN payloads and the last bit.
inline std::string described(double x) {
  char text[80];
  std::snprintf(text, sizeof text, "%.17g (%a, 0x%016llX)", x, x,
                static_cast<unsigned long long>(bits_of(x)));
  return text;
}

inline bool same_bits(double a, double b) {
  return bits_of(a) == bits_of(b);
}

}  // namespace tandrel::fuzz

// Checks a condition; on failure prints the printf-style details and aborts.
#define FUZZ_CHECK(condition, ...)                                        \
  do {                                                                    \
    if (!(condition)) {                                                   \
      ::tandrel::fuzz::fail(#condition, __FILE__, __LINE__, __VA_ARGS__); \
    }                                                                     \
  } while (false)
