#include "ui/skin/draw.h"

#include <algorithm>

namespace tandrel::skin {

RECT inset(RECT area, int by) {
  InflateRect(&area, -by, -by);
  return area;
}
int width(const RECT& area) {
  return area.right - area.left;
}
int height(const RECT& area) {
  return area.bottom - area.top;
}

void fill(HDC dc, const RECT& area, COLORREF colour) {
  // ExtTextOut with ETO_OPAQUE fills without a brush to create.
  const COLORREF previous = SetBkColor(dc, colour);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
  SetBkColor(dc, previous);
}

void fill_gradient(HDC dc, const RECT& area, Gradient gradient) {
  if (area.right <= area.left || area.bottom <= area.top) return;
  auto vertex = [](LONG x, LONG y, COLORREF c) {
    return TRIVERTEX{x,
                     y,
                     static_cast<COLOR16>(GetRValue(c) << 8),
                     static_cast<COLOR16>(GetGValue(c) << 8),
                     static_cast<COLOR16>(GetBValue(c) << 8),
                     0};
  };
  TRIVERTEX vertices[2] = {vertex(area.left, area.top, gradient.top),
                           vertex(area.right, area.bottom, gradient.bottom)};
  GRADIENT_RECT mesh{0, 1};
  // gdi32's own entry: msimg32's GradientFill only forwards to it, and would be one more
  // library to load at start.
  GdiGradientFill(dc, vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V);
}

void frame(HDC dc, const RECT& a, COLORREF colour) {
  fill(dc, {a.left, a.top, a.right, a.top + 1}, colour);
  fill(dc, {a.left, a.bottom - 1, a.right, a.bottom}, colour);
  fill(dc, {a.left, a.top, a.left + 1, a.bottom}, colour);
  fill(dc, {a.right - 1, a.top, a.right, a.bottom}, colour);
}

void soft_frame(HDC dc, const RECT& a, COLORREF colour) {
  if (width(a) < 4 || height(a) < 4) return frame(dc, a, colour);
  fill(dc, {a.left + 1, a.top, a.right - 1, a.top + 1}, colour);
  fill(dc, {a.left + 1, a.bottom - 1, a.right - 1, a.bottom}, colour);
  fill(dc, {a.left, a.top + 1, a.left + 1, a.bottom - 1}, colour);
  fill(dc, {a.right - 1, a.top + 1, a.right, a.bottom - 1}, colour);
  for (const POINT p : {POINT{a.left + 1, a.top + 1}, POINT{a.right - 2, a.top + 1},
                        POINT{a.left + 1, a.bottom - 2}, POINT{a.right - 2, a.bottom - 2}}) {
    SetPixelV(dc, p.x, p.y, colour);
  }
}

void chevron(HDC dc, const RECT& area, Direction direction, COLORREF colour) {
  // Arms of `arm` pixels, each stroke two pixels thick along the arm.
  const bool vertical = direction == Direction::Up || direction == Direction::Down;
  const int room = std::min(width(area), height(area));
  const int arm = std::clamp(room / 3, 2, 4);
  const int cx = area.left + width(area) / 2;
  const int cy = area.top + height(area) / 2;
  for (int i = -arm; i <= arm; ++i) {
    const int depth = arm - std::abs(i);  // 0 at the arm's ends, arm at the tip
    int along = depth - arm / 2;
    if (direction == Direction::Up || direction == Direction::Left) along = -along;
    if (vertical) {
      fill(dc, {cx + i, cy + along - 1, cx + i + 1, cy + along + 1}, colour);
    } else {
      fill(dc, {cx + along - 1, cy + i, cx + along + 1, cy + i + 1}, colour);
    }
  }
}

HFONT window_font(HWND window) {
  if (auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0))) return font;
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

UINT prefix_flags(HWND window) {
  const auto state = SendMessageW(window, WM_QUERYUISTATE, 0, 0);
  return (state & UISF_HIDEACCEL) ? DT_HIDEPREFIX : 0;
}

}  // namespace tandrel::skin
