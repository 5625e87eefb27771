// A control taken in by the skin: what it is and the states that the system does not keep.
#pragma once

#include <windows.h>

namespace tandrel::skin {

enum class Kind { Button, Edit, Combo, List, UpDown };

// How a button is drawn, read from its current style at every paint.
enum class ButtonLook { Own, Push, Check, Radio, Group };

struct Control {
  HWND window;
  Kind kind;
  // An edit box that draws its one-pixel border inside its client area (the edit control
  // takes WS_BORDER out of the window's style and draws the line itself).
  bool client_border = false;
  bool hot = false;    // the mouse is over it while no mouse button is held
  int quiet = 0;       // nesting depth of messages whose own drawing is held back
  int hot_part = -1;   // up-down: the arrow under the mouse
  int held_part = -1;  // up-down: the arrow being pressed
};

// The kind the skin draws `window` as; false for windows that keep their own look. `create`
// is the creation data when the window is being created, nullptr for an existing window.
bool classify(HWND window, const CREATESTRUCTW* create, Control& control);

ButtonLook button_look(HWND button);
ButtonLook button_look(DWORD style);

}  // namespace tandrel::skin
