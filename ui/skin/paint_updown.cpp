// Up-down controls: two small gradient buttons with chevrons.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "ui/skin/draw.h"
#include "ui/skin/paint.h"

namespace tandrel::skin {

void paint_up_down(HDC dc, const RECT& area, const Control& up_down, const SchemeColours& s) {
  HWND w = up_down.window;
  const bool horizontal = (GetWindowLongW(w, GWL_STYLE) & UDS_HORZ) != 0;
  const bool enabled = IsWindowEnabled(w) != FALSE;
  RECT parts[2] = {area, area};
  Direction directions[2];
  if (horizontal) {
    parts[0].right = parts[1].left = area.left + width(area) / 2;
    directions[0] = Direction::Left;
    directions[1] = Direction::Right;
  } else {
    parts[0].bottom = parts[1].top = area.top + height(area) / 2;
    directions[0] = Direction::Up;
    directions[1] = Direction::Down;
  }
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  for (int i = 0; i < 2; ++i) {
    ArrowState state = ArrowState::Normal;
    if (!enabled) {
      state = ArrowState::Disabled;
    } else if (up_down.held_part == i) {
      state = ArrowState::Pressed;
    } else if (up_down.hot_part == i && up_down.held_part < 0) {
      state = ArrowState::Hot;
    }
    paint_arrow_button(dc, parts[i], directions[i], state, s);
  }
}

}  // namespace tandrel::skin
