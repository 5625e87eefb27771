// The main window: built from its definition, then looked up by the other window parts.
#pragma once

#include <windows.h>

#include <string_view>

namespace tandrel {

// Builds the hidden window with its menu bar and controls, raises the created event, then
// shows the window. False when the window or one of its controls cannot be created.
bool create_main_window();

// The main window while it exists, else null.
HWND main_window();

// The named control while the window exists; null for a name outside the definition.
HWND find_control(std::string_view name);

// The shortcut keys of the menu bar.
HACCEL main_window_accelerators();

// Draws into `dc` the captions that lie over `surface`, the main window or one of its controls,
// in the surface's client coordinates: a part of the surface's background.
void draw_captions_over(HWND surface, HDC dc);

// Notes the control that has the focus now, to give it back when the window is reactivated.
void remember_focus();

}  // namespace tandrel
