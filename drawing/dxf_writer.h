// The drawing as a DXF R2000 (AC1015) file for CAM and CAD: millimetres, the cutter's path on
// layer OUTLINE as one closed LWPOLYLINE with true arcs (bulges), the bore on BORE (a circle,
// or with a keyway or flat one closed LWPOLYLINE of its lines and arcs, so that CAM cuts it as
// one contour), the pitch circle on PITCH drawn dashed. Just the tables, blocks and objects that
// readers of the AutoCAD family insist on, every handle unique and every owner named.
#pragma once

#include <string>

#include "drawing/pulley_drawing.h"

namespace tandrel::drawing {

// Appends the whole file to `out`; numbers with round-trip precision, "\n" line ends.
void write_dxf(const PulleyDrawing& drawing, std::string& out);

}  // namespace tandrel::drawing
