#include "domain/workshop_answers.h"

#include <algorithm>
#include <utility>

#include "calc/convert.h"
#include "domain/pulley_answers.h"
#include "domain/solid_answers.h"
#include "drawing/number_text.h"
#include "drawing/svg_markup.h"
#include "drawing/workshop_sheet.h"
#include "solid/printed_pulley.h"
#include "solid/solid_plan.h"
#include "standards/parallel_keys.h"

namespace tandrel {
namespace {

// The section's radii and heights as the solid lays the part out.
drawing::SectionPlan section_of(const solid::SolidPlan& plan, const solid::Layout& at) {
  drawing::SectionPlan s;
  s.face_width = plan.face_width;
  s.flanges = plan.flanges.count;
  s.flange_radius = at.flange;
  s.body_bottom = at.z.body_bottom;
  s.body_top = at.z.body_top;
  s.flange_foot = at.flange_foot;
  s.flange_top = at.z.flange_top;
  s.hub = plan.hub.has_value();
  s.hub_radius = at.hub;
  s.hub_bottom = at.hub_bottom;
  s.hub_cylinder = at.hub_cylinder;
  s.top = at.z.top;
  s.set_screw_z = at.z.set_screw_z;
  s.set_screw_hole = plan.set_screw_hole;
  s.set_screw_thread = plan.set_screw_thread;
  return s;
}

std::optional<Refusal> check_material(std::string_view material) {
  const std::optional<std::size_t> characters = drawing::text_characters(material);
  if (!characters) {
    return Refusal{MessageId::material_not_text, MessageId::give_material_as_text, Input::none,
                   Refused::beyond_limit};
  }
  if (*characters > longest_material) {
    const std::string most = std::to_string(longest_material);
    return Refusal{{MessageId::material_too_long, {most}},
                   {MessageId::give_material_up_to, {most}},
                   Input::none,
                   Refused::beyond_limit};
  }
  return std::nullopt;
}

// Whether a keyway's floor keeps the least wall to the hub's surface on the hub the solid gives
// a bore of `bore` (its default: the bore and the profile's wall round it).
bool keeps_hub_wall(const Profile& profile, double bore, double t2) {
  const double hub = solid::default_hub(profile, bore).diameter;
  return hub / 2 - (bore / 2 + t2) + 1e-9 >= drawing::default_min_wall;
}

// A keyway that leaves the hub too thin a wall, with the largest keyed bore below that keeps
// it there and to the root circle: the rows of DIN 6885-1 tried from the largest down.
std::optional<Refusal> check_keyway_in_hub(const Profile& profile, const solid::SolidPlan& plan,
                                           const drawing::BoreShape& bore, double root) {
  if (!plan.hub || !bore.key) return std::nullopt;
  const double wall = plan.hub->diameter / 2 - bore.reach;
  if (wall + 1e-9 >= drawing::default_min_wall) return std::nullopt;
  Message remedy = MessageId::no_room_for_keyway;
  const auto keys = standards::parallel_keys();
  for (auto row = keys.rbegin(); row != keys.rend(); ++row) {
    const double candidate = std::min(row->up_to, bore.diameter);
    const bool in_row = candidate > row->over || candidate == standards::smallest_keyed_shaft;
    if (in_row && keeps_hub_wall(profile, candidate, row->t2) &&
        hub_shape({.bore = candidate, .key = true}, root)) {
      remedy = {MessageId::give_keyed_bore_at_most, {drawing::number_text(candidate)}};
      break;
    }
  }
  return Refusal{{MessageId::keyway_thins_hub,
                  {drawing::number_text(bore.diameter), drawing::number_text(bore.key->b),
                   drawing::number_text(bore.key->h), drawing::rounded_text(wall, 3),
                   drawing::number_text(drawing::default_min_wall)}},
                 std::move(remedy),
                 Input::bore};
}

}  // namespace

Answer<std::string> workshop_sheet(const Profile& profile, int teeth, HubFixing hub,
                                   std::string_view material) {
  if (auto refusal = check_material(material)) return std::move(*refusal);
  solid::PulleyOptions options;
  if (hub.bore > 0) options.bore = hub.bore;
  if (hub.set_screws == 0) options.set_screw = 0;
  Answer<solid::SolidPlan> plan = pulley_plan(profile, teeth, options, int_to_text(teeth));
  if (!plan) return plan.refusal();
  solid::LaidOut laid_out;
  if (auto refusal = solid::lay_out_solid(*plan, laid_out)) return std::move(*refusal);
  hub.bore = plan->bore;
  Answer<drawing::PulleyDrawing> drawing = pulley_drawing(profile, teeth, 0, hub);
  if (!drawing) return drawing.refusal();
  const std::optional<drawing::BoreShape> bore =
      drawing->shaped_bore ? drawing->shaped_bore : *drawing::round_bore(hub.bore);
  if (auto refusal =
          check_keyway_in_hub(profile, *plan, *bore, drawing->dimensions.root_diameter)) {
    return std::move(*refusal);
  }
  Answer<drawing::WorkshopTolerances> tolerances =
      drawing::workshop_tolerances(drawing->dimensions.outside_diameter, bore, plan->face_width);
  if (!tolerances) return tolerances.refusal();
  const drawing::WorkshopSheet sheet{std::move(*drawing), section_of(*plan, laid_out.at),
                                     *tolerances, std::string(material)};
  std::string document;
  drawing::write_workshop_sheet(sheet, document);
  return document;
}

}  // namespace tandrel
