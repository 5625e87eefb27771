// What the message handling of taken-in controls needs from the skin's registry.
#pragma once

#include <windows.h>

#include "ui/skin/control.h"
#include "ui/skin/scheme.h"
#include "ui/subclass/subclass.h"

namespace tandrel::skin {

inline constexpr UINT_PTR kSubclassId = 0x736b696e;  // "skin"

// The subclass procedure of every taken-in control; its reference data is the Control.
LRESULT CALLBACK control_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                              DWORD_PTR data);

const SchemeColours& current_colours();
// False once the control's window has been destroyed (its Control is gone then).
bool registered(const Control* control);
// Drops a control whose window is being destroyed.
void forget(HWND window);

}  // namespace tandrel::skin
