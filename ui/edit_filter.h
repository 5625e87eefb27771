// The typing filter of the tooth-count box: characters of code 32 or more are dropped unless
// they are digits or '-'; control characters (Backspace, Ctrl+C/V/X) pass, so pasting inserts
// the clipboard text unfiltered.
#pragma once

#include <windows.h>

namespace tandrel {

// 'a' -> dropped, '1' -> kept, '-' -> kept, '.' -> dropped, 0x16 (Ctrl+V) -> passed on
bool passes_digits_filter(WPARAM character);

void install_digits_filter(HWND edit);

}  // namespace tandrel
