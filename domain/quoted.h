// A value the user typed, shown in a message: as given, but safe to print.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tandrel {

// Longest stretch of a value that quoted() shows.
inline constexpr std::size_t max_quoted_characters = 40;

// A value the user gave, quoted for a message: control bytes, C1 controls and bytes that are not
// UTF-8 escaped (so that a terminal shows them and acts on none of them), and cut after
// `at_most` characters with the length of the whole, so that a huge value is not echoed.
//   "15.22<NUL>9" -> "'15.22\x009'",  "21" -> "'21'",
//   a million 'a' -> "'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa'... (1000000 bytes)"
std::string quoted(std::string_view text, std::size_t at_most = max_quoted_characters);

}  // namespace tandrel
