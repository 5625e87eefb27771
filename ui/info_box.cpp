#include "ui/info_box.h"

#include <windows.h>

#include "ui/code_page.h"

namespace tandrel {

void show_info_box(std::string_view text, std::string_view title) {
  // Task-modal: without an owner it still disables the thread's windows while it is shown.
  MessageBoxW(nullptr, from_code_page_936(text).c_str(), from_code_page_936(title).c_str(),
              MB_TASKMODAL | MB_OK);
}

}  // namespace tandrel
