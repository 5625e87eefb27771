#include "domain/quoted.h"

#include "encoding/cp936.h"

namespace tandrel {
namespace {

void append_escaped(std::string& out, std::string_view bytes) {
  static constexpr char hex[] = "0123456789abcdef";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out.append("\\x").append(1, hex[byte >> 4]).append(1, hex[byte & 0xF]);
  }
}

}  // namespace

std::string quoted(std::string_view text, std::size_t at_most) {
  std::string result = "'";
  std::size_t shown = 0;
  std::size_t i = 0;
  while (i < text.size() && shown < at_most) {
    const std::size_t start = i;
    char32_t code_point = 0;
    if (!encoding::next_code_point(text, i, code_point)) {
      append_escaped(result, text.substr(i++, 1));
    } else if (code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0)) {
      append_escaped(result, text.substr(start, i - start));
    } else {
      result.append(text.substr(start, i - start));
    }
    ++shown;
  }
  result += '\'';
  if (i < text.size()) result += "... (" + std::to_string(text.size()) + " bytes)";
  return result;
}

}  // namespace tandrel
