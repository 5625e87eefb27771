// The system's code page 936 tables, independent of the user's code pages.
#include <windows.h>

#include "encoding/cp936.h"
#include "win/code_page.h"

namespace tandrel::encoding::detail {

bool system_utf8_to_cp936(std::string_view utf8, std::string& out) {
  const std::wstring wide = to_utf16(utf8, CP_UTF8, MB_ERR_INVALID_CHARS);
  if (wide.empty()) return false;
  bool lossless = false;
  out = from_utf16(wide, kChineseCodePage, &lossless);
  return !out.empty() && lossless;
}

std::string system_cp936_to_utf8(std::string_view text) {
  return from_utf16(to_utf16(text, kChineseCodePage), CP_UTF8);
}

}  // namespace tandrel::encoding::detail
