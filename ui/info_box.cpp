#include "ui/info_box.h"

#include <windows.h>

#include "win/code_page.h"

namespace tandrel {

void show_info_box(std::string_view text, std::string_view title) {
  // Task-modal: without an owner it still disables the thread's windows while it is shown.
  HWND active = GetActiveWindow();
  MessageBoxW(nullptr, from_code_page_936(text).c_str(), from_code_page_936(title).c_str(),
              MB_TASKMODAL | MB_OK);
  // The thread's windows are enabled again only after the box has gone, so nothing of the
  // program would be active: give the keyboard back to the window the user was in.
  if (active && IsWindow(active)) SetForegroundWindow(active);
}

}  // namespace tandrel
