// Vertical centring of a single-line edit box's text: the box keeps one line of its font (the
// height of "W") as its client area, (inner height - line height) / 2 below the frame; the
// bands above and below belong to the frame and are painted in the box's background colour.
//
// With the control skin (ui/skin/skin.h), which reworks the same non-client messages, both
// work through the order of the box's subclass chain, newest first. The centring is installed
// as the box is created; the skin is switched on once every control exists, so its procedure
// runs first and passes each message on to the centring:
// - WM_NCCALCSIZE: the centring places the line within the client area the box leaves inside
//   its own border; the skin then only keeps its two-pixel frame clear of the line.
// - WM_NCPAINT: the centring fills its bands (inside the box's own border, see border_width)
//   before the skin paints its frame, so the frame is drawn last and wins where they meet.
// A skin switched on before the centring is installed would reverse both; keep this order.
#pragma once

#include <windows.h>

namespace tandrel {

// Inner height 28, line 16 -> text band at 6..22 below the frame's inside top.
RECT centred_line(const RECT& inner, int line_height);

void install_vertical_centring(HWND edit);

}  // namespace tandrel
