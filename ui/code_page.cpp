#include "ui/code_page.h"

#include <windows.h>

#include <climits>

namespace tandrel {
namespace {
constexpr UINT kCodePage = 936;
}

std::wstring from_code_page_936(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  if (text.empty() || text.size() > INT_MAX) return {};
  const int length = static_cast<int>(text.size());
  const int wide_length = MultiByteToWideChar(kCodePage, 0, text.data(), length, nullptr, 0);
  if (wide_length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
  MultiByteToWideChar(kCodePage, 0, text.data(), length, wide.data(), wide_length);
  return wide;
}

std::string to_code_page_936(std::wstring_view text) {
  text = text.substr(0, text.find(L'\0'));
  if (text.empty() || text.size() > INT_MAX) return {};
  const int length = static_cast<int>(text.size());
  // No best fit: a look-alike such as a superscript two must not turn into a digit.
  const int narrow_length = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text.data(),
                                                length, nullptr, 0, nullptr, nullptr);
  if (narrow_length <= 0) return {};
  std::string narrow(static_cast<std::size_t>(narrow_length), '\0');
  WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, text.data(), length, narrow.data(),
                      narrow_length, nullptr, nullptr);
  return narrow;
}

}  // namespace tandrel
