#include "win/code_page.h"

#include <windows.h>

#include <climits>

namespace tandrel {

std::wstring to_utf16(std::string_view bytes, unsigned code_page, unsigned long flags) {
  if (bytes.empty() || bytes.size() > INT_MAX) return {};
  const int length = static_cast<int>(bytes.size());
  const int wide_length = MultiByteToWideChar(code_page, flags, bytes.data(), length, nullptr, 0);
  if (wide_length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
  MultiByteToWideChar(code_page, flags, bytes.data(), length, wide.data(), wide_length);
  return wide;
}

std::string from_utf16(std::wstring_view text, unsigned code_page, bool* lossless) {
  if (lossless) *lossless = true;
  if (text.empty() || text.size() > INT_MAX) return {};
  const int length = static_cast<int>(text.size());
  // UTF-8 takes neither the flag nor the question whether a default character was used.
  const bool utf8 = code_page == CP_UTF8;
  const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
  BOOL used_default = FALSE;
  BOOL* ask_default = utf8 ? nullptr : &used_default;
  const int narrow_length =
      WideCharToMultiByte(code_page, flags, text.data(), length, nullptr, 0, nullptr, ask_default);
  if (narrow_length <= 0) return {};
  std::string narrow(static_cast<std::size_t>(narrow_length), '\0');
  WideCharToMultiByte(code_page, flags, text.data(), length, narrow.data(), narrow_length, nullptr,
                      ask_default);
  if (lossless) *lossless = !used_default;
  return narrow;
}

std::wstring from_code_page_936(std::string_view text) {
  return to_utf16(text.substr(0, text.find('\0')), kChineseCodePage);
}

std::string to_code_page_936(std::wstring_view text) {
  return from_utf16(text.substr(0, text.find(L'\0')), kChineseCodePage);
}

}  // namespace tandrel
