#include <charconv>
#include <cstdint>
#include <string>

#include "calc/convert.h"

namespace tandrel {

std::string int_to_text(std::int32_t i) {
  char text[11];  // room for "-2147483648"
  return std::string(text, std::to_chars(text, text + sizeof text, i).ptr);
}

}  // namespace tandrel
