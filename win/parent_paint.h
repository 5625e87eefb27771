// What a control asks of its parent when it paints itself: its colours, and the parent's
// background beneath it.
#pragma once

#include <windows.h>

namespace tandrel {

// The brush (and the text colours set into `dc`) with which the parent answers `message`
// (WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC, ...) for `control`; where the parent leaves it open,
// the system's default answer for that message.
HBRUSH parent_brush(HWND control, UINT message, HDC dc);

// Has the parent paint its background beneath `control` into `dc` (client coordinates of the
// control), so that pixels outside a rounded shape show what lies beneath.
void paint_parent_background(HWND control, HDC dc);

}  // namespace tandrel
