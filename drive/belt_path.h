// Where the belt's pitch line runs in a drawing of the drive: the first pulley's centre at the
// origin, the second's on the +x axis at the centre distance, y up. The two straight spans are
// tangent to both pitch circles; the belt wraps each pulley on its outer side.
//   T5, 20 and 20 teeth, C = 100: spans from (0, ±15.915) to (100, ±15.915), each wrap 180°
#pragma once

#include "drawing/elements.h"
#include "drive/drive.h"

namespace tandrel::drive {

// One pulley as the belt sees it: its pitch circle and where the belt meets it. The belt
// arrives on the upper span at `upper` and leaves on the lower one at `lower`, wrapping the
// side away from the other pulley by `wrap` radians.
struct BeltWrap {
  drawing::Point centre;
  double radius;  // d/2
  drawing::Point upper;
  drawing::Point lower;
  double wrap;
};

struct BeltPath {
  BeltWrap first;  // the pulleys in the order given
  BeltWrap second;
};

BeltPath belt_path(const Drive& drive, const Row& row);

// The pitch line as a closed counterclockwise chain: the arc round the first pulley, the lower
// span, the arc round the second pulley, the upper span.
drawing::Contour belt_pitch_line(const BeltPath& path);

}  // namespace tandrel::drive
