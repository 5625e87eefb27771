#include "ui/web_page.h"

// clang-format off
#include <windows.h>
#include <shellapi.h>  // needs windows.h first
// clang-format on

#include "ui/code_page.h"

namespace tandrel {

void open_web_page(std::string_view address) {
  // No owner window, no parameters, no working directory: the browser is on its own.
  ShellExecuteW(nullptr, L"open", from_code_page_936(address).c_str(), nullptr, nullptr,
                SW_SHOWNORMAL);
}

}  // namespace tandrel
