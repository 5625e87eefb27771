// The controls that the skin has taken in on the calling thread, and the colours it paints them
// in. Each thread keeps its own list.
#pragma once

#include <windows.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "ui/skin/control.h"
#include "ui/skin/scheme.h"

namespace tandrel::skin {

// Takes `window` in when the skin draws its kind (see classify) and it is not in the list yet:
// a new entry, and control_proc in front of the window's procedures. Null when nothing was
// taken in.
Control* take_in(HWND window, const CREATESTRUCTW* create);

// False once the control's window has been destroyed (its entry is gone then).
bool registered(const Control* control);
// Drops a control whose window is being destroyed.
void forget(HWND window);

// The entries now in the list, oldest first.
std::vector<Control*> taken_in();
std::size_t taken_in_count();
// Empties the list and hands its entries over; each control gets its own procedures back.
std::vector<std::unique_ptr<Control>> release_all();

// The colours of the scheme switched on; only while one is.
const SchemeColours& current_colours();
void set_current_colours(const SchemeColours* colours);

}  // namespace tandrel::skin
