// The workshop sheet's section A-A through the axis and the keyway: the cut material hatched,
// the teeth uncut (ISO 2203), the set screws' tapped holes in the plane (ISO 6410), and its
// lengths and diameters with their tolerances.
#pragma once

#include "drawing/sheet_place.h"
#include "drawing/svg_markup.h"
#include "drawing/workshop_sheet.h"

namespace tandrel::drawing {

void section_view(Svg& svg, const WorkshopSheet& s, const SheetPlace& at);

void section_dimensions(Svg& svg, const WorkshopSheet& s, const SheetPlace& at);

}  // namespace tandrel::drawing
