// Creates one control of the window definition with its kind's window class and styles.
#pragma once

#include <windows.h>

#include "ui/window_definition.h"

namespace tandrel {

// Creates the control hidden, as a child of `parent`, with its text at start, font, list items
// and behaviour (typing filter, vertical centring, filled group box); null on failure. Captions
// are no windows (see trans_label.h).
HWND create_control(const ControlDefinition& definition, int id, HWND parent, HFONT font);

}  // namespace tandrel
