// Conversion between UTF-16 and the bytes of a code page, with the system's own tables
// (independent of the user's code pages): the window's UTF-16 and the calculation's code page
// 936 texts, and the companion's UTF-8 arguments and output on Windows.
#pragma once

#include <string>
#include <string_view>

namespace tandrel {

inline constexpr unsigned kChineseCodePage = 936;

// The UTF-16 text of `bytes` in `code_page`; `flags` as MultiByteToWideChar takes them
// (MB_ERR_INVALID_CHARS: fail on bytes that are no character). Empty when empty or failed.
std::wstring to_utf16(std::string_view bytes, unsigned code_page, unsigned long flags = 0);

// The bytes of `text` in `code_page`, without best fit: a look-alike such as a superscript two
// must not turn into a digit. A character that the code page cannot hold becomes '?', and
// `*lossless` (if given) tells whether that happened. Empty when empty or failed.
std::string from_utf16(std::wstring_view text, unsigned code_page, bool* lossless = nullptr);

// A code page 936 text ends at its first NUL byte, as it would in the window.
//   "31.831" -> L"31.831",  "\xC7\xEB" -> L"请"
std::wstring from_code_page_936(std::string_view text);

// Characters without a code page 936 form become '?'.
//   L"齿数" -> "\xB3\xDD\xCA\xFD"
std::string to_code_page_936(std::wstring_view text);

}  // namespace tandrel
