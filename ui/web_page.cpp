#include "ui/web_page.h"

#include <windows.h>

#include "win/code_page.h"

namespace tandrel {
namespace {

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

// The shell is the largest library the program uses, and only for the two menu items: it is
// loaded from the system folder when a page is first opened, not at start, and kept.
ShellExecuteFunction shell_execute() {
  static const ShellExecuteFunction function = [] {
    HMODULE shell = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    FARPROC found = shell ? GetProcAddress(shell, "ShellExecuteW") : nullptr;
    return reinterpret_cast<ShellExecuteFunction>(reinterpret_cast<void (*)()>(found));
  }();
  return function;
}

}  // namespace

void open_web_page(std::string_view address) {
  // No owner window, no parameters, no working directory: the browser is on its own. A
  // refusal, or a shell that cannot be loaded, is not reported.
  if (ShellExecuteFunction execute = shell_execute()) {
    execute(nullptr, L"open", from_code_page_936(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  }
}

}  // namespace tandrel
