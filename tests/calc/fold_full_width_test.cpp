// Folding of code page 936 full-width forms. Texts are GBK bytes, written as escapes.
#include <gtest/gtest.h>

#include <string>

#include "calc/full_width.h"

namespace tandrel {
namespace {

using namespace std::string_literals;

struct FoldCase {
  std::string text;
  std::string folded;
  const char* why;
};

TEST(FoldFullWidth, ReplacesTheListedCharacters) {
  const FoldCase cases[] = {
      {"\xA3\xB3\xA3\xB1\xA3\xAE\xA3\xB8\xA3\xB3\xA3\xB1", "31.831", "full-width digits and point"},
      {"\xA3\xAB\xA3\xAD\xA3\xC4\xA3\xC5\xA3\xE4\xA3\xE5", "+-DEde", "signs and exponent letters"},
      {"\xA3\xA1\xA3\xFE", "!~", "first and last of the A3 row"},
      {"\xA3\xA4", "$", "the yen sign folds by the row rule"},
      {"\xA1\xA1", " ", "ideographic space becomes a kept blank"},
      {"\xA1\xAB", "~", "full-width tilde"},
      {"\xA1\xEE\xA1\xEF", "**", "white and black star"},
      {"a \t1", "a \t1", "ASCII, blanks included, is copied"},
  };
  for (const auto& c : cases) EXPECT_EQ(fold_full_width(c.text), c.folded) << c.why;
}

TEST(FoldFullWidth, KeepsOtherTwoByteCharacters) {
  const FoldCase cases[] = {
      {"\x31\x32\xC0\xE5\xC3\xD7", "12\xC0\xE5\xC3\xD7", "ideographs stay"},
      {"\xA1\xE7", "\xA1\xE7", "the full-width dollar sign is not in the table"},
      {"\xA3\xA0\xA3\xFF", "\xA3\xA0\xA3\xFF", "just outside the A3 row"},
      {"\xA1\xA2", "\xA1\xA2", "an A1 character that is not listed"},
      {"\xA3"
       "5",
       "\xA3"
       "5",
       "an ASCII byte after a lead byte is its second byte"},
      {"\xB3\xA3\xB1", "\xB3\xA3", "pairs start at the lead byte: B3 A3, then a lone B1"},
  };
  for (const auto& c : cases) EXPECT_EQ(fold_full_width(c.text), c.folded) << c.why;
}

TEST(FoldFullWidth, EndsAtTheFirstNulOrALoneLeadByte) {
  const FoldCase cases[] = {
      {"", "", "empty text"},
      {"5\xA3", "5", "a lone lead byte at the end is dropped"},
      {"\xA1\xA1\xA1", " ", "a lone lead byte after a pair is dropped"},
      {"12\0"
       "34"s,
       "12", "the first NUL ends the text"},
      {"\xA3\0"
       "\xB5"s,
       "", "a NUL as second byte ends the text, its lead byte dropped"},
  };
  for (const auto& c : cases) EXPECT_EQ(fold_full_width(c.text), c.folded) << c.why;
}

}  // namespace
}  // namespace tandrel
