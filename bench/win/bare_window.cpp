// The start-up baseline: a bare Win32 window of the main window's outer size, frame and
// background colour that only opens, paints its background and closes. Whatever tandrel.exe
// takes beyond this is the program's own start-up cost.
#include "bench/win/bare_window.h"

#include <windows.h>

#include "ui/window_definition.h"

namespace {

LRESULT CALLBACK bare_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  const tandrel::WindowDefinition& definition = tandrel::main_window_definition();
  const tandrel::Colour colour = definition.background;

  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = bare_window_proc;
  window_class.hInstance = instance;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // The class owns its brush for the life of the process.
  window_class.hbrBackground = CreateSolidBrush(RGB(colour.red, colour.green, colour.blue));
  window_class.lpszClassName = tandrel::bench::kBareWindowClass;
  if (!RegisterClassExW(&window_class)) return -1;

  HWND window = CreateWindowExW(0, tandrel::bench::kBareWindowClass, L"bare window",
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                CW_USEDEFAULT, CW_USEDEFAULT, definition.width, definition.height,
                                nullptr, nullptr, instance, nullptr);
  if (!window) return -1;
  ShowWindow(window, show);
  UpdateWindow(window);

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
