#include "domain/solid_answers.h"

#include <utility>

#include "calc/convert.h"
#include "domain/pulley_answers.h"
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

}  // namespace

Answer<solid::SolidPlan> pulley_plan(const Profile& profile, int teeth,
                                     const solid::PulleyOptions& options,
                                     const std::string& teeth_text) {
  solid::PlanResult plan = solid::printed_pulley_plan(profile, teeth, teeth_text, options);
  if (plan.plan) return std::move(*plan.plan);
  using Kind = solid::PlanResult::Kind;
  switch (plan.kind) {
    case Kind::no_pulley:  // the window's own information text, in UTF-8
      return window_texts(profile, teeth_text).refusal();
    case Kind::beyond_limit:
      return Refusal{std::move(plan.refusal), "", Input::size, Refused::beyond_limit};
    case Kind::too_large:
      break;
  }
  return Refusal{std::move(plan.refusal), "", Input::size};
}

Answer<SolidFile> printed_pulley(const Profile& profile, int teeth,
                                 const solid::PulleyOptions& options, SolidFormat format,
                                 std::string_view teeth_text) {
  const std::string count_text = teeth_text.empty() ? int_to_text(teeth) : std::string(teeth_text);
  Answer<solid::SolidPlan> plan = pulley_plan(profile, teeth, options, count_text);
  if (!plan) return plan.refusal();
  const std::string name =
      std::string(profile.name) + " pulley, " + std::to_string(teeth) + " teeth";
  Answer<SolidFile> file = build_file(*plan, format, name);
  if (file && below_usual_minimum(profile, teeth)) {
    file->warnings.push_back(below_usual_minimum_message(profile, teeth));
  }
  return file;
}

}  // namespace tandrel
