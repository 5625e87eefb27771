// Everything a drawing of a belt drive shows, as plain elements in millimetres (the first
// pulley's centre at the origin, the second's on +x at the centre distance, +y up): both
// pulleys as the drawing command constructs them, their pitch circles, the belt's pitch line,
// and the marks for the centre distance and the wrap on the smaller pulley. The SVG writer
// only walks this.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "drawing/elements.h"
#include "drawing/pulley_outline.h"
#include "drive/belt_path.h"
#include "drive/drive.h"

namespace tandrel::drive {

struct DrivePulley {
  std::int32_t teeth;
  drawing::Point centre;
  // The pulley's outline, placed at `centre`; none when its grooves cannot be constructed
  // (then `outside` stands for it).
  std::optional<drawing::Contour> outline;
  drawing::Circle outside;  // da as the window shows it
  drawing::Circle pitch;    // the belt's pitch circle
};

// A dimension: the measured line with its two ends and where its label sits.
struct Dimension {
  drawing::Segment line;
  std::array<drawing::Segment, 2> extensions;  // from the part to just past the line
  drawing::Point label;
};

struct WrapMark {
  std::array<drawing::Segment, 2>
      rays;              // from the smaller pulley's centre to where the belt meets it
  drawing::Arc arc;      // across the wrapped side, inside the pulley
  drawing::Point label;  // outside the pulley, on the arc's middle
  bool label_on_left;    // the wrapped side faces -x
};

struct DriveDrawing {
  std::string profile;  // "T5"
  Row row;
  std::array<DrivePulley, 2> pulleys;  // in the order given
  drawing::Contour belt;               // the pitch line, closed
  drawing::Segment centre_line;        // through both centres, a little past the pulleys
  Dimension centre_distance;
  WrapMark wrap;
  std::int32_t smaller_teeth;
  // The extent of all of it.
  drawing::Point low;
  drawing::Point high;
  double unit;  // a size for marks and text: 1 mm, more for large drives
};

DriveDrawing draw_drive(const Drive& drive, const Row& row);

}  // namespace tandrel::drive
