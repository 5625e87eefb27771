#include "domain/hub_fixing.h"

#include <utility>

#include "drawing/number_text.h"
#include "standards/parallel_keys.h"

namespace tandrel {
namespace {

Refusal without_bore(const HubFixing& fixing) {
  if (fixing.key) {
    return Refusal{
        MessageId::keyway_needs_bore,
        {MessageId::give_bore_of_or_more, {drawing::number_text(standards::smallest_keyed_shaft)}},
        Input::bore};
  }
  if (fixing.flat != 0) {
    return Refusal{MessageId::flat_needs_bore,
                   {MessageId::give_bore_above, {drawing::number_text(fixing.flat)}},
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

}  // namespace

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
