#include "ui/program.h"

#include <windows.h>

#include "ui/keyboard.h"
#include "ui/main_window.h"

namespace tandrel {
namespace {

int run_event_loop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (pre_translate_message(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace

int program_start() {
  if (!create_main_window()) {
    MessageBoxW(nullptr, L"主窗口无法创建。", L"TandrelV1.0  By Moravin",
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
    return -1;
  }
  return run_event_loop();
}

}  // namespace tandrel

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return tandrel::program_start();
}
