#include "drawing/sheet_dimensions.h"

#include <algorithm>
#include <utility>

#include "drawing/number_text.h"

namespace tandrel::drawing {
namespace {

constexpr double figure_width = 0.64;      // of DejaVu Sans's figures, in em
constexpr double deviation_gap = 0.6;      // between the value and its deviations
constexpr double text_above_line = 1.0;    // the baseline over the dimension line
constexpr double extension_gap = 1.0;      // between a feature and its extension line
constexpr double extension_overshoot = 2;  // past the dimension line
constexpr double arrow_room = 3;           // for each arrowhead inside a dimension line

double run_of(const std::string& text, double size) {
  // Bytes, not characters: "Ø" and "±" take two each, about the width of a figure and a dot.
  return figure_width * size * static_cast<double>(text.size());
}

Point along_by(Point p, Point direction, double distance) {
  return {p.x + direction.x * distance, p.y + direction.y * distance};
}

}  // namespace

std::string deviation_text(double deviation) {
  if (deviation == 0) return "0";
  return (deviation > 0 ? "+" : "") + number_text(deviation);
}

DimensionValue toleranced(std::string value, std::string after,
                          const std::optional<standards::Deviations>& deviations) {
  DimensionValue text{std::move(value), std::move(after), "", ""};
  if (!deviations) return text;
  if (deviations->upper == -deviations->lower) {
    const std::string symmetric = "\u00B1" + number_text(deviations->upper);
    text.after = text.after.empty() ? symmetric : text.after + " " + symmetric;
    return text;
  }
  text.upper = deviation_text(deviations->upper);
  text.lower = deviation_text(deviations->lower);
  return text;
}

double text_length(const DimensionValue& text) {
  std::string main = text.value;
  if (!text.after.empty()) main += " " + text.after;
  double length = run_of(main, value_size);
  if (!text.upper.empty()) {
    length += deviation_gap +
              std::max(run_of(text.upper, deviation_size), run_of(text.lower, deviation_size));
  }
  return length;
}

void dimension_text(Svg& svg, Point at, Point along, const DimensionValue& text) {
  // In the text's own frame: x along it, y down across it; the whole centred on `at`.
  svg.raw("<g transform=\"matrix(").num(along.x).raw(" ").num(along.y).raw(" ");
  svg.num(-along.y).raw(" ").num(along.x).raw(" ").num(at.x).raw(" ").num(at.y).raw(")\">\n");
  std::string main = text.value;
  if (!text.after.empty()) main += " " + text.after;
  const double start = -text_length(text) / 2;
  const double main_end = start + run_of(main, value_size);
  svg.text({start, 0}, main, value_size, Svg::Anchor::start, false, 0, dimension_ink);
  if (!text.upper.empty()) {
    const double x = main_end + deviation_gap;
    svg.text({x, -value_size * 0.45}, text.upper, deviation_size, Svg::Anchor::start, false, 0,
             dimension_ink);
    svg.text({x, value_size * 0.3}, text.lower, deviation_size, Svg::Anchor::start, false, 0,
             dimension_ink);
  }
  svg.raw("</g>\n");
}

double fitting_size(std::string_view text, double width, double size) {
  return std::min(size, width / (figure_width * static_cast<double>(text.size())));
}

void linear_dimension(Svg& svg, Point a, Point b, Point side, Point through,
                      const DimensionValue& text) {
  const auto offset_of = [&](Point p) {
    return (through.x - p.x) * side.x + (through.y - p.y) * side.y;
  };
  const double a_offset = offset_of(a), b_offset = offset_of(b);
  const Point a_line = along_by(a, side, a_offset);
  const Point b_line = along_by(b, side, b_offset);
  svg.line(along_by(a, side, extension_gap), along_by(a, side, a_offset + extension_overshoot),
           thin_line, dimension_ink);
  svg.line(along_by(b, side, extension_gap), along_by(b, side, b_offset + extension_overshoot),
           thin_line, dimension_ink);
  const double length = distance(a_line, b_line);
  const Point toward{(b_line.x - a_line.x) / length, (b_line.y - a_line.y) / length};
  // The text reads from below or from the right: its x axis points right or up.
  const bool reversed = toward.x < -1e-9 || (toward.x < 1e-9 && toward.y > 0);
  const Point reading = reversed ? Point{-toward.x, -toward.y} : toward;
  // Above the line, on the side the text's up points to.
  const Point up{reading.y, -reading.x};
  const double needed = text_length(text) + 2 * arrow_room;
  if (length >= needed) {
    svg.line(a_line, b_line, thin_line, dimension_ink);
    svg.arrow(a_line, {-toward.x, -toward.y}, dimension_ink);
    svg.arrow(b_line, toward, dimension_ink);
    const Point middle{(a_line.x + b_line.x) / 2, (a_line.y + b_line.y) / 2};
    dimension_text(svg, along_by(middle, up, text_above_line), reading, text);
    return;
  }
  // Arrows outside pointing in, the line running on past b to carry the text.
  const double run = text_length(text) + arrow_room;
  const Point before_a = along_by(a_line, toward, -arrow_room - 2);
  const Point past_b = along_by(b_line, toward, run + 2);
  svg.line(before_a, past_b, thin_line, dimension_ink);
  svg.arrow(a_line, toward, dimension_ink);
  svg.arrow(b_line, {-toward.x, -toward.y}, dimension_ink);
  const Point text_middle = along_by(b_line, toward, 2 + run / 2 + arrow_room / 2);
  dimension_text(svg, along_by(text_middle, up, text_above_line), reading, text);
}

}  // namespace tandrel::drawing
