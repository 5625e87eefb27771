#include "drive/drive_svg.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/number_text.h"
#include "drawing/svg_markup.h"
#include "drawing/svg_path.h"

namespace tandrel::drive {
namespace {

using drawing::fixed_text;
using drawing::Point;
using drawing::Svg;

constexpr std::string_view belt_colour = "#e07b00";
constexpr std::string_view centre_grey = "#777777";

std::string teeth_text(std::int32_t teeth) {
  return std::to_string(teeth) + (teeth == 1 ? " tooth" : " teeth");
}

std::string title_line(const DriveDrawing& d) {
  return d.profile + " belt drive: pulleys of " + std::to_string(d.pulleys[0].teeth) + " and " +
         teeth_text(d.pulleys[1].teeth) + ", belt of " + teeth_text(d.row.belt_teeth);
}

std::string figures_line(const DriveDrawing& d) {
  return "Pitch length " + fixed_text(d.row.length, 3) + " mm, centre distance " +
         fixed_text(d.row.centre, 3) + " mm, wrap " + fixed_text(d.row.wrap, 2) + "\u00B0 on the " +
         std::to_string(d.smaller_teeth) + "-tooth pulley with " + teeth_text(d.row.teeth_in_mesh) +
         " in mesh";
}

// A rough width of a line of text, to leave room for it: DejaVu Sans averages about 0.55 em.
double text_width(std::string_view text, double size) {
  return 0.55 * size * static_cast<double>(text.size());
}

void path(Svg& svg, const std::string& data, std::string_view fill, std::string_view stroke,
          double width, std::string_view dash = {}) {
  svg.raw("<path d=\"").raw(data).raw("\"").attr("fill", fill).attr("stroke", stroke);
  svg.attr("stroke-width", width).attr("stroke-linejoin", "round");
  if (!dash.empty()) svg.attr("stroke-dasharray", dash);
  svg.raw("/>\n");
}

void circle(Svg& svg, const drawing::Circle& c, std::string_view fill, std::string_view stroke,
            double width, std::string_view dash = {}) {
  svg.raw("<circle").attr("cx", c.center.x).attr("cy", c.center.y).attr("r", c.radius);
  svg.attr("fill", fill).attr("stroke", stroke).attr("stroke-width", width);
  if (!dash.empty()) svg.attr("stroke-dasharray", dash);
  svg.raw("/>\n");
}

Point direction(Point from, Point to) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  return length > 0 ? Point{(to.x - from.x) / length, (to.y - from.y) / length} : Point{1, 0};
}

// The pulleys, the belt and the marks, in model coordinates (inside the flipped group).
void model(Svg& svg, const DriveDrawing& d) {
  // Lines and arrowheads thin down on drives smaller than a hand, so that they stay drawings.
  const double u = d.unit * std::min(1.0, (d.high.x - d.low.x) / 100);
  const double line = 0.2 * u;
  std::string data;
  for (const DrivePulley& pulley : d.pulleys) {
    if (pulley.outline) {
      data.clear();
      drawing::append_path_data(data, *pulley.outline);
      path(svg, data, drawing::part_fill, drawing::ink, line);
    } else {
      circle(svg, pulley.outside, drawing::part_fill, drawing::ink, line);
    }
    const double dash = std::max(2 * std::numbers::pi * pulley.pitch.radius / pulley.teeth, u);
    circle(svg, pulley.pitch, "none", drawing::pitch_blue, line,
           drawing::number_text(dash * 2 / 3) + " " + drawing::number_text(dash / 3));
  }
  const std::string chain = drawing::number_text(8 * u) + " " + drawing::number_text(1.5 * u) +
                            " " + drawing::number_text(1.5 * u) + " " +
                            drawing::number_text(1.5 * u);
  svg.line(d.centre_line.start, d.centre_line.end, 0.7 * line, centre_grey, chain);
  for (const DrivePulley& pulley : d.pulleys) {
    const double arm = std::min(3 * u, pulley.outside.radius + 3 * u);
    const Point c = pulley.centre;
    svg.line({c.x, c.y - arm}, {c.x, c.y + arm}, 0.7 * line, centre_grey);
  }

  data.clear();
  drawing::append_path_data(data, d.belt);
  path(svg, data, "none", belt_colour, 3 * line);

  // The centre distance.
  const Dimension& c = d.centre_distance;
  for (const drawing::Segment& e : c.extensions)
    svg.line(e.start, e.end, line, drawing::dimension_ink);
  svg.line(c.line.start, c.line.end, line, drawing::dimension_ink);
  svg.arrow(c.line.start, direction(c.line.end, c.line.start), drawing::dimension_ink, u);
  svg.arrow(c.line.end, direction(c.line.start, c.line.end), drawing::dimension_ink, u);

  // The wrap on the smaller pulley.
  for (const drawing::Segment& ray : d.wrap.rays) {
    svg.line(ray.start, ray.end, line, drawing::dimension_ink);
  }
  data.clear();
  drawing::append_chain_data(data, {d.wrap.arc});
  path(svg, data, "none", drawing::dimension_ink, line);
}

}  // namespace

void write_drive_svg(const DriveDrawing& d, std::string& out) {
  const double u = d.unit;
  const double title_size = 5 * u, text_size = 3.5 * u, margin = 10 * u;
  const std::string title = title_line(d), figures = figures_line(d);
  const std::string note =
      "True scale in millimetres (print at 100 %). Orange: the belt's pitch line; dashed: the "
      "pitch circles.";
  const std::string wrap_label = fixed_text(d.row.wrap, 2) + "\u00B0";
  // The wrap's label stands beside the smaller pulley, outside the drive's own extent.
  Point low = d.low, high = d.high;
  const double wrap_width = text_width(wrap_label, text_size);
  if (d.wrap.label_on_left) {
    low.x = std::min(low.x, d.wrap.label.x - wrap_width);
  } else {
    high.x = std::max(high.x, d.wrap.label.x + wrap_width);
  }
  const double model_width = high.x - low.x;
  const double model_height = high.y - low.y;
  const double text_room = std::max({text_width(title, title_size), text_width(figures, text_size),
                                     text_width(note, 0.8 * text_size)});
  const double width = std::max(model_width, text_room) + 2 * margin;
  const double title_height = title_size + 3 * text_size + margin;
  const double height = margin + title_height + model_height + margin;
  // Model point (x, y) on the page: (origin.x + x, origin.y - y).
  const Point origin{(width - model_width) / 2 - low.x, margin + title_height + high.y};
  const auto page = [&](Point p) { return Point{origin.x + p.x, origin.y - p.y}; };

  Svg svg(out);
  svg.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"");
  svg.raw(" width=\"").num(width).raw("mm\" height=\"").num(height).raw("mm\" viewBox=\"0 0 ");
  svg.num(width).raw(" ").num(height).raw("\">\n");
  svg.raw("<title>").raw(drawing::escaped(title)).raw("</title>\n");
  svg.raw("<desc>").raw(drawing::escaped(figures)).raw("</desc>\n");
  svg.raw("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");

  // The drive at 1:1 in model coordinates; the one flip of Y is here.
  svg.raw("<g transform=\"translate(").num(origin.x).raw(" ").num(origin.y);
  svg.raw(") scale(1 -1)\">\n");
  model(svg, d);
  svg.raw("</g>\n");

  svg.text({margin, margin + title_size}, title, title_size, Svg::Anchor::start, true);
  svg.text({margin, margin + title_size + 1.5 * text_size}, figures, text_size);
  svg.text({margin, margin + title_size + 3 * text_size}, note, 0.8 * text_size);
  svg.text(page(d.centre_distance.label), "C " + fixed_text(d.row.centre, 3), text_size,
           Svg::Anchor::middle, false, 0, drawing::dimension_ink);
  const Point wrap_at = page(d.wrap.label);
  svg.text({wrap_at.x, wrap_at.y - text_size / 2}, wrap_label, text_size,
           d.wrap.label_on_left ? Svg::Anchor::end : Svg::Anchor::start, false, 0,
           drawing::dimension_ink);
  svg.raw("</svg>\n");
}

}  // namespace tandrel::drive
