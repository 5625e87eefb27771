// Starting a program under test, finding its windows and ending it again.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "ui/scoped_gdi.h"

namespace tandrel::bench {

using Clock = std::chrono::steady_clock;

// Milliseconds between two instants, with the clock's full resolution.
double to_ms(Clock::duration span);

// Polls `condition` until it holds (true) or `timeout` has passed (false), sleeping `pause`
// between polls; a zero pause polls in a tight loop.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
                std::chrono::milliseconds pause = std::chrono::milliseconds(1));

// A Unix path (as the build system knows it) as Wine sees it, on drive Z:.
std::wstring windows_path(std::string_view path);

// One started copy of a program. Ends it on destruction if it is still running.
class Launched {
 public:
  explicit Launched(const std::wstring& path);
  Launched(const Launched&) = delete;
  Launched& operator=(const Launched&) = delete;
  ~Launched();

  bool ok() const { return static_cast<bool>(process_); }
  // Taken just before CreateProcess.
  Clock::time_point started_at() const { return started_at_; }
  HANDLE process() const { return process_.get(); }
  DWORD process_id() const { return process_id_; }

  // The process's visible top-level window of the given class, or null.
  HWND find_window(const wchar_t* window_class) const;
  // Asks `window` to close and waits for the process to exit; ends it if it does not exit in
  // time. True when it exited by itself.
  bool close(HWND window, std::chrono::milliseconds timeout);

 private:
  ScopedHandle process_;
  DWORD process_id_ = 0;
  Clock::time_point started_at_{};
};

// The child (at any depth) of `parent` with the given control id, or null.
HWND find_child(HWND parent, int id);

// A window's text read with WM_GETTEXT, which works across processes.
std::wstring window_text(HWND window);

}  // namespace tandrel::bench
