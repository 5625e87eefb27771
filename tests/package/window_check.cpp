// Starts the window program given on the command line, waits until its main window is on the
// screen with the skin's frame of 按钮1 and the window's background painted, then closes it as
// the close box does and checks that it ended with exit code 0. Prints what it found; exit
// code 0 when all of it held.
//   window_check.exe /tmp/unpacked/tandrel.exe
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "gui_driver/gui_driver.h"
#include "ui/window_definition.h"
#include "win/wine_path.h"

namespace tandrel {
namespace {

constexpr auto kStartTimeout = std::chrono::milliseconds(60000);
constexpr auto kExitTimeout = std::chrono::milliseconds(20000);
constexpr COLORREF kButtonFrame = RGB(0, 60, 115);

int fail(const char* what) {
  std::printf("window check failed: %s\n", what);
  return 1;
}

// The top edge of 按钮1's frame and a point of the window's own background, on the screen.
std::optional<std::pair<POINT, POINT>> probes(HWND window) {
  HWND button = gui_driver::find_control(window, control::start_button);
  RECT rect{};
  if (!button || !GetWindowRect(button, &rect)) return std::nullopt;
  POINT background{10, 150};  // left of both group boxes
  ClientToScreen(window, &background);
  return std::pair{POINT{(rect.left + rect.right) / 2, rect.top}, background};
}

int check(const char* unix_path) {
  const gui_driver::Process program = gui_driver::start_program(wine_path(unix_path));
  if (!program.handle) {
    std::printf("CreateProcessW error %lu\n", static_cast<unsigned long>(program.error));
    return fail("the program did not start");
  }
  HWND window = nullptr;
  if (!gui_driver::wait_until(
          [&] {
            return (window = gui_driver::find_process_window(program.id, L"TandrelMainWindow"));
          },
          kStartTimeout)) {
    return fail("no main window");
  }
  const COLORREF background = RGB(0, 128, 128);  // the window's teal
  const bool painted = gui_driver::wait_until(
      [&] {
        const auto points = probes(window);
        return points && gui_driver::screen_pixel(points->first) == kButtonFrame &&
               gui_driver::screen_pixel(points->second) == background;
      },
      kStartTimeout, std::chrono::milliseconds(20));
  if (!painted) return fail("the window did not show its skinned paint");
  std::printf("the main window is painted\n");

  PostMessageW(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(program.handle.get(), static_cast<DWORD>(kExitTimeout.count())) !=
      WAIT_OBJECT_0) {
    TerminateProcess(program.handle.get(), 1);
    return fail("the program did not end after WM_CLOSE");
  }
  DWORD code = 1;
  GetExitCodeProcess(program.handle.get(), &code);
  std::printf("closed with exit code %lu\n", static_cast<unsigned long>(code));
  return code == 0 ? 0 : fail("exit code is not 0");
}

}  // namespace
}  // namespace tandrel

int main(int argc, char** argv) {
  if (argc != 2) {
    std::printf("usage: window_check.exe PROGRAM\n");
    return 2;
  }
  return tandrel::check(argv[1]);
}
