#include "drawing/workshop_sheet.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/sheet_blocks.h"
#include "drawing/sheet_dimensions.h"
#include "drawing/sheet_place.h"
#include "drawing/sheet_section.h"
#include "drawing/svg_path.h"
#include "drawing/turns.h"

namespace tandrel::drawing {
namespace {

// A4 landscape with a 10 mm border; the blocks take the foot, the views the rest.
constexpr double sheet_width = 297, sheet_height = 210, border = 10;
constexpr double foot = 42;
constexpr double views_top = border, views_bottom = sheet_height - border - foot;
// Room the views leave round themselves for their dimensions, in sheet mm.
constexpr double room_above = 20, room_below = 12;  // the front view's
constexpr double room_left = 34;                    // for the bore's leader
constexpr double room_between = 40;                 // the section's diameters on its left
constexpr double room_right = 30;                   // its bore and hub on its right
constexpr std::string_view phantom = "6 1 1 1 1 1";

SheetPlace lay_out(const WorkshopSheet& s) {
  const SectionPlan& p = s.section;
  SheetPlace at;
  at.reach = std::max({s.drawing.pitch_circle.radius, s.drawing.dimensions.outside_diameter / 2,
                       p.flanges > 0 ? p.flange_radius : 0.0});
  const double views_height = views_bottom - views_top - room_above - room_below;
  const double views_width = sheet_width - 2 * border - room_left - room_between - room_right;
  const double fits = std::min(views_height / (2 * at.reach), views_width / (2 * at.reach + p.top));
  at.m = usual_ratio(fits).value;
  const double spare =
      views_width - at.m * (2 * at.reach + p.top);  // shared out before, between and after
  at.front = {border + room_left + spare / 3 + at.m * at.reach,
              views_top + room_above + (views_height / 2)};
  at.section_x = at.front.x + at.m * at.reach + room_between + spare / 3;
  return at;
}
// ---- The front view ----

void front_outline(Svg& svg, const WorkshopSheet& s, const SheetPlace& at) {
  const PulleyDrawing& d = s.drawing;
  svg.raw("<g transform=\"translate(").num(at.front.x).raw(" ").num(at.front.y);
  svg.raw(") scale(").num(at.m).raw(" ").num(-at.m).raw(")\">\n<path d=\"");
  std::string data;
  append_path_data(data, d.nominal.contour);
  data.push_back(' ');
  if (d.shaped_bore) {
    append_path_data(data, d.shaped_bore->contour);
  } else {
    append_circle_path(data, *d.bore);
  }
  svg.raw(data).raw("\"").attr("fill", part_fill).attr("fill-rule", "evenodd");
  svg.attr("stroke", ink).attr("stroke-width", thick_line / at.m);
  svg.attr("stroke-linejoin", "round").raw("/>\n</g>\n");
}

void circle(Svg& svg, Point center, double radius, std::string_view dash, std::string_view color) {
  svg.raw("<circle").attr("cx", center.x).attr("cy", center.y).attr("r", radius);
  svg.attr("fill", "none").attr("stroke", color).attr("stroke-width", thin_line);
  svg.attr("stroke-dasharray", dash).raw("/>\n");
}

void front_lines(Svg& svg, const WorkshopSheet& s, const SheetPlace& at) {
  const SectionPlan& p = s.section;
  circle(svg, at.front, at.m * s.drawing.pitch_circle.radius, chain, pitch_blue);
  if (p.flanges > 0) circle(svg, at.front, at.m * p.flange_radius, phantom, ink);
  if (p.hub) circle(svg, at.front, at.m * p.hub_radius, hidden, ink);
  const double c = at.m * at.reach + 4;
  svg.line({at.front.x - c, at.front.y}, {at.front.x + c, at.front.y}, thin_line, ink, chain);
  svg.line({at.front.x, at.front.y - c}, {at.front.x, at.front.y + c}, thin_line, ink, chain);
  // The set screws behind the flange: their axes, from inside the bore to past the hub, and
  // their threads' major diameter hidden.
  const double r = bore_radius(s);
  const double outer = (p.hub ? p.hub_radius : r) + 2 / at.m;
  const double half = p.set_screw_thread / 2.0;
  for (const SetScrewDirection& screw : s.drawing.set_screws) {
    const CosSin& u = screw.direction;
    const Point from = front_at(at, {u.cos * r * 0.5, u.sin * r * 0.5});
    svg.line(from, front_at(at, {u.cos * outer, u.sin * outer}), thin_line, ink, chain);
    if (!p.hub || half == 0) continue;
    for (const double side : {-half, half}) {
      const Point across{-u.sin * side, u.cos * side};
      const double start = square_root(std::max(0.0, (r - side) * (r + side)));
      svg.line(front_at(at, {across.x + u.cos * start, across.y + u.sin * start}),
               front_at(at, {across.x + u.cos * p.hub_radius, across.y + u.sin * p.hub_radius}),
               thin_line, ink, hidden);
    }
  }
}

// The cutting plane A-A: along the vertical centre line, its ends thick with arrows pointing
// to the section.
void cutting_plane(Svg& svg, const SheetPlace& at) {
  const double top = at.front.y - at.m * at.reach - 10.5;
  const double bottom = at.front.y + at.m * at.reach + 2.5;
  for (const double y : {top, bottom}) {
    svg.line({at.front.x, y}, {at.front.x, y + 5}, thick_line * 1.4, ink);
    const double arrow_y = y == top ? y : y + 5;
    svg.line({at.front.x, arrow_y}, {at.front.x + 4, arrow_y}, thin_line, ink);
    svg.arrow({at.front.x + 6.2, arrow_y}, {1, 0}, ink);
    svg.text({at.front.x + 7.5, arrow_y + (y == top ? 1.5 : 2.5)}, "A", 4.5, Svg::Anchor::start,
             true);
  }
}

// The bore's diameter with its H7 limits: a line across the bore, on below and to the left out
// of the part, and the value on a shoulder.
void bore_diameter(Svg& svg, const WorkshopSheet& s, const SheetPlace& at) {
  const double r = bore_radius(s);
  // 45 degrees, or below the corner of a deep flat: halfway from +X to it.
  Point u{cos_sin_of_turn(1, 8).cos, cos_sin_of_turn(1, 8).sin};
  const auto& shaped = s.drawing.shaped_bore;
  if (shaped && shaped->flat > 0) {
    const double y = shaped->flat - r;
    const double x = square_root((r - y) * (r + y));
    const Point half{r + x, y};
    const double length = length_of(half.x, half.y);
    u = {half.x / length, half.y / length};
  }
  const Point near = front_at(at, {u.x * r, u.y * r});
  const Point far = front_at(at, {-u.x * r, -u.y * r});
  const Point out = front_at(at, {-u.x * (at.reach + 3 / at.m), -u.y * (at.reach + 3 / at.m)});
  svg.line(near, out, thin_line, dimension_ink);
  const Point sheet_u{(near.x - far.x) / (2 * at.m * r), (near.y - far.y) / (2 * at.m * r)};
  svg.arrow(near, sheet_u, dimension_ink);
  svg.arrow(far, {-sheet_u.x, -sheet_u.y}, dimension_ink);
  const DimensionValue text = toleranced("\u00D8" + mm_text(2 * r), "H7", s.tolerances.bore);
  const double shoulder = text_length(text) + 2;
  svg.line(out, {out.x - shoulder, out.y}, thin_line, dimension_ink);
  dimension_text(svg, {out.x - shoulder / 2, out.y - 1}, {1, 0}, text);
}

// The keyway's width b with its JS9 limits, above the view.
void keyway_width(Svg& svg, const WorkshopSheet& s, const SheetPlace& at) {
  const BoreShape& bore = *s.drawing.shaped_bore;
  const double w = bore.key->b / 2;
  const double y = at.front.y - at.m * at.reach - 5;
  linear_dimension(svg, front_at(at, {-w, bore.reach}), front_at(at, {w, bore.reach}), {0, -1},
                   {at.front.x, y},
                   toleranced(mm_text(bore.key->b), "JS9", s.tolerances.key_width));
}
// ---- The foot ----

std::vector<std::string> notes(const WorkshopSheet& s) {
  const PulleyDrawing& d = s.drawing;
  std::vector<std::string> lines = {
      d.labels.profile + " grooves: br " + d.labels.values[3] + ", hg " + d.labels.values[4] +
          ", 50\u00B0",
      "rb " + mm_text(d.dimensions.floor_radius) + ", rt " + mm_text(d.dimensions.tip_radius) +
          "; dj " + d.labels.values[0] + " (ref.)",
  };
  if (d.shaped_bore && d.shaped_bore->key) {
    lines.push_back("Keyway DIN 6885-1 for a " + mm_text(d.shaped_bore->key->b) + " x " +
                    mm_text(d.shaped_bore->key->h) + " key");
  } else if (d.shaped_bore) {
    lines.push_back("D-bore, flat " + mm_text(d.shaped_bore->flat) + " from the far side");
  }
  if (!d.set_screws.empty() && s.section.set_screw_thread > 0) {
    std::string at;
    for (const SetScrewDirection& screw : d.set_screws) {
      at += (at.empty() ? "" : ", ") +
            mm_text(360.0 * static_cast<double>(screw.numerator) /
                    static_cast<double>(screw.denominator)) +
            "\u00B0";
    }
    lines.push_back(std::to_string(d.set_screws.size()) + " x M" +
                    std::to_string(s.section.set_screw_thread) + " set screw" +
                    (d.set_screws.size() > 1 ? "s" : "") + " at " + at);
  }
  lines.push_back("Unless stated: ISO 2768-m");
  return lines;
}

void foot_blocks(Svg& svg, const WorkshopSheet& s, const std::string& scale) {
  const double y = sheet_height - border - foot;
  const PulleyDrawing& d = s.drawing;
  tolerance_block(svg, {border, y, 95, foot}, s.tolerances, d.labels.values[1],
                  s.section.face_width);
  notes_block(svg, {border + 95, y, 72, foot}, notes(s));
  const std::string teeth = std::to_string(d.labels.teeth) + " teeth";
  title_block(svg, {border + 167, y, sheet_width - 2 * border - 167, foot},
              {"Toothed-belt pulley " + d.labels.profile + ", " + teeth,
               d.labels.profile + ", " + teeth, s.material.empty() ? "\u2014" : s.material, scale});
}

}  // namespace

void write_workshop_sheet(const WorkshopSheet& s, std::string& out) {
  const SheetPlace at = lay_out(s);
  Svg svg(out);
  svg.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"");
  svg.raw(" width=\"").num(sheet_width).raw("mm\" height=\"").num(sheet_height);
  svg.raw("mm\" viewBox=\"0 0 ").num(sheet_width).raw(" ").num(sheet_height).raw("\">\n");
  svg.raw("<title>").raw(escaped(s.drawing.labels.profile)).raw(" pulley, ");
  svg.raw(std::to_string(s.drawing.labels.teeth)).raw(" teeth: workshop drawing</title>\n");
  svg.raw("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
  svg.raw("<rect").attr("x", border).attr("y", border).attr("width", sheet_width - 2 * border);
  svg.attr("height", sheet_height - 2 * border).attr("fill", "none").attr("stroke", ink);
  svg.attr("stroke-width", thick_line * 1.4).raw("/>\n");
  front_outline(svg, s, at);
  front_lines(svg, s, at);
  cutting_plane(svg, at);
  bore_diameter(svg, s, at);
  if (s.drawing.shaped_bore && s.drawing.shaped_bore->key) keyway_width(svg, s, at);
  section_view(svg, s, at);
  section_dimensions(svg, s, at);
  foot_blocks(svg, s, usual_ratio(at.m).text);
  svg.raw("</svg>\n");
}

}  // namespace tandrel::drawing
