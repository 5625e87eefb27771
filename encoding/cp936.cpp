#include "encoding/cp936.h"

#include <algorithm>
#include <cstddef>

namespace tandrel::encoding {

bool next_code_point(std::string_view text, std::size_t& i, char32_t& code_point) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    code_point = lead;
    ++i;
    return true;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, minimum = 0x80, code_point = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, minimum = 0x800, code_point = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, minimum = 0x10000, code_point = lead & 0x07u;
  } else {
    return false;
  }
  if (text.size() - i < length) return false;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return false;
    code_point = (code_point << 6) | (byte(i + k) & 0x3Fu);
  }
  if (code_point < minimum || code_point > 0x10FFFF ||
      (code_point >= 0xD800 && code_point <= 0xDFFF)) {
    return false;
  }
  i += length;
  return true;
}

bool is_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

Conversion utf8_to_cp936(std::string_view utf8, std::string& cp936) {
  if (is_ascii(utf8)) {
    cp936.assign(utf8);
    return Conversion::ok;
  }
  char32_t code_point = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    if (!next_code_point(utf8, i, code_point)) return Conversion::not_utf8;
  }
  return detail::system_utf8_to_cp936(utf8, cp936) ? Conversion::ok : Conversion::not_in_cp936;
}

std::string cp936_to_utf8(std::string_view cp936) {
  return is_ascii(cp936) ? std::string(cp936) : detail::system_cp936_to_utf8(cp936);
}

}  // namespace tandrel::encoding
