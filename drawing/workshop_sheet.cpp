#include "drawing/workshop_sheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/number_text.h"
#include "drawing/sheet_blocks.h"
#include "drawing/sheet_dimensions.h"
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
constexpr double dimension_step = 8.5;              // between stacked dimension lines
constexpr std::string_view chain = "6 1 1 1";       // centre lines
constexpr std::string_view hidden = "2 1";
constexpr std::string_view phantom = "6 1 1 1 1 1";
constexpr std::string_view hatch_id = "section-hatch";

// Sizes the solid's layout adds up (15 + 1.5 + ...) to the micrometre, as a workshop reads them.
std::string mm_text(double value) {
  return rounded_text(value, 3);
}

// What the sheet is drawn of: the bore as a shape (round ones too) and the scale's placing.
struct Layout {
  double m = 1;          // sheet mm per part mm
  Point front;           // the front view's centre
  double section_x = 0;  // where z = 0 lies in the section
  double reach = 0;      // the largest radius a view shows
};

Point front_at(const Layout& at, Point p) {
  return {at.front.x + at.m * p.x, at.front.y - at.m * p.y};
}

// A point of the section: z along the axis, y across it (up is +Y, as in the front view).
Point section_at(const Layout& at, double z, double y) {
  return {at.section_x + at.m * z, at.front.y - at.m * y};
}

double bore_radius(const WorkshopSheet& s) {
  return s.drawing.cut.bore / 2;
}

// How far the bore reaches up (+Y) in the plane of the section: the keyway's floor, the flat
// or the circle.
double bore_top(const WorkshopSheet& s) {
  const auto& shaped = s.drawing.shaped_bore;
  if (shaped && shaped->flat > 0) return shaped->flat - bore_radius(s);
  return shaped ? shaped->reach : bore_radius(s);
}

Layout lay_out(const WorkshopSheet& s) {
  const SectionPlan& p = s.section;
  Layout at;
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

void front_outline(Svg& svg, const WorkshopSheet& s, const Layout& at) {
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

void front_lines(Svg& svg, const WorkshopSheet& s, const Layout& at) {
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
void cutting_plane(Svg& svg, const Layout& at) {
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
void bore_diameter(Svg& svg, const WorkshopSheet& s, const Layout& at) {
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
void keyway_width(Svg& svg, const WorkshopSheet& s, const Layout& at) {
  const BoreShape& bore = *s.drawing.shaped_bore;
  const double w = bore.key->b / 2;
  const double y = at.front.y - at.m * at.reach - 5;
  linear_dimension(svg, front_at(at, {-w, bore.reach}), front_at(at, {w, bore.reach}), {0, -1},
                   {at.front.x, y},
                   toleranced(mm_text(bore.key->b), "JS9", s.tolerances.key_width));
}

// ---- The section A-A ----

using Profile = std::vector<Point>;  // (z, radius) round a closed region

// The outline of one half of the section's cut material, from the bed's face outward and along
// the outside to the far end, then back along the bore at `bore_edge`; split at a set-screw hole
// when there is one in this half (two regions then).
std::vector<Profile> half_section(const WorkshopSheet& s, double bore_edge, bool hole) {
  const SectionPlan& p = s.section;
  // The cut material reaches the root circle; the teeth above it are drawn uncut.
  const double root = s.drawing.dimensions.root_diameter / 2;
  Profile outside;
  if (p.flanges > 0) {
    outside.push_back({0, p.flange_radius});
    outside.push_back({p.body_bottom, p.flange_radius});
  }
  outside.push_back({p.body_bottom, root});
  outside.push_back({p.body_top, root});
  if (p.flanges == 2) {
    outside.push_back({p.body_top, p.flange_foot});
    outside.push_back({p.body_top + p.flange_radius - p.flange_foot, p.flange_radius});
    outside.push_back({p.flange_top, p.flange_radius});
  }
  if (p.hub) {
    if (p.hub_cylinder > p.hub_bottom) {
      outside.push_back({p.hub_bottom, p.flange_foot});
    } else {
      outside.push_back({p.hub_bottom, p.hub_radius});
    }
    outside.push_back({p.hub_cylinder, p.hub_radius});
    if (hole) {
      const double half = p.set_screw_hole / 2;
      Profile first = outside;
      first.push_back({p.set_screw_z - half, p.hub_radius});
      first.push_back({p.set_screw_z - half, bore_edge});
      first.push_back({0, bore_edge});
      Profile beyond{{p.set_screw_z + half, p.hub_radius},
                     {p.top, p.hub_radius},
                     {p.top, bore_edge},
                     {p.set_screw_z + half, bore_edge}};
      return {first, beyond};
    }
    outside.push_back({p.top, p.hub_radius});
  }
  outside.push_back({p.top, bore_edge});
  outside.push_back({0, bore_edge});
  return {outside};
}

void hatch_pattern(Svg& svg) {
  svg.raw("<defs><pattern").attr("id", hatch_id).raw(" patternUnits=\"userSpaceOnUse\"");
  svg.raw(" width=\"2\" height=\"2\" patternTransform=\"rotate(45)\"><line x1=\"0\" y1=\"0\"");
  svg.raw(" x2=\"0\" y2=\"2\"").attr("stroke", ink).attr("stroke-width", thin_line * 0.8);
  svg.raw("/></pattern></defs>\n");
}

void section_regions(Svg& svg, const WorkshopSheet& s, const Layout& at, double sign,
                     double bore_edge, bool hole) {
  for (const Profile& region : half_section(s, bore_edge, hole)) {
    svg.raw("<path d=\"");
    for (std::size_t i = 0; i < region.size(); ++i) {
      const Point q = section_at(at, region[i].x, sign * region[i].y);
      svg.raw(i == 0 ? "M " : " L ").num(q.x).raw(" ").num(q.y);
    }
    svg.raw(" Z\" fill=\"url(#").raw(hatch_id).raw(")\"").attr("stroke", ink);
    svg.attr("stroke-width", thick_line).attr("stroke-linejoin", "round").raw("/>\n");
  }
}

// Whether a set screw points straight up (+1) or down (-1), into the section's plane.
bool screw_in_half(const WorkshopSheet& s, double sign) {
  return std::any_of(s.drawing.set_screws.begin(), s.drawing.set_screws.end(),
                     [&](const SetScrewDirection& screw) { return screw.direction.sin == sign; });
}

// The tapped hole: its thread's major diameter thin across the wall (ISO 6410), its axis.
void set_screw_thread(Svg& svg, const WorkshopSheet& s, const Layout& at, double sign,
                      double bore_edge) {
  const SectionPlan& p = s.section;
  const double major = p.set_screw_thread / 2.0;
  for (const double z : {p.set_screw_z - major, p.set_screw_z + major}) {
    svg.line(section_at(at, z, sign * bore_edge), section_at(at, z, sign * p.hub_radius), thin_line,
             ink);
  }
  svg.line(section_at(at, p.set_screw_z, sign * (bore_edge - 1 / at.m)),
           section_at(at, p.set_screw_z, sign * (p.hub_radius + 2.5 / at.m)), thin_line, ink,
           chain);
  if (sign > 0) {
    const Point label = section_at(at, p.set_screw_z, p.hub_radius);
    svg.text({label.x + 1.5, label.y - 3}, "M" + std::to_string(p.set_screw_thread), value_size,
             Svg::Anchor::start, false, 0, dimension_ink);
  }
}

void section_lines(Svg& svg, const WorkshopSheet& s, const Layout& at) {
  const SectionPlan& p = s.section;
  const PulleyDrawing& d = s.drawing;
  // The teeth, which a section leaves uncut (ISO 2203): their band from the root to da, and
  // the pitch line.
  for (const double sign : {1.0, -1.0}) {
    const Point root = section_at(at, p.body_bottom, sign * d.dimensions.root_diameter / 2);
    const Point tip = section_at(at, p.body_top, sign * d.dimensions.outside_diameter / 2);
    svg.raw("<rect").attr("x", root.x).attr("y", std::min(root.y, tip.y));
    svg.attr("width", tip.x - root.x).attr("height", std::abs(tip.y - root.y));
    svg.attr("fill", "none").attr("stroke", ink).attr("stroke-width", thick_line).raw("/>\n");
    const double pitch = d.pitch_circle.radius;
    svg.line(section_at(at, p.body_bottom - 1 / at.m, sign * pitch),
             section_at(at, p.body_top + 1 / at.m, sign * pitch), thin_line, pitch_blue, chain);
  }
  // The keyway's sides meet the bore on a line behind the plane.
  if (d.shaped_bore && d.shaped_bore->key) {
    const double r = bore_radius(s), w = d.shaped_bore->key->b / 2;
    const double y = square_root((r - w) * (r + w));
    svg.line(section_at(at, 0, y), section_at(at, p.top, y), thick_line, ink);
  }
  svg.line(section_at(at, -4 / at.m, 0), section_at(at, p.top + 4 / at.m, 0), thin_line, ink,
           chain);
}

void section_view(Svg& svg, const WorkshopSheet& s, const Layout& at) {
  const double r = bore_radius(s);
  for (const double sign : {1.0, -1.0}) {
    const bool hole = s.section.hub && s.section.set_screw_thread > 0 && screw_in_half(s, sign);
    const double edge = sign > 0 ? bore_top(s) : r;
    section_regions(svg, s, at, sign, edge, hole);
    if (hole) set_screw_thread(svg, s, at, sign, edge);
  }
  section_lines(svg, s, at);
  // Its name above it (ISO 128-40), over the dimension of the face.
  const Point above = section_at(at, s.section.top / 2, at.reach);
  svg.text({above.x, above.y - 14.5}, "A\u2013A", 5, Svg::Anchor::middle, true);
}

void section_dimensions(Svg& svg, const WorkshopSheet& s, const Layout& at) {
  const SectionPlan& p = s.section;
  const double da = s.drawing.dimensions.outside_diameter / 2;
  const double first_face = p.flanges > 0 ? p.flange_radius : da;
  const double top_y = at.front.y - at.m * at.reach;
  // The toothed face between the flanges above; the hub and the whole part below.
  linear_dimension(svg, section_at(at, p.body_bottom, first_face), section_at(at, p.body_top, da),
                   {0, -1}, {0, top_y - 6}, {mm_text(p.face_width), "", "", ""});
  const double far_end = p.hub ? p.hub_radius : p.flanges == 2 ? p.flange_radius : da;
  const double bottom_y = at.front.y + at.m * at.reach + 7;
  linear_dimension(svg, section_at(at, 0, -first_face), section_at(at, p.top, -far_end), {0, 1},
                   {0, bottom_y}, {mm_text(p.top), "", "", ""});
  if (p.hub) {
    const double hub_y = std::min(at.front.y + at.m * p.hub_radius + 7, bottom_y - dimension_step);
    linear_dimension(svg, section_at(at, p.hub_bottom, -p.hub_radius),
                     section_at(at, p.top, -p.hub_radius), {0, 1}, {0, hub_y},
                     {mm_text(p.top - p.hub_bottom), "", "", ""});
  }
  // Diameters on the left: da with its ISO 5294 band, the flanges.
  const double left = section_at(at, 0, 0).x;
  linear_dimension(svg, section_at(at, p.body_bottom, -da), section_at(at, p.body_bottom, da),
                   {-1, 0}, {left - dimension_step, 0},
                   toleranced("\u00D8" + s.drawing.labels.values[1], "", s.tolerances.outside));
  if (p.flanges > 0) {
    linear_dimension(svg, section_at(at, 0, -p.flange_radius), section_at(at, 0, p.flange_radius),
                     {-1, 0}, {left - 2 * dimension_step, 0},
                     {"\u00D8" + mm_text(2 * p.flange_radius), "", "", ""});
  }
  // On the right: d + t2 of the keyway or the flat's F, then the hub.
  const double right = section_at(at, p.top, 0).x;
  const auto& shaped = s.drawing.shaped_bore;
  const double r = bore_radius(s);
  int step = 1;
  if (shaped && shaped->key) {
    linear_dimension(
        svg, section_at(at, p.top, -r), section_at(at, p.top, shaped->reach), {1, 0},
        {right + dimension_step, 0},
        toleranced(rounded_text(2 * r + shaped->key->t2, 4), "", s.tolerances.key_depth));
    ++step;
  } else if (shaped) {
    linear_dimension(svg, section_at(at, p.top, -r), section_at(at, p.top, shaped->flat - r),
                     {1, 0}, {right + dimension_step, 0},
                     toleranced(mm_text(shaped->flat), "",
                                standards::Deviations{-*s.tolerances.flat, *s.tolerances.flat}));
    ++step;
  }
  if (p.hub) {
    linear_dimension(svg, section_at(at, p.top, -p.hub_radius), section_at(at, p.top, p.hub_radius),
                     {1, 0}, {right + step * dimension_step, 0},
                     {"\u00D8" + mm_text(2 * p.hub_radius), "", "", ""});
  }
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
  const Layout at = lay_out(s);
  Svg svg(out);
  svg.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"");
  svg.raw(" width=\"").num(sheet_width).raw("mm\" height=\"").num(sheet_height);
  svg.raw("mm\" viewBox=\"0 0 ").num(sheet_width).raw(" ").num(sheet_height).raw("\">\n");
  svg.raw("<title>").raw(escaped(s.drawing.labels.profile)).raw(" pulley, ");
  svg.raw(std::to_string(s.drawing.labels.teeth)).raw(" teeth: workshop drawing</title>\n");
  svg.raw("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n");
  hatch_pattern(svg);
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
