// The system's code page 936 tables, independent of the user's code pages.
#include <windows.h>

#include "cli/encoding.h"

namespace tandrel::cli::detail {
namespace {

constexpr UINT cp936 = 936;

std::wstring to_wide(UINT code_page, DWORD flags, std::string_view text) {
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(code_page, flags, text.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(code_page, flags, text.data(), size, wide.data(), length);
  return wide;
}

}  // namespace

bool system_utf8_to_cp936(std::string_view utf8, std::string& out) {
  const std::wstring wide = to_wide(CP_UTF8, MB_ERR_INVALID_CHARS, utf8);
  if (wide.empty()) return false;
  const int size = static_cast<int>(wide.size());
  BOOL used_default = FALSE;
  const int length = WideCharToMultiByte(cp936, WC_NO_BEST_FIT_CHARS, wide.data(), size, nullptr, 0,
                                         nullptr, &used_default);
  if (length <= 0 || used_default) return false;
  out.assign(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(cp936, WC_NO_BEST_FIT_CHARS, wide.data(), size, out.data(), length, nullptr,
                      &used_default);
  return !used_default;
}

std::string system_cp936_to_utf8(std::string_view text) {
  const std::wstring wide = to_wide(cp936, 0, text);
  const int size = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace tandrel::cli::detail
