#include "gui_driver/gui_driver.h"

#include <cstdio>
#include <thread>

#include "ui/window_definition.h"

namespace tandrel::gui_driver {
namespace {

struct WindowSearch {
  DWORD process_id;
  std::wstring_view window_class;
  HWND found;
};

BOOL CALLBACK match_process_window(HWND window, LPARAM lparam) {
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

BOOL CALLBACK match_child_id(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<ChildSearch*>(lparam);
  if (GetDlgCtrlID(window) != search->id) return TRUE;
  search->found = window;
  return FALSE;
}

INPUT key_input(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

bool send(INPUT* inputs, UINT count) {
  return SendInput(count, inputs, sizeof(INPUT)) == count;
}

}  // namespace

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                std::chrono::milliseconds pause) {
  const auto deadline = Clock::now() + timeout;
  while (!condition()) {
    if (Clock::now() >= deadline) return false;
    if (pause.count() > 0) std::this_thread::sleep_for(pause);
  }
  return true;
}

Process start_program(const std::wstring& path) {
  std::wstring command_line = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  Process process;
  // Wine now and then refuses to start a process in a prefix whose server is busy starting
  // another; a second try a moment later starts it. Each refusal is said on stderr, so that a
  // run's log shows how often it happens.
  constexpr int kAttempts = 3;
  for (int attempt = 1;; ++attempt) {
    process.started_at = Clock::now();
    if (CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &info)) {
      break;
    }
    process.error = GetLastError();
    std::fprintf(stderr, "gui_driver: CreateProcessW failed with error %lu (attempt %d of %d)\n",
                 static_cast<unsigned long>(process.error), attempt, kAttempts);
    if (attempt == kAttempts) return process;
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  process.error = 0;
  ScopedHandle thread(info.hThread);
  process.handle.reset(info.hProcess);
  process.id = info.dwProcessId;
  process.thread_id = info.dwThreadId;
  return process;
}

HWND find_process_window(DWORD process_id, std::wstring_view window_class) {
  WindowSearch search{process_id, window_class, nullptr};
  EnumWindows(match_process_window, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

constexpr std::wstring_view kDialogClass = L"#32770";

HWND find_dialog(DWORD process_id) {
  return find_process_window(process_id, kDialogClass);
}

bool is_dialog(HWND window) {
  wchar_t class_name[16]{};
  GetClassNameW(window, class_name, 16);
  return std::wstring_view(class_name) == kDialogClass;
}

HWND find_child(HWND parent, int id) {
  ChildSearch search{id, nullptr};
  EnumChildWindows(parent, match_child_id, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND find_control(HWND main_window, std::string_view name) {
  const auto row = find_control_row(name);
  if (!row || !main_window) return nullptr;
  return find_child(main_window, control_id(*row));
}

HWND thread_focus(DWORD thread_id) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(thread_id, &info)) return nullptr;
  return info.hwndFocus;
}

std::optional<std::size_t> window_text_length(HWND window, std::chrono::milliseconds timeout) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG,
                           static_cast<UINT>(timeout.count()), &length)) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(length);
}

std::optional<std::wstring> window_text(HWND window, std::chrono::milliseconds timeout) {
  const auto wait = static_cast<UINT>(timeout.count());
  const auto length = window_text_length(window, timeout);
  if (!length) return std::nullopt;
  std::wstring text(*length + 1, L'\0');
  DWORD_PTR copied = 0;
  // Without an answer the buffer says nothing: not an empty text.
  if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                           SMTO_ABORTIFHUNG, wait, &copied)) {
    return std::nullopt;
  }
  text.resize(copied);
  return text;
}

POINT centre(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

bool press_key(WORD key, bool ctrl, bool shift, bool alt) {
  // Modifiers down, the key down and up, modifiers up: at most eight events, sent at once.
  INPUT inputs[8];
  UINT count = 0;
  if (ctrl) inputs[count++] = key_input(VK_CONTROL, false);
  if (shift) inputs[count++] = key_input(VK_SHIFT, false);
  if (alt) inputs[count++] = key_input(VK_MENU, false);
  inputs[count++] = key_input(key, false);
  inputs[count++] = key_input(key, true);
  if (alt) inputs[count++] = key_input(VK_MENU, true);
  if (shift) inputs[count++] = key_input(VK_SHIFT, true);
  if (ctrl) inputs[count++] = key_input(VK_CONTROL, true);
  return send(inputs, count);
}

bool move_mouse(POINT screen, std::chrono::milliseconds timeout, std::chrono::milliseconds pause) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  send(&input, 1);
  return wait_until(
      [&] {
        POINT now{};
        GetCursorPos(&now);
        return now.x == screen.x && now.y == screen.y;
      },
      timeout, pause);
}

bool click_here() {
  INPUT inputs[2]{};
  inputs[0].type = INPUT_MOUSE;
  inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[1] = inputs[0];
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  return send(inputs, 2);
}

bool type_character(wchar_t character) {
  const SHORT scan = VkKeyScanW(character);
  if (scan == -1) return false;
  press_key(LOBYTE(scan), (HIBYTE(scan) & 2) != 0, (HIBYTE(scan) & 1) != 0);
  return true;
}

COLORREF screen_pixel(POINT screen) {
  ScopedGetDC screen_dc(nullptr);
  return GetPixel(screen_dc.get(), screen.x, screen.y);
}

}  // namespace tandrel::gui_driver
