// Real keyboard and mouse input through SendInput; it goes to the foreground window.
#pragma once

#include <windows.h>

#include <string_view>

namespace tandrel::bench {

void press_key(WORD key);
// Digits and '-' only: what a tooth count is typed with.
void type_digits(std::string_view digits);
// Moves the cursor and waits until it is there.
void move_mouse(POINT screen);
// A left click where the cursor is.
void click_here();
void click_at(POINT screen);

// The centre of a window on the screen.
POINT centre(HWND window);

}  // namespace tandrel::bench
