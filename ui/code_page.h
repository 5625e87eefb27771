// Conversion between the window's UTF-16 and the calculation's code page 936 texts.
#pragma once

#include <string>
#include <string_view>

namespace tandrel {

// A code page 936 text ends at its first NUL byte, as it would in the window.
//   "31.831" -> L"31.831",  "\xC7\xEB" -> L"请"
std::wstring from_code_page_936(std::string_view text);

// Characters without a code page 936 form become '?'.
//   L"齿数" -> "\xB3\xDD\xCA\xFD"
std::string to_code_page_936(std::wstring_view text);

}  // namespace tandrel
