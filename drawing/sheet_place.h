// Where the workshop sheet's views lie and how a part's point lands on the sheet, shared by the
// files that draw them (drawing/workshop_sheet.cpp, drawing/sheet_section.cpp). Sheet
// millimetres, Y down; the part's millimetres, +Y up.
#pragma once

#include <string>
#include <string_view>

#include "drawing/elements.h"
#include "drawing/number_text.h"
#include "drawing/workshop_sheet.h"

namespace tandrel::drawing {

inline constexpr double dimension_step = 8.5;         // between stacked dimension lines
inline constexpr std::string_view chain = "6 1 1 1";  // centre lines
inline constexpr std::string_view hidden = "2 1";

// The scale and where the views lie.
struct SheetPlace {
  double m = 1;          // sheet mm per part mm
  Point front;           // the front view's centre
  double section_x = 0;  // where z = 0 lies in the section
  double reach = 0;      // the largest radius a view shows
};

inline Point front_at(const SheetPlace& at, Point p) {
  return {at.front.x + at.m * p.x, at.front.y - at.m * p.y};
}

// A point of the section: z along the axis, y across it (up is +Y, as in the front view).
inline Point section_at(const SheetPlace& at, double z, double y) {
  return {at.section_x + at.m * z, at.front.y - at.m * y};
}

// Sizes the solid's layout adds up (15 + 1.5 + ...) to the micrometre, as a workshop reads them.
inline std::string mm_text(double value) {
  return rounded_text(value, 3);
}

inline double bore_radius(const WorkshopSheet& s) {
  return s.drawing.cut.bore / 2;
}

// How far the bore reaches up (+Y) in the plane of the section: the keyway's floor, the flat
// or the circle.
inline double bore_top(const WorkshopSheet& s) {
  const auto& shaped = s.drawing.shaped_bore;
  if (shaped && shaped->flat > 0) return shaped->flat - bore_radius(s);
  return shaped ? shaped->reach : bore_radius(s);
}

}  // namespace tandrel::drawing
