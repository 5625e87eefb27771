#include "tests/ui/harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <utility>

#include "gui_driver/gui_driver.h"
#include "win/code_page.h"
#include "win/scoped_gdi.h"
#include "win/wine_path.h"

namespace tandrel::gui_test {
namespace {

using Clock = std::chrono::steady_clock;

// Every poll of the harness sleeps this long between looks.
constexpr std::chrono::milliseconds kPause{10};

// `act` until `condition` holds: click_until and press_until.
bool act_until(const std::function<void()>& act, const std::function<bool()>& condition,
               int attempts, std::chrono::milliseconds each) {
  for (int attempt = 0; attempt < attempts; ++attempt) {
    act();
    if (wait_until(condition, each)) return true;
  }
  return false;
}

}  // namespace

bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  return gui_driver::wait_until(condition, timeout, kPause);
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
    std::this_thread::sleep_for(kPause);
  }
}

bool click_until(HWND window, const std::function<bool()>& condition, int attempts,
                 std::chrono::milliseconds each) {
  return act_until([&] { click(window); }, condition, attempts, each);
}

bool press_until(WORD key, const std::function<bool()>& condition, int attempts,
                 std::chrono::milliseconds each) {
  return act_until([&] { press_key(key); }, condition, attempts, each);
}

App::App() {
  const std::wstring path = wine_path(TANDREL_EXE);
  gui_driver::Process started = gui_driver::start_program(path);
  if (!started.handle) {
    ADD_FAILURE() << "cannot start " << utf8(L"\"" + path + L"\"") << ", error " << started.error;
    return;
  }
  process_ = std::move(started.handle);
  process_id_ = started.id;
  thread_id_ = started.thread_id;

  HWND found = nullptr;
  const bool visible = wait_until(
      [&] {
        found = gui_driver::find_process_window(process_id_, L"TandrelMainWindow");
        return found != nullptr;
      },
      kStartTimeout);
  start_time_ =
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started.started_at);
  if (!visible) {
    ADD_FAILURE() << "the main window did not appear";
    return;
  }
  window_ = found;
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
  return gui_driver::find_control(window_, name);
}

// How long a control may take to answer a message: a box busy with a 100,000-character
// paste answers late, one that never answers fails the test instead of hanging it.
constexpr std::chrono::milliseconds kAnswerTimeout{10000};

std::wstring App::text(std::string_view name) const {
  HWND control_window = control(name);
  if (!control_window) return L"<no control>";
  return text_of(control_window);
}

std::optional<std::wstring> App::answered_text(std::string_view name) const {
  HWND control_window = control(name);
  if (!control_window) return std::nullopt;
  return gui_driver::window_text(control_window, kAnswerTimeout);
}

std::optional<std::size_t> App::text_length(std::string_view name) const {
  HWND control_window = control(name);
  if (!control_window) return std::nullopt;
  return gui_driver::window_text_length(control_window, kAnswerTimeout);
}

HWND App::dialog() const {
  return gui_driver::find_dialog(process_id_);
}

HWND App::focus() const {
  return gui_driver::thread_focus(thread_id_);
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
  gui_driver::press_key(key, ctrl, shift, alt);
}

void type_text(std::wstring_view text) {
  for (wchar_t c : text) {
    if (!gui_driver::type_character(c)) {
      ADD_FAILURE() << "no key types U+" << std::hex << static_cast<int>(c);
    }
  }
}

void move_mouse(POINT screen) {
  gui_driver::move_mouse(screen, kTimeout, kPause);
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
  gui_driver::click_here();
  last_point = screen;
  last_time = Clock::now();
}

void click(HWND window) {
  click_at(gui_driver::centre(window));
}

COLORREF screen_pixel(POINT screen) {
  return gui_driver::screen_pixel(screen);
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

std::wstring text_of(HWND window) {
  return gui_driver::window_text(window, kAnswerTimeout).value_or(L"<no answer>");
}

std::string utf8(std::wstring_view text) {
  return from_utf16(text, CP_UTF8);
}

}  // namespace tandrel::gui_test
