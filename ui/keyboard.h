// Keyboard handling of the main window, run on every message before it is dispatched, so that
// it wins over the focused control: the menu's shortcut keys, the Tab cycle, Esc closing.
// Enter is left to the focused control.
#pragma once

#include <windows.h>

namespace tandrel {

// True when the message has been handled and must not be dispatched.
bool pre_translate_message(MSG& message);

}  // namespace tandrel
