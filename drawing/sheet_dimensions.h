// Dimensions on a workshop sheet, as ISO 129-1 draws them: thin extension and dimension lines,
// filled arrowheads, the value above its line (read from below or from the right), limit
// deviations stacked after it in smaller figures. Sheet millimetres, Y down.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "drawing/elements.h"
#include "drawing/svg_markup.h"
#include "standards/deviations.h"

namespace tandrel::drawing {

inline constexpr double thick_line = 0.5;  // visible outlines
inline constexpr double thin_line = 0.25;  // dimensions, hatching, centre and hidden lines
inline constexpr double value_size = 3.2;  // a dimension's value
inline constexpr double deviation_size = 2.2;

// A dimension's text: "Ø12" with "H7" after it and its limits, "+0.018" over "0"; a symmetric
// tolerance as one text after the value ("±0.0215").
struct DimensionValue {
  std::string value;
  std::string after;  // a tolerance class or a symmetric deviation; may be empty
  std::string upper;  // stacked limit deviations; both empty for none
  std::string lower;
};

// A deviation as a drawing writes it: "+0.08", "0", "-0.01".
std::string deviation_text(double deviation);

// `value` (and `after`) with `deviations` stacked after it, or ± when they are symmetric.
DimensionValue toleranced(std::string value, std::string after,
                          const std::optional<standards::Deviations>& deviations);

// About how long the text runs, in sheet mm (DejaVu Sans's figures are 0.64 em wide).
double text_length(const DimensionValue& text);

// The text with its baseline's middle at `at`, along the unit direction `along` (the text's
// own x axis: (1, 0) reads from below, (0, -1) from the right).
void dimension_text(Svg& svg, Point at, Point along, const DimensionValue& text);

// The distance between feature points `a` and `b` across the unit normal `side`: the
// dimension line through `through`, extension lines from the features (on `side` of them) to
// just past it. The value sits over the middle, or beyond `b` when the line is too short for
// it (the arrows then outside).
void linear_dimension(Svg& svg, Point a, Point b, Point side, Point through,
                      const DimensionValue& text);

// The size of text that fits `width` (sheet mm), at most `size`.
double fitting_size(std::string_view text, double width, double size);

}  // namespace tandrel::drawing
