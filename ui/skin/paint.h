// The painters of the drawn kinds. Each composes into a canvas (see canvas.h); the caller
// copies the canvas out once.
#pragma once

#include <windows.h>

#include "ui/skin/control.h"
#include "ui/skin/draw.h"
#include "ui/skin/scheme.h"

namespace tandrel::skin {

void paint_push_button(HDC dc, const RECT& area, const Control& button, const SchemeColours& s);
void paint_check_box(HDC dc, const RECT& area, const Control& button, const SchemeColours& s);
void paint_radio_button(HDC dc, const RECT& area, const Control& button, const SchemeColours& s);
// Draws the frame and caption only and copies exactly those pixels onto `target`: the inside
// of a group box shows whatever lies beneath it.
void paint_group_box(HDC target, const RECT& area, const Control& group, const SchemeColours& s);

// The two-pixel frame of an edit or combo box, just inside `area`.
void paint_field_frame(HDC dc, const RECT& area, bool enabled, const SchemeColours& s);
// A combo box's frame and drop-down button over what the combo box drew itself.
void paint_combo_parts(HDC dc, const RECT& area, const Control& combo, const SchemeColours& s);
// The one-pixel frame of a drop-down list.
void paint_list_frame(HDC dc, const RECT& area, const SchemeColours& s);
void paint_up_down(HDC dc, const RECT& area, const Control& up_down, const SchemeColours& s);

// A small gradient button with a chevron: the combo box's drop-down button and the arrows of
// an up-down control.
enum class ArrowState { Normal, Hot, Pressed, Disabled };
void paint_arrow_button(HDC dc, const RECT& area, Direction direction, ArrowState state,
                        const SchemeColours& s);

}  // namespace tandrel::skin
