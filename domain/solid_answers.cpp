#include "domain/solid_answers.h"

#include <utility>

#include "calc/convert.h"
#include "domain/hub_fixing.h"
#include "domain/pulley_answers.h"
#include "domain/solid_warnings.h"
#include "drawing/number_text.h"
#include "solid/mesh.h"
#include "solid/pulley_brep.h"
#include "solid/pulley_solid.h"
#include "solid/step_writer.h"
#include "solid/stl_writer.h"
#include "solid/threemf_writer.h"

namespace tandrel {
namespace {

// A solid that cannot be built from the plan: where no value the user gives would help, the
// remedy is another tooth count.
Refusal cannot_build(Refusal refusal) {
  if (refusal.remedy.empty()) refusal.remedy = MessageId::choose_other_teeth;
  return refusal;
}

// The file, its height and pieces; or why the solid cannot exist or its file cannot be made.
Answer<SolidFile> build_file(const solid::SolidPlan& plan, SolidFormat format,
                             const std::string& name) {
  SolidFile file;
  file.plan = plan;
  if (format == SolidFormat::step) {
    solid::BrepResult result = solid::build_brep(plan);
    if (!result.brep) return cannot_build(std::move(result.refusal));
    solid::write_step(*result.brep, name, file.bytes);
    file.height = result.heights.top;
    file.pieces = result.brep->faces.size();
    return file;
  }
  solid::SolidResult result = solid::build_solid(plan);
  if (!result.solid) return cannot_build(std::move(result.refusal));
  // build_solid keeps within the limits, and the writers refuse a mesh that is not: no file
  // ever holds a number out of range.
  if (!solid::within_limits(result.solid->mesh)) {
    return Refusal{MessageId::mesh_beyond_limits, MessageId::choose_other_teeth, Input::size};
  }
  if (format == SolidFormat::stl) {
    solid::write_stl(result.solid->mesh, name, file.bytes);  // within the limits, so written
  } else if (!solid::write_3mf(result.solid->mesh, name, file.bytes)) {
    return Refusal{MessageId::cannot_compress_3mf, MessageId::write_stl_instead, Input::none,
                   Refused::not_written};
  }
  file.height = result.solid->heights.top;
  file.pieces = result.solid->mesh.triangles.size();
  return file;
}

// The bore's keyway or flat and the set screws, as the domain's hub fixing gives them (the
// same refusals as the drawing's), into the plan. A keyway's wall to the root circle is a
// warning here, not a refusal: the part can still be printed.
Answer<drawing::BoreShape> fix_hub(const solid::PulleyOptions& options, solid::SolidPlan& plan) {
  const int screws = plan.set_screw_hole > 0 ? plan.set_screws : 0;
  const HubFixing fixing{plan.bore, options.key, options.flat, screws};
  Answer<HubShape> shape = hub_shape(fixing, plan.dimensions.root_diameter, 0);
  if (!shape) return shape.refusal();
  const drawing::BoreShape& bore = *shape->bore;
  if (bore.key) {
    plan.key_width = bore.key->b;
    plan.key_depth = bore.key->t2;
  }
  plan.flat = bore.flat;
  return bore;
}

}  // namespace

std::optional<Refusal> solid_option_refusal(const Profile& profile,
                                            const solid::PulleyOptions& options) {
  using drawing::number_text;
  const auto refused = [](Message reason, Message remedy, Input concerns) {
    return Refusal{std::move(reason), std::move(remedy), concerns, Refused::beyond_limit};
  };
  if (options.belt_width && !(*options.belt_width > 0)) {
    return refused(MessageId::belt_width_zero,
                   {MessageId::give_belt_width_such_as, {number_text(profile.usual_width)}},
                   Input::belt_width);
  }
  if (options.bore && !(*options.bore > 0)) {
    return refused(MessageId::bore_zero,
                   {MessageId::give_shaft_such_as, {number_text(profile.hub.bore)}}, Input::bore);
  }
  const bool screwed = options.set_screw.value_or(1) != 0 && options.set_screws.value_or(1) != 0;
  if (!options.hub &&
      (options.set_screw.value_or(0) != 0 || options.set_screws.value_or(0) != 0 || options.nuts)) {
    return refused(MessageId::set_screw_needs_hub, MessageId::give_hub_or_no_set_screw,
                   Input::set_screw);
  }
  if (options.nuts && !screwed) {
    return refused(MessageId::nut_needs_set_screw, MessageId::give_set_screw_or_no_nut,
                   Input::set_screw);
  }
  if (options.hub && options.hub_size &&
      !(options.hub_size->diameter > 0 && options.hub_size->length > 0)) {
    const solid::Hub usual = solid::default_hub(profile, profile.hub.bore);
    return refused(
        {MessageId::hub_size_zero,
         {number_text(options.hub_size->diameter), number_text(options.hub_size->length)}},
        {MessageId::give_hub_such_as, {number_text(usual.diameter), number_text(usual.length)}},
        Input::hub);
  }
  return std::nullopt;
}

Answer<solid::SolidPlan> pulley_plan(const Profile& profile, int teeth,
                                     const solid::PulleyOptions& options,
                                     const std::string& teeth_text) {
  if (auto refusal = solid_option_refusal(profile, options)) return std::move(*refusal);
  solid::PlanResult plan = solid::printed_pulley_plan(profile, teeth, teeth_text, options);
  if (plan.plan) return std::move(*plan.plan);
  using Kind = solid::PlanResult::Kind;
  switch (plan.kind) {
    case Kind::no_pulley:  // the window's own information text, in UTF-8
      return window_texts(profile, teeth_text).refusal();
    case Kind::beyond_limit:
      plan.refusal.refused = Refused::beyond_limit;
      break;
    case Kind::too_large:
      break;
  }
  return std::move(plan.refusal);
}

Answer<SolidFile> printed_pulley(const Profile& profile, int teeth,
                                 const solid::PulleyOptions& options, SolidFormat format,
                                 std::string_view teeth_text) {
  const std::string count_text = teeth_text.empty() ? int_to_text(teeth) : std::string(teeth_text);
  Answer<solid::SolidPlan> plan = pulley_plan(profile, teeth, options, count_text);
  if (!plan) return plan.refusal();
  const std::string name =
      std::string(profile.name) + " pulley, " + std::to_string(teeth) + " teeth";
  const Answer<drawing::BoreShape> bore = fix_hub(options, *plan);
  if (!bore) return bore.refusal();
  Answer<SolidFile> file = build_file(*plan, format, name);
  if (!file) return file;
  if (below_usual_minimum(profile, teeth)) {
    file->warnings.push_back(below_usual_minimum_message(profile, teeth));
  }
  for (Message& warning : solid_warnings(profile, teeth, options, *plan, *bore)) {
    file->warnings.push_back(std::move(warning));
  }
  return file;
}

}  // namespace tandrel
