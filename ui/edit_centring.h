// Vertical centring of a single-line edit box's text: the box keeps one line of its font (the
// height of "W") as its client area, (inner height - line height) / 2 below the frame; the
// bands above and below belong to the frame and are painted in the box's background colour.
#pragma once

#include <windows.h>

namespace tandrel {

// Inner height 28, line 16 -> text band at 6..22 below the frame's inside top.
RECT centred_line(const RECT& inner, int line_height);

void install_vertical_centring(HWND edit);

}  // namespace tandrel
