#include "domain/solid_warnings.h"

#include <algorithm>
#include <string>

#include "drawing/number_text.h"
#include "solid/limits.h"
#include "solid/plan_limits.h"
#include "solid/thin_walls.h"

namespace tandrel {
namespace {

using solid::places_text;

Message with_advice(Message warning, Message advice) {
  return {MessageId::warning_with_advice, {}, {std::move(warning), std::move(advice)}};
}

// The captive nut's pocket with the thinnest wall, if there are any.
std::optional<solid::NutPocket> thinnest_nut(const solid::SolidPlan& plan) {
  solid::LaidOut laid_out;
  if (solid::lay_out_solid(plan, laid_out)) return std::nullopt;
  std::optional<solid::NutPocket> thinnest;
  for (const solid::ScrewPlace& screw : laid_out.at.screws) {
    if (screw.nut && (!thinnest || screw.nut->wall < thinnest->wall)) thinnest = screw.nut;
  }
  return thinnest;
}

Message wall_warning(const solid::ThinWall& wall, const solid::SolidPlan& plan) {
  const std::string thickness = places_text(wall.thickness);
  const std::string least = drawing::number_text(plan.min_wall);
  // A bore or hub no part can have (a minimum wall of a metre) gives way to a smaller minimum.
  const bool can_be = wall.remedy > 0 && solid::within_largest(wall.remedy);
  const auto advice = [&](MessageId id) {
    return can_be ? Message{id, {places_text(wall.remedy)}}
                  : Message{MessageId::give_min_wall_up_to,
                            {places_text(solid::down_to_places(wall.thickness))}};
  };
  switch (wall.kind) {
    case solid::WallKind::bore_to_root:
      return with_advice({MessageId::thin_bore_to_root, {thickness, least}},
                         advice(MessageId::give_bore_up_to));
    case solid::WallKind::hub:
      return with_advice({MessageId::thin_hub_wall, {thickness, least}},
                         advice(MessageId::give_hub_at_least));
    case solid::WallKind::nut_to_outside:
      break;
  }
  return with_advice(
      {MessageId::thin_nut_wall, {std::to_string(plan.set_screw_thread), thickness, least}},
      advice(MessageId::give_hub_at_least));
}

}  // namespace

std::vector<Message> solid_warnings(const Profile& profile, int teeth,
                                    const solid::PulleyOptions& options,
                                    const solid::SolidPlan& plan, const drawing::BoreShape& bore) {
  std::vector<Message> warnings;
  solid::HubWalls walls;
  walls.root_diameter = plan.dimensions.root_diameter;
  walls.bore = bore;
  if (plan.hub) walls.hub_diameter = plan.hub->diameter;
  walls.nut = plan.nuts ? thinnest_nut(plan) : std::nullopt;
  walls.min_wall = plan.min_wall;
  for (const solid::ThinWall& wall : solid::thin_walls(walls)) {
    warnings.push_back(wall_warning(wall, plan));
  }
  const solid::SolidExtent extent = solid::solid_extent(plan);
  if (extent.across > solid::widest_usual_print + solid::decimal_slack) {
    const bool hub_widest = plan.hub && plan.hub->diameter >= extent.across - solid::decimal_slack;
    const bool flange = plan.flanges.count > 0 && !hub_widest;
    const Message warning{
        flange ? MessageId::flange_wider_than_beds : MessageId::solid_wider_than_beds,
        {places_text(extent.across), drawing::number_text(solid::widest_usual_print)}};
    if (hub_widest) {
      warnings.push_back(warning);
    } else {
      const int most = solid::most_teeth_across(profile, teeth, options, solid::widest_usual_print);
      warnings.push_back(
          with_advice(warning, {MessageId::give_teeth_or_fewer, {std::to_string(most)}}));
    }
  }
  return warnings;
}

}  // namespace tandrel
