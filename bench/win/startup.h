// Start-up timing: from CreateProcess to the main window visible with its first paint on the
// screen.
#pragma once

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>

#include "bench/win/launch.h"

namespace tandrel::bench {

struct Program {
  std::wstring path;
  const wchar_t* window_class;
  // The screen point of `window` that shows `colour` once its first paint is on the screen,
  // or none while that cannot be told yet.
  std::optional<POINT> (*probe)(HWND window);
  COLORREF colour;
};

// tandrel.exe: painted when 按钮1's top frame edge shows the skin's frame colour.
Program tandrel_program(std::wstring path);
// The bare window: painted when its client centre shows its background colour.
Program bare_program(std::wstring path);

// Waits until the started program's main window is visible and painted; null on timeout.
// The moment the window was first seen visible goes to *visible_at if given.
HWND wait_painted(const Launched& launched, const Program& program,
                  std::chrono::milliseconds timeout, Clock::time_point* visible_at = nullptr);

// Milliseconds from CreateProcess.
struct StartUp {
  double visible_ms;  // the main window is visible
  double painted_ms;  // and its first paint is on the screen
};

// One start-up, the program closed again afterwards; none when it failed, and why in `problem`.
std::optional<StartUp> time_start_up(const Program& program, std::string& problem);

}  // namespace tandrel::bench
