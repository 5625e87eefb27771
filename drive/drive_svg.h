// A belt drive as an SVG sheet for people, at true scale (width, height and viewBox in
// millimetres; Y flipped once, in one transform): both pulleys as the drawing command draws
// them, their pitch circles dashed, the belt's pitch line, the centre distance and the wrap on
// the smaller pulley marked, and a title with the row's figures.
#pragma once

#include <string>

#include "drive/drive_drawing.h"

namespace tandrel::drive {

// Appends the whole document to `out` (UTF-8).
void write_drive_svg(const DriveDrawing& drawing, std::string& out);

}  // namespace tandrel::drive
