#include "bench/win/launch.h"

#include <thread>

namespace tandrel::bench {
namespace {

struct WindowSearch {
  DWORD process_id;
  const wchar_t* window_class;
  HWND found;
};

BOOL CALLBACK find_process_window(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<WindowSearch*>(lparam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->process_id || !IsWindowVisible(window)) return TRUE;
  wchar_t class_name[64]{};
  GetClassNameW(window, class_name, 64);
  if (std::wstring_view(class_name) != search->window_class) return TRUE;
  search->found = window;
  return FALSE;
}

struct ChildSearch {
  int id;
  HWND found;
};

BOOL CALLBACK find_child_by_id(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<ChildSearch*>(lparam);
  if (GetDlgCtrlID(window) != search->id) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

double to_ms(Clock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                std::chrono::milliseconds pause) {
  const auto deadline = Clock::now() + timeout;
  while (!condition()) {
    if (Clock::now() >= deadline) return false;
    if (pause.count() > 0) std::this_thread::sleep_for(pause);
  }
  return true;
}

std::wstring windows_path(std::string_view path) {
  std::wstring wide(path.begin(), path.end());
  if (!wide.empty() && wide.front() == L'/') {
    for (wchar_t& c : wide) c = c == L'/' ? L'\\' : c;
    wide = L"Z:" + wide;
  }
  return wide;
}

Launched::Launched(const std::wstring& path) {
  std::wstring command_line = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  started_at_ = Clock::now();
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info)) {
    return;
  }
  ScopedHandle thread(info.hThread);
  process_.reset(info.hProcess);
  process_id_ = info.dwProcessId;
}

Launched::~Launched() {
  if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), 5000);
  }
}

HWND Launched::find_window(const wchar_t* window_class) const {
  WindowSearch search{process_id_, window_class, nullptr};
  EnumWindows(find_process_window, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

bool Launched::close(HWND window, std::chrono::milliseconds timeout) {
  if (!process_) return false;
  if (window) PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0) {
    return true;
  }
  TerminateProcess(process_.get(), 1);
  WaitForSingleObject(process_.get(), 5000);
  return false;
}

HWND find_child(HWND parent, int id) {
  ChildSearch search{id, nullptr};
  EnumChildWindows(parent, find_child_by_id, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring window_text(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length)) {
    return {};
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 2000, &copied);
  text.resize(copied);
  return text;
}

}  // namespace tandrel::bench
