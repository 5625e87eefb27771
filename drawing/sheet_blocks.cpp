#include "drawing/sheet_blocks.h"

#include <iterator>

#include "drawing/number_text.h"
#include "drawing/sheet_dimensions.h"

namespace tandrel::drawing {
namespace {

constexpr double inset = 2;           // text from a cell's left edge
constexpr double label_size = 2;      // a cell's caption
constexpr double field_size = 3.5;    // a cell's value
constexpr double heading_size = 3.2;  // a block's heading
constexpr double row_size = 2.8;      // the tolerance block's and the notes' rows

void frame(Svg& svg, Box box, double width) {
  svg.raw("<rect").attr("x", box.x).attr("y", box.y).attr("width", box.width);
  svg.attr("height", box.height).attr("fill", "none").attr("stroke", ink);
  svg.attr("stroke-width", width).raw("/>\n");
}

// A cell of the title block: its caption small at the top, its value below.
void cell(Svg& svg, Box box, std::string_view caption, std::string_view value,
          double size = field_size, bool bold = false) {
  frame(svg, box, thin_line);
  svg.text({box.x + inset, box.y + label_size + 1}, caption, label_size);
  svg.text({box.x + inset, box.y + box.height - 2}, value,
           fitting_size(value, box.width - 2 * inset, size), Svg::Anchor::start, bold);
}

// The first-angle symbol: the truncated cone seen from the side on the left, from its end on
// the right (ISO 5456-2), `h` high with its middle at `at`.
void first_angle_symbol(Svg& svg, Point at, double h) {
  const double big = h / 2, small = h / 4, length = h * 0.9, gap = h * 0.35;
  const double left = at.x - (length + gap + h) / 2;
  svg.raw("<path d=\"M ").num(left).raw(" ").num(at.y - small).raw(" L ").num(left + length);
  svg.raw(" ").num(at.y - big).raw(" L ").num(left + length).raw(" ").num(at.y + big);
  svg.raw(" L ").num(left).raw(" ").num(at.y + small).raw(" Z\"").attr("fill", "none");
  svg.attr("stroke", ink).attr("stroke-width", thin_line * 1.4).raw("/>\n");
  const double cx = left + length + gap + big;
  for (double r : {big, small}) {
    svg.raw("<circle").attr("cx", cx).attr("cy", at.y).attr("r", r).attr("fill", "none");
    svg.attr("stroke", ink).attr("stroke-width", thin_line * 1.4).raw("/>\n");
  }
  svg.line({left - 1, at.y}, {cx + big + 1, at.y}, thin_line * 0.6, ink, "3 0.8 0.8 0.8");
}

}  // namespace

void tolerance_block(Svg& svg, Box box, const WorkshopTolerances& t,
                     const std::string& outside_diameter, double face_width) {
  frame(svg, box, thin_line);
  svg.text({box.x + inset, box.y + 4.5},
           "ISO 5294 for da " + outside_diameter + " mm, face " + number_text(face_width) + " mm",
           heading_size, Svg::Anchor::start, true);
  struct Row {
    std::string what, value;
  };
  const std::string plus_minus = "\u00B1";
  // The runouts of large pulleys come from a formula: to the micrometre, as the others.
  const auto mm = [](double value) { return rounded_text(value, 3); };
  const Row rows[] = {
      {"Outside diameter da",
       deviation_text(t.outside.upper) + " / " + deviation_text(t.outside.lower)},
      {"Pitch, adjacent grooves", plus_minus + mm(t.pitch.adjacent)},
      {"Pitch, accumulated over 90\u00B0", plus_minus + mm(t.pitch.over_90_degrees)},
      {"Radial runout of da", mm(t.radial_runout)},
      {"Axial runout", mm(t.axial_runout)},
      {"Cylindricity of the toothed face", mm(t.cylindricity)},
  };
  const double pitch = (box.height - 7) / static_cast<double>(std::size(rows));
  double y = box.y + 7;
  for (const Row& row : rows) {
    svg.line({box.x, y}, {box.x + box.width, y}, thin_line * 0.6, ink);
    svg.text({box.x + inset, y + pitch - 1.3}, row.what, row_size);
    svg.text({box.x + box.width - inset, y + pitch - 1.3}, row.value + " mm", row_size,
             Svg::Anchor::end);
    y += pitch;
  }
}

void notes_block(Svg& svg, Box box, const std::vector<std::string>& notes) {
  frame(svg, box, thin_line);
  svg.text({box.x + inset, box.y + 4.5}, "Notes", heading_size, Svg::Anchor::start, true);
  double y = box.y + 10;
  for (const std::string& note : notes) {
    svg.text({box.x + inset, y}, note, row_size);
    y += 4.6;
  }
}

void title_block(Svg& svg, Box box, const TitleFields& f) {
  frame(svg, box, thick_line);
  const double row = box.height / 3;
  const double w = box.width;
  cell(svg, {box.x, box.y, w, row}, "Part", f.part, 4.2, true);
  cell(svg, {box.x, box.y + row, w * 0.45, row}, "Profile and teeth", f.profile);
  cell(svg, {box.x + w * 0.45, box.y + row, w * 0.55, row}, "Material", f.material);
  const double y = box.y + 2 * row;
  cell(svg, {box.x, y, w * 0.18, row}, "Scale", f.scale);
  const Box projection{box.x + w * 0.18, y, w * 0.27, row};
  frame(svg, projection, thin_line);
  svg.text({projection.x + inset, y + label_size + 1}, "Projection", label_size);
  first_angle_symbol(svg, {projection.x + projection.width / 2, y + row / 2 + 1.4}, row * 0.5);
  cell(svg, {box.x + w * 0.45, y, w * 0.17, row}, "Units", "mm");
  cell(svg, {box.x + w * 0.62, y, w * 0.38, row}, "General tolerances", "ISO 2768-m");
}

}  // namespace tandrel::drawing
