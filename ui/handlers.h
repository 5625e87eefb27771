// The handlers of the main window's created event and of its two menu items.
#pragma once

namespace tandrel {

// Runs once, after all controls exist and before the window is first shown.
void on_main_window_created();

// The menu item "版本升级" (or Ctrl+A).
void on_update_selected();

// The menu item "问题反馈" (or Ctrl+B).
void on_feedback_selected();

}  // namespace tandrel
