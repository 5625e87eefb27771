// Code page 936 in the page (emscripten). Its C library (musl) decodes GBK but cannot encode it, so
// the encoder's table is the decoder's read backwards, made on the first text that needs it.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "encoding/cp936.h"
#include "encoding/iconv_converter.h"

namespace tandrel::encoding::detail {
namespace {

IconvConverter& decoder() {
  static IconvConverter instance("UTF-8", "GBK");
  return instance;
}

// Every two-byte character's UTF-8 form -> its two bytes.
const std::unordered_map<std::string, std::uint16_t>& encoder() {
  static const auto table = [] {
    std::unordered_map<std::string, std::uint16_t> map;
    std::string utf8;
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
      for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        if (trail != 0x7F && decoder().convert(std::string_view(pair, 2), utf8, {})) {
          map.emplace(utf8, static_cast<std::uint16_t>(lead << 8 | trail));
        }
      }
    }
    return map;
  }();
  return table;
}

size_t sequence_length(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

// The caller has checked that the text is well-formed UTF-8.
bool system_utf8_to_cp936(std::string_view utf8, std::string& cp936) {
  cp936.clear();
  for (size_t i = 0; i < utf8.size();) {
    const size_t length = sequence_length(static_cast<unsigned char>(utf8[i]));
    if (length == 1) {
      cp936 += utf8[i++];
      continue;
    }
    const auto found = encoder().find(std::string(utf8.substr(i, length)));
    if (found == encoder().end()) return false;
    cp936 += static_cast<char>(found->second >> 8);
    cp936 += static_cast<char>(found->second & 0xFF);
    i += length;
  }
  return true;
}

std::string system_cp936_to_utf8(std::string_view cp936) {
  std::string utf8;
  decoder().convert(cp936, utf8, "\xEF\xBF\xBD");
  return utf8;
}

}  // namespace tandrel::encoding::detail
