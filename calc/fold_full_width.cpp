#include <cstddef>
#include <string>
#include <string_view>

#include "calc/full_width.h"

namespace tandrel {

std::string fold_full_width(std::string_view text) {
  // The first NUL ends the text, as it would in the window.
  text = text.substr(0, text.find('\0'));
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      folded.push_back(static_cast<char>(lead));
      continue;
    }
    if (i + 1 == text.size()) break;  // a lead byte without its second byte is dropped
    const auto trail = static_cast<unsigned char>(text[++i]);
    const int single = full_width::fold_pair(lead, trail);
    if (single >= 0) {
      folded.push_back(static_cast<char>(single));
    } else {
      folded.push_back(static_cast<char>(lead));
      folded.push_back(static_cast<char>(trail));
    }
  }
  return folded;
}

}  // namespace tandrel
