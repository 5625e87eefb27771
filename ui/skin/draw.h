// Drawing primitives shared by the painters of the control skin.
#pragma once

#include <windows.h>

#include "ui/skin/scheme.h"

namespace tandrel::skin {

void fill(HDC dc, const RECT& area, COLORREF colour);
// A vertical gradient from gradient.top at the first row to gradient.bottom at the last.
void fill_gradient(HDC dc, const RECT& area, Gradient gradient);
// A one-pixel frame just inside `area`.
void frame(HDC dc, const RECT& area, COLORREF colour);
// A one-pixel frame whose corner pixels are left out and joined on the inside: a softened corner.
void soft_frame(HDC dc, const RECT& area, COLORREF colour);

enum class Direction { Up, Down, Left, Right };
// A chevron of two-pixel strokes centred in `area`.
void chevron(HDC dc, const RECT& area, Direction direction, COLORREF colour);

RECT inset(RECT area, int by);
int width(const RECT& area);
int height(const RECT& area);

HFONT window_font(HWND window);
// DrawText flags that hide or show '&' prefixes as the window's keyboard cues say.
UINT prefix_flags(HWND window);

}  // namespace tandrel::skin
