// Edit and combo box frames, the drop-down button and the drop-down list's frame.
#include "ui/skin/draw.h"
#include "ui/skin/paint.h"

namespace tandrel::skin {

void paint_field_frame(HDC dc, const RECT& area, bool enabled, const SchemeColours& s) {
  frame(dc, area, enabled ? s.field_frame : darkened_button_face());
  frame(dc, inset(area, 1), GetSysColor(enabled ? COLOR_WINDOW : COLOR_BTNFACE));
}

void paint_arrow_button(HDC dc, const RECT& area, Direction direction, ArrowState state,
                        const SchemeColours& s) {
  switch (state) {
    case ArrowState::Normal:
      fill_gradient(dc, area, s.band_normal);
      break;
    case ArrowState::Hot:
      fill_gradient(dc, area, s.band_focused);
      break;
    case ArrowState::Pressed:
      fill_gradient(dc, area, s.band_pressed);
      break;
    case ArrowState::Disabled:
      fill(dc, area, s.face_disabled);
      break;
  }
  const bool enabled = state != ArrowState::Disabled;
  soft_frame(dc, area, enabled ? s.field_frame : darkened_button_face());
  RECT inner = inset(area, 1);
  if (state == ArrowState::Pressed) OffsetRect(&inner, 1, 1);
  chevron(dc, inner, direction, enabled ? s.field_frame : s.caption_disabled);
}

void paint_combo_parts(HDC dc, const RECT& area, const Control& combo, const SchemeColours& s) {
  HWND w = combo.window;
  const bool enabled = IsWindowEnabled(w) != FALSE;
  paint_field_frame(dc, area, enabled, s);
  const RECT inside = inset(area, 2);
  RECT button{inside.right - GetSystemMetrics(SM_CYVTHUMB), inside.top, inside.right,
              inside.bottom};
  if (button.left < inside.left) button.left = inside.left;
  ArrowState state = ArrowState::Normal;
  if (!enabled) {
    state = ArrowState::Disabled;
  } else if (SendMessageW(w, CB_GETDROPPEDSTATE, 0, 0)) {
    state = ArrowState::Pressed;
  } else if (combo.hot) {
    state = ArrowState::Hot;
  }
  paint_arrow_button(dc, button, Direction::Down, state, s);
}

void paint_list_frame(HDC dc, const RECT& area, const SchemeColours& s) {
  frame(dc, area, s.field_frame);
}

}  // namespace tandrel::skin
