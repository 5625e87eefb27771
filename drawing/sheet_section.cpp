#include "drawing/sheet_section.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/sheet_dimensions.h"
#include "drawing/turns.h"

namespace tandrel::drawing {
namespace {

constexpr std::string_view hatch_id = "section-hatch";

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

void section_regions(Svg& svg, const WorkshopSheet& s, const SheetPlace& at, double sign,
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
void set_screw_thread(Svg& svg, const WorkshopSheet& s, const SheetPlace& at, double sign,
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

void section_lines(Svg& svg, const WorkshopSheet& s, const SheetPlace& at) {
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

}  // namespace

void section_view(Svg& svg, const WorkshopSheet& s, const SheetPlace& at) {
  hatch_pattern(svg);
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

void section_dimensions(Svg& svg, const WorkshopSheet& s, const SheetPlace& at) {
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

}  // namespace tandrel::drawing
