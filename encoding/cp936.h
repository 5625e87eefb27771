// Between UTF-8 (the companion's arguments and output, the page's fields) and the code page 936
// texts of the calculation, with the system's fixed tables: glibc's iconv (cp936_iconv.cpp), the
// page's musl, which only decodes it (cp936_musl.cpp), and Windows' own (win/cp936_system.cpp).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tandrel::encoding {

enum class Conversion { ok, not_utf8, not_in_cp936 };

// "２１" (EF BC 92 EF BC 91) -> A3 B2 A3 B1.  Fails on bytes that are not UTF-8 and on
// characters that code page 936 cannot hold; nothing is replaced or approximated.
Conversion utf8_to_cp936(std::string_view utf8, std::string& cp936);

// A3 B2 A3 B1 -> "２１"; a byte sequence that is not code page 936 becomes U+FFFD.
std::string cp936_to_utf8(std::string_view cp936);

// Decodes the UTF-8 character at `i` into `code_point` and moves `i` past it; false, `i` kept,
// on a malformed, overlong or surrogate sequence.
bool next_code_point(std::string_view text, std::size_t& i, char32_t& code_point);

// True when every byte is below 0x80: the text reads the same in UTF-8 and code page 936.
bool is_ascii(std::string_view text);

namespace detail {
// The system's converters, given text that is not plain ASCII (and, to the first, well-formed
// UTF-8).
bool system_utf8_to_cp936(std::string_view utf8, std::string& cp936);
std::string system_cp936_to_utf8(std::string_view cp936);
}  // namespace detail

}  // namespace tandrel::encoding
