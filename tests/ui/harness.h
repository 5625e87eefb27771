// Drives the real tandrel.exe from outside, as a user would: starts it, finds its controls by
// their rows in the window definition, sends real keys and clicks (SendInput), reads texts,
// focus, geometry and screen pixels, and waits for conditions with bounded timeouts.
//
// Typical use:
//   gui_test::App app;                                   // started, visible and active
//   gui_test::click(app.control(control::tooth_count));
//   gui_test::type_text(L"21");
//   ASSERT_TRUE(gui_test::wait_until([&] { return app.text(control::tooth_count) == L"21"; }));
//
// Input goes to the foreground window, so tests run one at a time on one display. Every
// wait is bounded (kTimeout unless told); a test that waits for something that never comes
// fails instead of hanging, and ~App ends the program it started.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/window_definition.h"
#include "win/scoped_gdi.h"

namespace tandrel::gui_test {

inline constexpr std::chrono::milliseconds kTimeout{10000};
// How long a started program may take to show its window: Wine starts a process in well under
// a second, but on a machine busy with other builds it has taken more than ten.
inline constexpr std::chrono::milliseconds kStartTimeout{30000};

// Polls `condition` every 10 ms until it holds (true) or `timeout` has passed (false).
bool wait_until(const std::function<bool()>& condition,
                std::chrono::milliseconds timeout = kTimeout);

// Polls until `condition` has held without a break for `steady` (true), or `timeout` has passed.
bool wait_until_steady(const std::function<bool()>& condition,
                       std::chrono::milliseconds steady = std::chrono::milliseconds(300),
                       std::chrono::milliseconds timeout = kTimeout);

// Clicks `window` until `condition` holds, at most `attempts` times, each followed by a wait of
// at most `each`. For clicks whose effect is idempotent (focusing a box, a calculation on the
// same texts): a click that the X server drops under load is then retried instead of failing
// the test, while a click that never takes effect still fails it.
bool click_until(HWND window, const std::function<bool()>& condition, int attempts = 3,
                 std::chrono::milliseconds each = std::chrono::milliseconds(3000));

// The same for a key: pressed until `condition` holds, for a key that only does something
// where it has not yet done it (Space on a button whose box then opens over it).
bool press_until(WORD key, const std::function<bool()>& condition, int attempts = 3,
                 std::chrono::milliseconds each = std::chrono::milliseconds(3000));

// One running copy of tandrel.exe (path compiled in as TANDREL_EXE).
class App {
 public:
  // Starts the program and waits until its main window is visible and in the foreground.
  App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  // Closes the window if it is still there; ends the process if it does not exit in time.
  ~App();

  HWND window() const { return window_; }
  DWORD process_id() const { return process_id_; }
  // From CreateProcess to a visible main window.
  std::chrono::milliseconds start_time() const { return start_time_; }

  // The named control's window (found by its control id), null if absent.
  HWND control(std::string_view name) const;
  // WM_GETTEXT, which works across processes where GetWindowText does not; "<no answer>" when
  // the program did not answer (for messages and comparisons with an expected text).
  std::wstring text(std::string_view name) const;
  // The same, none without an answer: for conditions that a made-up text must not satisfy.
  std::optional<std::wstring> answered_text(std::string_view name) const;
  // The text's length (WM_GETTEXTLENGTH), none without an answer: a cheap look at a long text.
  std::optional<std::size_t> text_length(std::string_view name) const;
  // The program's visible dialog box (its information box), or null.
  HWND dialog() const;
  // The window with the keyboard focus in the program's thread.
  HWND focus() const;
  // The name of the control that holds the focus (a combo box's edit field counts as the
  // combo box), or "" when none of the definition's controls does.
  std::string focused_control() const;
  // A control's position within its parent's client area, and its outer size.
  RECT rect_in_parent(std::string_view name) const;
  // A point given in the main window's client coordinates, on the screen.
  POINT client_to_screen(POINT client) const;

  // True when the process has exited within `timeout`; its exit code goes to *exit_code.
  bool wait_for_exit(DWORD* exit_code, std::chrono::milliseconds timeout = kTimeout);

 private:
  ScopedHandle process_;
  DWORD process_id_ = 0;
  DWORD thread_id_ = 0;
  HWND window_ = nullptr;
  std::chrono::milliseconds start_time_{};
};

// Real input through SendInput.
void press_key(WORD key, bool ctrl = false, bool shift = false, bool alt = false);
// Each character as the key (with Shift if needed) that types it on the current layout.
void type_text(std::wstring_view text);
void click_at(POINT screen);
// A click at the centre of the window.
void click(HWND window);
void move_mouse(POINT screen);

// The colour on the screen at a point.
COLORREF screen_pixel(POINT screen);
// True when a pixel of `colour` lies inside `area` (screen coordinates).
bool area_has_colour(const RECT& area, COLORREF colour);

bool set_clipboard_text(std::wstring_view text);

// Any window's text with WM_GETTEXT (a message box's too); "<no answer>" when the window did not
// answer in time.
std::wstring text_of(HWND window);

// For messages: UTF-16 to UTF-8.
std::string utf8(std::wstring_view text);

}  // namespace tandrel::gui_test
