#include "tests/ui/harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "ui/scoped_gdi.h"

namespace tandrel::gui_test {
namespace {

using Clock = std::chrono::steady_clock;

// The program's path as Wine sees it: a Unix path lies on drive Z:.
std::wstring program_path() {
  std::string path = TANDREL_EXE;
  std::wstring wide(path.begin(), path.end());
  if (!wide.empty() && wide.front() == L'/') {
    for (wchar_t& c : wide) c = c == L'/' ? L'\\' : c;
    wide = L"Z:" + wide;
  }
  return wide;
}

struct WindowSearch {
  DWORD process_id;
  HWND found;
};

BOOL CALLBACK find_main_window(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<WindowSearch*>(lparam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t class_name[64]{};
  GetClassNameW(window, class_name, 64);
  if (owner == search->process_id && IsWindowVisible(window) &&
      std::wstring_view(class_name) == L"TandrelMainWindow") {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

struct ControlSearch {
  int id;
  HWND found;
};

BOOL CALLBACK find_by_id(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<ControlSearch*>(lparam);
  if (GetDlgCtrlID(window) == search->id) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

INPUT key_input(WORD key, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

void send(std::vector<INPUT> inputs) {
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!condition()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

bool wait_until_steady(const std::function<bool()>& condition, std::chrono::milliseconds steady,
                       std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  auto held_since = Clock::now();
  bool held = false;
  for (;;) {
    const auto now = Clock::now();
    if (!condition()) {
      held = false;
    } else if (!held) {
      held = true;
      held_since = now;
    } else if (now - held_since >= steady) {
      return true;
    }
    if (now >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool click_until(HWND window, const std::function<bool()>& condition, int attempts) {
  for (int attempt = 0; attempt < attempts; ++attempt) {
    click(window);
    if (wait_until(condition, std::chrono::milliseconds(3000))) return true;
  }
  return false;
}

const ControlDefinition& control_definition(std::string_view name) {
  const auto row = find_control_row(name);
  if (!row) ADD_FAILURE() << "no control named " << name;
  return main_window_definition().controls[row.value_or(0)];
}

App::App() {
  std::wstring command_line = L"\"" + program_path() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  const auto started_at = Clock::now();
  if (!CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info)) {
    ADD_FAILURE() << "cannot start " << utf8(command_line) << ", error " << GetLastError();
    return;
  }
  ScopedHandle thread(info.hThread);
  process_.reset(info.hProcess);
  process_id_ = info.dwProcessId;
  thread_id_ = info.dwThreadId;

  WindowSearch search{process_id_, nullptr};
  const bool visible = wait_until([&] {
    EnumWindows(find_main_window, reinterpret_cast<LPARAM>(&search));
    return search.found != nullptr;
  });
  start_time_ = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_at);
  if (!visible) {
    ADD_FAILURE() << "the main window did not appear";
    return;
  }
  window_ = search.found;
  // Lets the start-up's own activation and painting finish before any input is sent.
  WaitForInputIdle(process_.get(), static_cast<DWORD>(kTimeout.count()));
  // The window activates itself as it is shown; push it to the front only if it did not, since
  // a late activation would move the focus under a test that has already started.
  const auto active = [&] { return GetForegroundWindow() == window_ && focus() != nullptr; };
  if (!wait_until(active, std::chrono::milliseconds(3000))) {
    SetForegroundWindow(window_);
    if (!wait_until(active)) ADD_FAILURE() << "the main window did not become active";
  }
  // Under X without a window manager the activation can arrive twice; the second one would
  // move the focus back under a test that has just clicked. Wait until it has settled.
  const std::string first_focus(main_window_definition().first_focus);
  if (!wait_until_steady([&] { return active() && focused_control() == first_focus; })) {
    ADD_FAILURE() << "the focus did not settle on " << first_focus;
  }
}

App::~App() {
  if (!process_) return;
  if (WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT && window_) {
    PostMessageW(window_, WM_CLOSE, 0, 0);
  }
  if (WaitForSingleObject(process_.get(), 5000) == WAIT_TIMEOUT) {
    TerminateProcess(process_.get(), 1);
  }
}

HWND App::control(std::string_view name) const {
  const auto row = find_control_row(name);
  if (!row || !window_) return nullptr;
  ControlSearch search{control_id(*row), nullptr};
  EnumChildWindows(window_, find_by_id, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// How long a control may take to answer a message: a box busy with a 100,000-character
// paste answers late, one that never answers fails the test instead of hanging it.
constexpr UINT kAnswerTimeout = 10000;

std::wstring App::text(std::string_view name) const {
  HWND control_window = control(name);
  if (!control_window) return L"<no control>";
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(control_window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeout,
                           &length)) {
    return L"<no answer>";
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(control_window, WM_GETTEXT, text.size(),
                      reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, kAnswerTimeout,
                      &copied);
  text.resize(copied);
  return text;
}

HWND App::focus() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(thread_id_, &info)) return nullptr;
  return info.hwndFocus;
}

std::string App::focused_control() const {
  HWND focused = focus();
  if (!focused) return "";
  for (const ControlDefinition& definition : main_window_definition().controls) {
    HWND candidate = control(definition.name);
    if (candidate && (candidate == focused || IsChild(candidate, focused))) {
      return std::string(definition.name);
    }
  }
  return "";
}

RECT App::rect_in_parent(std::string_view name) const {
  HWND control_window = control(name);
  RECT rect{};
  GetWindowRect(control_window, &rect);
  MapWindowPoints(nullptr, GetParent(control_window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

POINT App::client_to_screen(POINT client) const {
  ClientToScreen(window_, &client);
  return client;
}

bool App::wait_for_exit(DWORD* exit_code, std::chrono::milliseconds timeout) {
  if (!process_) return false;
  if (WaitForSingleObject(process_.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) {
    return false;
  }
  GetExitCodeProcess(process_.get(), exit_code);
  return true;
}

void press_key(WORD key, bool ctrl, bool shift, bool alt) {
  std::vector<INPUT> inputs;
  if (ctrl) inputs.push_back(key_input(VK_CONTROL, false));
  if (shift) inputs.push_back(key_input(VK_SHIFT, false));
  if (alt) inputs.push_back(key_input(VK_MENU, false));
  inputs.push_back(key_input(key, false));
  inputs.push_back(key_input(key, true));
  if (alt) inputs.push_back(key_input(VK_MENU, true));
  if (shift) inputs.push_back(key_input(VK_SHIFT, true));
  if (ctrl) inputs.push_back(key_input(VK_CONTROL, true));
  send(inputs);
}

void type_text(std::wstring_view text) {
  for (wchar_t c : text) {
    const SHORT scan = VkKeyScanW(c);
    if (scan == -1) {
      ADD_FAILURE() << "no key types U+" << std::hex << static_cast<int>(c);
      continue;
    }
    press_key(LOBYTE(scan), (HIBYTE(scan) & 2) != 0, (HIBYTE(scan) & 1) != 0);
  }
}

void move_mouse(POINT screen) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
  input.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  send({input});
  wait_until([&] {
    POINT now{};
    GetCursorPos(&now);
    return now.x == screen.x && now.y == screen.y;
  });
}

void click_at(POINT screen) {
  // A second click near the last one within the double-click time would be a double click.
  static POINT last_point{-100, -100};
  static Clock::time_point last_time{};
  const auto double_click_time = std::chrono::milliseconds(GetDoubleClickTime() + 20);
  if (std::abs(screen.x - last_point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
      std::abs(screen.y - last_point.y) <= GetSystemMetrics(SM_CYDOUBLECLK)) {
    std::this_thread::sleep_until(last_time + double_click_time);
  }
  move_mouse(screen);
  INPUT down{};
  down.type = INPUT_MOUSE;
  down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  INPUT up = down;
  up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
  send({down, up});
  last_point = screen;
  last_time = Clock::now();
}

void click(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  click_at({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
}

COLORREF screen_pixel(POINT screen) {
  ScopedGetDC screen_dc(nullptr);
  return GetPixel(screen_dc.get(), screen.x, screen.y);
}

bool area_has_colour(const RECT& area, COLORREF colour) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return false;
  ScopedGetDC screen_dc(nullptr);
  ScopedMemoryDC memory(CreateCompatibleDC(screen_dc.get()));
  ScopedBitmap bitmap(CreateCompatibleBitmap(screen_dc.get(), width, height));
  ScopedSelect selected(memory.get(), bitmap.get());
  BitBlt(memory.get(), 0, 0, width, height, screen_dc.get(), area.left, area.top, SRCCOPY);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (GetPixel(memory.get(), x, y) == colour) return true;
    }
  }
  return false;
}

bool set_clipboard_text(std::wstring_view text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  bool placed = false;
  if (memory) {
    auto* target = static_cast<wchar_t*>(GlobalLock(memory));
    text.copy(target, text.size());
    target[text.size()] = L'\0';
    GlobalUnlock(memory);
    placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    if (!placed) GlobalFree(memory);
  }
  CloseClipboard();
  return placed;
}

std::string utf8(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
                      nullptr, nullptr);
  return narrow;
}

}  // namespace tandrel::gui_test
