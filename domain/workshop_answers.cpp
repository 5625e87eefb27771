#include "domain/workshop_answers.h"

#include <utility>

#include "calc/convert.h"
#include "domain/pulley_answers.h"
#include "domain/solid_answers.h"
#include "drawing/svg_markup.h"
#include "drawing/workshop_sheet.h"
#include "solid/printed_pulley.h"
#include "solid/solid_plan.h"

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
    return Refusal{MessageId::material_not_text, MessageId::give_material_as_text, Input::material,
                   Refused::beyond_limit};
  }
  if (*characters > longest_material) {
    const std::string most = std::to_string(longest_material);
    return Refusal{{MessageId::material_too_long, {most}},
                   {MessageId::give_material_up_to, {most}},
                   Input::material,
                   Refused::beyond_limit};
  }
  return std::nullopt;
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
  if (plan->hub) {
    if (auto refusal =
            keyway_in_hub(profile, *bore, plan->hub->diameter, drawing->dimensions.root_diameter)) {
      return std::move(*refusal);
    }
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
