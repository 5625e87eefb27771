// The subclass procedure of every control the skin has taken in: painting replaced, states
// tracked, everything else left to the control's own procedure.
#pragma once

#include <windows.h>

namespace tandrel::skin {

inline constexpr UINT_PTR kSubclassId = 0x736b696e;  // "skin"

// Its reference data is the control's entry in the list of taken-in controls (taken_in.h).
LRESULT CALLBACK control_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                              DWORD_PTR data);

}  // namespace tandrel::skin
