// The full-width folding of code page 936: the table, shared by fold_full_width and text_to_real
// (which folds on the fly so that reading a number allocates nothing), and the folding of a
// whole text, which the tests and fuzzers check text_to_real's reading against.
#pragma once

#include <string>
#include <string_view>

namespace tandrel {

// Replaces the full-width forms of code page 936 by their ASCII counterparts
// (A3 A1..A3 FE -> 21..7E, the ideographic space -> blank, A1 AB -> '~', stars -> '*');
// any other two-byte character is kept, a lone lead byte at the end is dropped.
//   "３１．８３１" -> "31.831",  "１２厘米" -> "12厘米"
std::string fold_full_width(std::string_view text);

}  // namespace tandrel

namespace tandrel::full_width {

// The single byte that replaces the two-byte character (lead, trail), or -1 when the character
// is kept as it is. No replacement is ever 0, so callers may use 0 as an end mark.
constexpr int fold_pair(unsigned char lead, unsigned char trail) {
  if (lead == 0xA3) {
    // The full-width ASCII block: digits, signs, point, letters, yen sign, macron.
    return trail >= 0xA1 && trail <= 0xFE ? trail - 0x80 : -1;
  }
  if (lead == 0xA1) {
    switch (trail) {
      case 0xA1:  // ideographic space
        return 0x20;
      case 0xAB:  // full-width tilde
        return 0x7E;
      case 0xEE:  // white star
      case 0xEF:  // black star
        return 0x2A;
      default:
        return -1;
    }
  }
  return -1;
}

}  // namespace tandrel::full_width
