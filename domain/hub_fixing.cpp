#include "domain/hub_fixing.h"

#include <algorithm>
#include <utility>

#include "drawing/number_text.h"
#include "solid/printed_pulley.h"
#include "standards/parallel_keys.h"

namespace tandrel {
namespace {

using drawing::number_text;
using drawing::rounded_text;

Refusal without_bore(const HubFixing& fixing) {
  if (fixing.key) {
    return Refusal{
        MessageId::keyway_needs_bore,
        {MessageId::give_bore_of_or_more, {number_text(standards::smallest_keyed_shaft)}},
        Input::bore};
  }
  if (fixing.flat != 0) {
    return Refusal{MessageId::flat_needs_bore,
                   {MessageId::give_bore_above, {number_text(fixing.flat)}},
                   Input::bore};
  }
  return Refusal{MessageId::set_screws_need_bore, MessageId::give_bore_or_no_set_screws,
                 Input::set_screw};
}

Answer<drawing::BoreShape> bore_shape(const HubFixing& fixing, double root_diameter,
                                      double min_wall) {
  if (fixing.key) return drawing::keyed_bore(fixing.bore, root_diameter, min_wall);
  if (fixing.flat != 0) return drawing::flat_bore(fixing.bore, fixing.flat);
  return drawing::round_bore(fixing.bore);
}

// Whether a keyway's floor keeps the least wall to the hub's surface on the hub the solid gives
// a bore of `bore` (its default: the bore and the profile's wall round it).
bool keeps_hub_wall(const Profile& profile, double bore, double t2) {
  const double hub = solid::default_hub(profile, bore).diameter;
  return hub / 2 - (bore / 2 + t2) + 1e-9 >= drawing::default_min_wall;
}

}  // namespace

std::optional<Refusal> keyway_in_hub(const Profile& profile, const drawing::BoreShape& bore,
                                     double hub_diameter, double root) {
  if (!bore.key) return std::nullopt;
  const double wall = hub_diameter / 2 - bore.reach;
  if (wall + 1e-9 >= drawing::default_min_wall) return std::nullopt;
  // The remedy: the rows of DIN 6885-1 tried from the largest down.
  Message remedy = MessageId::no_room_for_keyway;
  const auto keys = standards::parallel_keys();
  for (auto row = keys.rbegin(); row != keys.rend(); ++row) {
    const double candidate = std::min(row->up_to, bore.diameter);
    const bool in_row = candidate > row->over || candidate == standards::smallest_keyed_shaft;
    if (in_row && keeps_hub_wall(profile, candidate, row->t2) &&
        hub_shape({.bore = candidate, .key = true}, root)) {
      remedy = {MessageId::give_keyed_bore_at_most, {number_text(candidate)}};
      break;
    }
  }
  return Refusal{{MessageId::keyway_thins_hub,
                  {number_text(bore.diameter), number_text(bore.key->b), number_text(bore.key->h),
                   rounded_text(wall, 3), number_text(drawing::default_min_wall)}},
                 std::move(remedy),
                 Input::bore};
}

Answer<HubShape> hub_shape(const HubFixing& fixing, double root_diameter, double min_wall) {
  if (fixing.key && fixing.flat != 0) {
    return Refusal{MessageId::key_and_flat_together, MessageId::give_key_or_flat, Input::bore};
  }
  const bool keyed_or_flat = fixing.key || fixing.flat != 0;
  auto screws = drawing::set_screw_directions(fixing.set_screws, keyed_or_flat);
  if (!screws) return screws.refusal();
  HubShape shape;
  if (fixing.bore == 0) {
    if (keyed_or_flat || fixing.set_screws > 0) return without_bore(fixing);
    return shape;
  }
  auto bore = bore_shape(fixing, root_diameter, min_wall);
  if (!bore) return bore.refusal();
  shape.bore = std::move(*bore);
  shape.set_screws = std::move(*screws);
  return shape;
}

}  // namespace tandrel
