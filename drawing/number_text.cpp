#include "drawing/number_text.h"

#include <charconv>

namespace tandrel::drawing {

void append_number(std::string& out, double x) {
  if (x == 0) x = 0;  // no "-0"
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x);
  out.append(buffer, error == std::errc() ? end : buffer);
}

std::string number_text(double x) {
  std::string text;
  append_number(text, x);
  return text;
}

std::string fixed_text(double x, int places) {
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, places);
  return std::string(buffer, error == std::errc() ? end : buffer);
}

std::string rounded_text(double x, int places) {
  std::string text = fixed_text(x, places);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}

}  // namespace tandrel::drawing
