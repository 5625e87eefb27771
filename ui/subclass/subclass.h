// Window subclassing kept inside the process: a chain of procedures in front of a window's own
// procedure, each with an id and reference data, called newest first. It does what the common
// controls' SetWindowSubclass does, without a window property lookup on every message (a round
// trip to the window server under Wine) and without loading the common controls library.
#pragma once

#include <windows.h>

namespace tandrel {

using SubclassProc = LRESULT(CALLBACK*)(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                        UINT_PTR id, DWORD_PTR data);

// Puts `proc` with `id` in front of the window's procedures; if it is there already, only its
// data changes. The window must belong to the calling thread. False when it cannot be done.
bool set_subclass(HWND window, SubclassProc proc, UINT_PTR id, DWORD_PTR data);

// Takes `proc` with `id` out of the chain, also while it runs; the window's own procedure comes
// back when the last one is gone. False when it was not there. A window's chain ends with the
// window itself: nothing needs to be removed on WM_NCDESTROY.
bool remove_subclass(HWND window, SubclassProc proc, UINT_PTR id);

// From inside a subclass procedure: passes the message on to the next procedure in the chain.
// Outside any of the window's messages it goes to the window's own procedure.
LRESULT call_next_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace tandrel
