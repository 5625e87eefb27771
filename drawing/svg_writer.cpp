#include "drawing/svg_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "drawing/number_text.h"
#include "drawing/svg_markup.h"
#include "drawing/svg_path.h"
#include "drawing/turns.h"

namespace tandrel::drawing {
namespace {

constexpr std::string_view cutter_red = "#d62728";

// The side column (title block, groove detail) is laid out in units of its own, 100 wide,
// scaled up with large pulleys so that the text stays readable on a screen showing the whole
// sheet.
constexpr double column_width = 100;
constexpr double detail_left = 20, detail_right = 72;  // the enlarged groove's window

// Strokes and text sizes of the column, in column units.
constexpr double frame_stroke = 0.35;  // the frames of the title block and the detail
constexpr double rule_stroke = 0.25;   // rules between the title block's parts
constexpr double thin_stroke = 0.18;   // dimension lines, leaders, hidden corners
constexpr double dimension_text_size = 3.2;
constexpr std::string_view construction_grey = "#777777";

// The title block's rows: baselines and sizes, from its top.
constexpr double text_inset = 3;  // from either side of the column
constexpr double title_baseline = 8, title_size = 5;
constexpr double title_rule_y = 11.5;
constexpr double first_row_baseline = 17.5, row_pitch = 5.5, row_text_size = 3.5;
constexpr double rule_above_baseline = 2.5;  // the rule under the rows, above the next baseline
constexpr double note_size = 2.8, note_pitch = 4.5, last_note_descent = 3.5;

// The groove detail, below the title block.
constexpr double detail_gap = 6;             // between the title block and the detail
constexpr double detail_depth = 40;          // the most the groove's depth may take
constexpr double outside_below_top = 26;     // where the flank-outside circle points go
constexpr double clip_below_top = 12;        // the window's top, below the frame's
constexpr double clip_below_floor = 15;      // the window's bottom, below the groove floor
constexpr double caption_room = 11;          // the frame below the window, for the caption
constexpr double caption_above_bottom = 4;   // the caption's baseline above the frame's bottom
constexpr double extension_overshoot = 1.5;  // extension lines past the dimension line
constexpr double br_above = 9;               // the br dimension line above the groove
constexpr double hg_left = 4;                // the hg dimension line left of the window

Point unit(Point from, Point to) {
  const double length = length_of(to.x - from.x, to.y - from.y);
  return {(to.x - from.x) / length, (to.y - from.y) / length};
}

Point lerp(Point a, Point b, double t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

std::string mm(std::string_view value) {
  return std::string(value) + " mm";
}

// The title block; gives its height in column units.
double title_block(Svg& svg, const PulleyDrawing& d) {
  const PulleyLabels& l = d.labels;
  svg.text({text_inset, title_baseline},
           l.profile + " pulley, " + std::to_string(l.teeth) + " teeth", title_size,
           Svg::Anchor::start, true);
  svg.line({0, title_rule_y}, {column_width, title_rule_y}, rule_stroke, ink);
  struct Row {
    std::string label, value;
  };
  std::vector<Row> rows = {
      {"Pitch diameter dj", mm(l.values[0])},   {"Outside diameter da", mm(l.values[1])},
      {"Root diameter df", mm(l.values[2])},    {"Groove width at da, br", mm(l.values[3])},
      {"Full tooth depth hg", mm(l.values[4])},
  };
  if (d.cut.bore > 0) rows.push_back({"Bore", mm(number_text(d.cut.bore))});
  if (d.shaped_bore && d.shaped_bore->key) {
    const standards::ParallelKey& key = *d.shaped_bore->key;
    rows.push_back(
        {"Keyway DIN 6885-1, b x (d + t2)",
         number_text(key.b) + " x " + mm(rounded_text(d.shaped_bore->diameter + key.t2, 4))});
  }
  if (d.shaped_bore && d.shaped_bore->flat > 0) {
    rows.push_back({"Flat, to the far side", mm(number_text(d.shaped_bore->flat))});
  }
  if (!d.set_screws.empty()) rows.push_back({"Set screws", std::to_string(d.set_screws.size())});
  if (d.cut.kerf > 0) rows.push_back({"Kerf (red line: cutter path)", mm(number_text(d.cut.kerf))});
  double y = first_row_baseline;
  for (const Row& row : rows) {
    svg.text({text_inset, y}, row.label, row_text_size);
    svg.text({column_width - text_inset, y}, row.value, row_text_size, Svg::Anchor::end);
    y += row_pitch;
  }
  svg.line({0, y - rule_above_baseline}, {column_width, y - rule_above_baseline}, rule_stroke, ink);
  y += rule_above_baseline;
  svg.text({text_inset, y},
           "Flanks 50\u00B0, rb " + number_text(d.dimensions.floor_radius) + ", rt " +
               number_text(d.dimensions.tip_radius) + " (ISO 17396); dashed: pitch circle",
           note_size);
  y += note_pitch;
  // True at any sheet size: the pulley's own group is never scaled (only the column is).
  svg.text({text_inset, y}, "Pulley at 1:1 \u2014 print at 100 % for a template. Millimetres.",
           note_size);
  y += last_note_descent;
  svg.raw("<rect x=\"0\" y=\"0\" width=\"100\"").attr("height", y).attr("fill", "none");
  svg.attr("stroke", ink).attr("stroke-width", frame_stroke).raw("/>\n");
  return y;
}

// Groove 0 with the tooth tops either side, as an open chain, then closed through the centre.
Contour first_groove(const Contour& contour) {
  Contour chain;
  chain.push_back(contour.back());
  chain.insert(chain.end(), contour.begin(), contour.begin() + 8);
  return chain;
}

// The groove drawn at `ratio` on the sheet, in a column drawn at `column_scale`.
Ratio detail_ratio(const PulleyDrawing& d, double column_scale) {
  const double window = 1.1 * std::numbers::pi * d.dimensions.outside_diameter / d.dimensions.teeth;
  const double depth = (d.dimensions.outside_diameter - d.dimensions.root_diameter) / 2;
  // The column's own units are scaled with the sheet, so the usual ratio is chosen for the
  // product: what the caption states is what a ruler on the sheet measures.
  const double fits = std::min((detail_right - detail_left) / window, detail_depth / depth);
  return usual_ratio(fits * column_scale);
}

// Where the groove's model points land in the column: centred in the detail's window, `m`
// column units to the mm, Y down, the flank-outside circle points at `y_outside`.
struct DetailPlace {
  const GrooveShape& g;
  double cx, y_outside, m;
  Point at(Point p) const {
    return Point{cx + m * p.x, y_outside + m * (g.flank_at_outside.y - p.y)};
  }
};

Point mirrored(Point p) {
  return Point{-p.x, p.y};
}

// The detail's frame, `height` tall below `top`, and the window the groove is clipped to.
void detail_frame(Svg& svg, double top, double height, double clip_top, double clip_bottom) {
  svg.raw("<rect").attr("x", 0).attr("y", top).attr("width", column_width);
  svg.attr("height", height).attr("fill", "none").attr("stroke", ink);
  svg.attr("stroke-width", frame_stroke).raw("/>\n");
  svg.raw("<clipPath id=\"groove-window\"><rect").attr("x", detail_left).attr("y", clip_top);
  svg.attr("width", detail_right - detail_left).attr("height", clip_bottom - clip_top);
  svg.raw("/></clipPath>\n");
}

// The material in the window, the sharp corners the roundings replace, and the centreline.
void groove_material(Svg& svg, const PulleyDrawing& d, const DetailPlace& place,
                     double clip_bottom) {
  const GrooveShape& g = place.g;
  // The material, in model coordinates: one transform places and flips it.
  svg.raw("<g clip-path=\"url(#groove-window)\"><g transform=\"translate(").num(place.cx).raw(" ");
  svg.num(place.y_outside + place.m * g.flank_at_outside.y).raw(") scale(").num(place.m).raw(" ");
  svg.num(-place.m).raw(")\">\n<path d=\"");
  std::string data;
  append_chain_data(data, first_groove(d.nominal.contour));
  svg.raw(data).raw(" L 0 0 Z\"").attr("fill", part_fill).raw("/>\n<path d=\"").raw(data);
  svg.raw("\" fill=\"none\"").attr("stroke", ink).attr("stroke-width", frame_stroke / place.m);
  svg.attr("stroke-linejoin", "round").raw("/>\n</g>\n");
  for (const auto& side : {+1.0, -1.0}) {
    const auto s = [&](Point p) { return side > 0 ? p : mirrored(p); };
    svg.line(place.at(s(g.tip_on_flank)), place.at(s(g.flank_at_outside)), thin_stroke,
             construction_grey);
    svg.line(place.at(s(g.tip_on_outside)), place.at(s(g.flank_at_outside)), thin_stroke,
             construction_grey);
  }
  // The centreline stops below the br dimension, whose text sits on it.
  svg.line({place.cx, place.at(g.flank_at_outside).y - 7}, {place.cx, clip_bottom - 1}, thin_stroke,
           construction_grey, "4 1 1 1");
  svg.raw("</g>\n");
}

// br between the flank-outside circle points, above the groove.
void br_dimension(Svg& svg, const PulleyDrawing& d, const DetailPlace& place) {
  const Point br_right = place.at(place.g.flank_at_outside);
  const Point br_left = place.at(mirrored(place.g.flank_at_outside));
  const double y_br = br_right.y - br_above;
  svg.line(br_left, {br_left.x, y_br - extension_overshoot}, thin_stroke, dimension_ink);
  svg.line(br_right, {br_right.x, y_br - extension_overshoot}, thin_stroke, dimension_ink);
  svg.line({br_left.x, y_br}, {br_right.x, y_br}, thin_stroke, dimension_ink);
  svg.arrow({br_left.x, y_br}, {-1, 0}, dimension_ink);
  svg.arrow({br_right.x, y_br}, {1, 0}, dimension_ink);
  svg.text({place.cx, y_br - extension_overshoot}, "br " + d.labels.values[3] + " at da",
           dimension_text_size, Svg::Anchor::middle, false, 0, dimension_ink);
}

// hg from the outside circle to the floor, on the left.
void hg_dimension(Svg& svg, const PulleyDrawing& d, const DetailPlace& place, double y_floor) {
  const double y_top = place.at({0, d.dimensions.outside_diameter / 2}).y;
  const double x_hg = detail_left - hg_left;
  svg.line({place.at(mirrored(place.g.tip_on_outside)).x - 1, y_top},
           {x_hg - extension_overshoot, y_top}, thin_stroke, dimension_ink);
  svg.line({place.cx, y_floor}, {x_hg - extension_overshoot, y_floor}, thin_stroke, dimension_ink);
  svg.line({x_hg, y_top}, {x_hg, y_floor}, thin_stroke, dimension_ink);
  svg.arrow({x_hg, y_top}, {0, -1}, dimension_ink);
  svg.arrow({x_hg, y_floor}, {0, 1}, dimension_ink);
  svg.text({x_hg - extension_overshoot, (y_top + y_floor) / 2}, "hg " + d.labels.values[4],
           dimension_text_size, Svg::Anchor::middle, false, -90, dimension_ink);
}

// 50 degrees between the flanks, an arc about their meeting point.
void flank_angle_dimension(Svg& svg, const DetailPlace& place) {
  const GrooveShape& g = place.g;
  const CosSin flank = cos_sin_of_turn(flank_angle_degrees, 360);
  const double apex_y = g.flank_at_outside.y - g.flank_at_outside.x * flank.cos / flank.sin;
  const double arc_radius =
      place.m * (g.floor_on_flank.y - apex_y + 0.45 * (g.tip_on_flank.y - g.floor_on_flank.y));
  const Point apex = place.at({0, apex_y});
  const Point arc_left{apex.x - arc_radius * flank.sin, apex.y - arc_radius * flank.cos};
  const Point arc_right{apex.x + arc_radius * flank.sin, apex.y - arc_radius * flank.cos};
  svg.raw("<path d=\"M ").num(arc_left.x).raw(" ").num(arc_left.y).raw(" A ").num(arc_radius);
  svg.raw(" ").num(arc_radius).raw(" 0 0 1 ").num(arc_right.x).raw(" ").num(arc_right.y);
  svg.raw("\" fill=\"none\"").attr("stroke", dimension_ink).attr("stroke-width", thin_stroke);
  svg.raw("/>\n");
  svg.arrow(arc_left, {-flank.cos, flank.sin}, dimension_ink);
  svg.arrow(arc_right, {flank.cos, flank.sin}, dimension_ink);
  svg.text({apex.x, apex.y - arc_radius - 1.2}, "50\u00B0", dimension_text_size,
           Svg::Anchor::middle, false, 0, dimension_ink);
}

// A radius leader on the right: from the text, through the centre, to the arc between `a_end`
// and `b_end`; `outward` +1 leaves the arc away from its centre, -1 through it.
void radius_leader(Svg& svg, const DetailPlace& place, Point center, Point a_end, Point b_end,
                   double radius, double outward, const std::string& label, double text_y) {
  const Point bisector =
      unit({0, 0}, {(a_end.x + b_end.x) / 2 - center.x, (a_end.y + b_end.y) / 2 - center.y});
  const Point on_arc = place.at({center.x + radius * bisector.x, center.y + radius * bisector.y});
  // Away from the arc along its radius, then across to the text.
  const Point dir{outward * bisector.x, -outward * bisector.y};
  const Point knee = lerp(on_arc, {on_arc.x + dir.x, on_arc.y + dir.y},
                          std::abs(text_y - on_arc.y) / std::max(std::abs(dir.y), 0.2));
  const Point bend{knee.x, text_y};
  svg.line(on_arc, bend, thin_stroke, dimension_ink);
  svg.line(bend, {detail_right + 2, text_y}, thin_stroke, dimension_ink);
  svg.arrow(on_arc, {-dir.x, -dir.y}, dimension_ink);
  svg.text({detail_right + 3, text_y + 1.1}, label, dimension_text_size, Svg::Anchor::start, false,
           0, dimension_ink);
}

// The enlarged groove with its dimensions, below `top`, drawn `m` column units to the mm and
// captioned with its true ratio; gives its height in column units.
double groove_detail(Svg& svg, const PulleyDrawing& d, double top, double m,
                     std::string_view ratio_text) {
  const GrooveShape& g = d.nominal.groove;
  const DetailPlace place{g, (detail_left + detail_right) / 2, top + outside_below_top, m};
  const double y_floor = place.at({0, d.dimensions.root_diameter / 2}).y;
  const double clip_top = top + clip_below_top;
  const double clip_bottom = y_floor + clip_below_floor;
  const double height = clip_bottom + caption_room - top;
  detail_frame(svg, top, height, clip_top, clip_bottom);
  groove_material(svg, d, place, clip_bottom);
  br_dimension(svg, d, place);
  hg_dimension(svg, d, place, y_floor);
  flank_angle_dimension(svg, place);
  radius_leader(svg, place, g.tip_center, g.tip_on_outside, g.tip_on_flank, d.dimensions.tip_radius,
                -1, "rt R" + number_text(d.dimensions.tip_radius),
                place.at(g.tip_on_outside).y + 7);
  radius_leader(svg, place, g.floor_center, g.floor_on_flank, g.floor_on_root,
                d.dimensions.floor_radius, 1, "rb R" + number_text(d.dimensions.floor_radius),
                y_floor + 8);
  svg.text({column_width / 2, top + height - caption_above_bottom},
           "Detail A, groove at " + std::string(ratio_text), dimension_text_size,
           Svg::Anchor::middle, true);
  return height;
}

}  // namespace

namespace {

// The sheet's own margins and the main view, in millimetres before the sheet is scaled up.
constexpr double sheet_margin = 10;
constexpr double view_at_unit_scale = 160;  // the largest main view drawn at scale 1
constexpr double centre_line_overrun = 1.06;
constexpr double outline_stroke = 0.2;
constexpr double mark_letter_size = 5;

void sheet_head(Svg& svg, const PulleyDrawing& d, double width, double height) {
  svg.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"");
  svg.raw(" width=\"").num(width).raw("mm\" height=\"").num(height).raw("mm\" viewBox=\"0 0 ");
  svg.num(width).raw(" ").num(height).raw("\">\n");
  svg.raw("<title>").raw(escaped(d.labels.profile)).raw(" pulley, ");
  svg.raw(std::to_string(d.labels.teeth)).raw(" teeth</title>\n");
  svg.raw("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
}

// The part's outline with its bore, and the cutter's path when there is a kerf.
void part_and_cutter_path(Svg& svg, const PulleyDrawing& d, double line) {
  std::string data;
  append_path_data(data, d.nominal.contour);
  if (d.shaped_bore) {
    data.push_back(' ');
    append_path_data(data, d.shaped_bore->contour);
  } else if (d.bore) {
    data.push_back(' ');
    append_circle_path(data, *d.bore);
  }
  svg.raw(data).raw("\"").attr("fill", part_fill).attr("fill-rule", "evenodd");
  svg.attr("stroke", ink).attr("stroke-width", line).attr("stroke-linejoin", "round").raw("/>\n");
  if (d.cut.kerf > 0) {
    data.clear();
    append_path_data(data, d.cutter_path);
    if (d.shaped_bore) {
      data.push_back(' ');
      append_path_data(data, d.shaped_bore_path);
    } else if (d.bore_path) {
      data.push_back(' ');
      append_circle_path(data, *d.bore_path);
    }
    svg.raw("<path d=\"").raw(data).raw("\" fill=\"none\"").attr("stroke", cutter_red);
    svg.attr("stroke-width", line).raw("/>\n");
  }
}

// The pulley at 1:1 about `center`, `view` wide with its centre lines, the sheet scaled by `s`.
void pulley_view(Svg& svg, const PulleyDrawing& d, Point center, double view, double s) {
  const double line = outline_stroke * s;
  // The pulley at 1:1 in model coordinates; the one flip of Y is here.
  svg.raw("<g transform=\"translate(").num(center.x).raw(" ").num(center.y);
  svg.raw(") scale(1 -1)\">\n<path d=\"");
  part_and_cutter_path(svg, d, line);
  const double pitch_length = 2 * std::numbers::pi * d.pitch_circle.radius / d.dimensions.teeth;
  std::string pitch_dash = number_text(pitch_length * 2 / 3) + " " + number_text(pitch_length / 3);
  svg.raw("<circle cx=\"0\" cy=\"0\"").attr("r", d.pitch_circle.radius).attr("fill", "none");
  svg.attr("stroke", pitch_blue).attr("stroke-width", line).attr("stroke-dasharray", pitch_dash);
  svg.raw("/>\n");
  const double c = view / 2;
  const std::string chain = number_text(8 * s) + " " + number_text(1.5 * s) + " " +
                            number_text(1.5 * s) + " " + number_text(1.5 * s);
  svg.line({-c, 0}, {c, 0}, line * 0.7, construction_grey, chain);
  svg.line({0, -c}, {0, c}, line * 0.7, construction_grey, chain);
  // Mark the groove shown enlarged.
  const double mark = std::max(0.8 * pitch_length, 1.5 * s);
  const double top_y = d.dimensions.outside_diameter / 2;
  svg.raw("<circle cx=\"0\"").attr("cy", top_y).attr("r", mark).attr("fill", "none");
  svg.attr("stroke", dimension_ink).attr("stroke-width", line).raw("/>\n</g>\n");
  svg.text({center.x + mark + 1.5 * s, center.y - top_y - mark}, "A", mark_letter_size * s,
           Svg::Anchor::start, true, 0, dimension_ink);
}

}  // namespace

void write_svg(const PulleyDrawing& d, std::string& out) {
  const double half_kerf = d.cut.kerf / 2;
  const double reach =
      std::max(d.pitch_circle.radius, d.dimensions.outside_diameter / 2 + half_kerf);
  const double view = 2 * reach * centre_line_overrun;  // the main view with its centre lines
  const double s = std::max(1.0, view / view_at_unit_scale);
  const double margin = sheet_margin * s;

  // The column is written first, to know its height.
  std::string column;
  Svg column_svg(column);
  const double title_height = title_block(column_svg, d);
  const Ratio detail = detail_ratio(d, s);
  const double column_height =
      (title_height + detail_gap +
       groove_detail(column_svg, d, title_height + detail_gap, detail.value / s, detail.text)) *
      s;
  const double width = margin + view + margin + column_width * s + margin;
  const double height = std::max(view, column_height) + 2 * margin;
  const Point center{margin + view / 2, height / 2};

  Svg svg(out);
  sheet_head(svg, d, width, height);
  pulley_view(svg, d, center, view, s);
  // The side column, in its own units.
  svg.raw("<g transform=\"translate(").num(margin + view + margin).raw(" ");
  svg.num((height - column_height) / 2).raw(") scale(").num(s).raw(")\">\n");
  svg.raw(column).raw("</g>\n</svg>\n");
}

}  // namespace tandrel::drawing
