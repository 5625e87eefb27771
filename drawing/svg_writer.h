// The drawing as an SVG sheet for people: the pulley at true scale (width, height and viewBox
// in millimetres, so that printing at 100 % gives a 1:1 template), the part filled with the
// bore as a hole, the cutter's path when there is a kerf, the pitch circle dashed, a title
// block with the window's numbers, and one groove enlarged with its dimensions.
#pragma once

#include <string>

#include "drawing/pulley_drawing.h"

namespace tandrel::drawing {

// Appends the whole document to `out` (UTF-8).
void write_svg(const PulleyDrawing& drawing, std::string& out);

}  // namespace tandrel::drawing
