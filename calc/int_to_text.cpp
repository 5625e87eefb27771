#include <cstdint>
#include <string>

#include "calc/convert.h"

namespace tandrel {

std::string int_to_text(std::int32_t i) {
  // The magnitude as unsigned, so that the most negative integer is no overflow.
  std::uint32_t magnitude =
      i < 0 ? 0u - static_cast<std::uint32_t>(i) : static_cast<std::uint32_t>(i);
  char text[11];
  char* start = text + sizeof text;
  do {
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (i < 0) *--start = '-';
  return std::string(start, text + sizeof text);
}

}  // namespace tandrel
