#include "drawing/workshop_tolerances.h"

#include "drawing/number_text.h"
#include "standards/general_tolerances.h"
#include "standards/iso_fits.h"

namespace tandrel::drawing {

Answer<WorkshopTolerances> workshop_tolerances(double outside_diameter,
                                               const std::optional<BoreShape>& bore,
                                               double face_width) {
  const auto outside = standards::outside_diameter_band(outside_diameter);
  const auto cylindricity = standards::cylindricity(face_width);
  if (!outside || !cylindricity) {
    return Refusal{MessageId::tolerances_need_lengths, {}};
  }
  WorkshopTolerances tolerances;
  tolerances.outside = *outside;
  tolerances.pitch = *standards::pitch_tolerance(outside_diameter);
  tolerances.radial_runout = *standards::radial_runout(outside_diameter);
  tolerances.axial_runout = *standards::axial_runout(outside_diameter);
  tolerances.cylindricity = *cylindricity;
  if (!bore) return tolerances;
  tolerances.bore = standards::hole_h(7, bore->diameter);
  if (!tolerances.bore) {
    const std::string largest = number_text(standards::largest_fit_size);
    return Refusal{{MessageId::no_fit_for_bore, {largest, number_text(bore->diameter)}},
                   {MessageId::give_bore_up_to, {largest}},
                   Input::bore};
  }
  if (bore->key) {
    tolerances.key_width = standards::hole_js(9, bore->key->b);
    tolerances.key_depth = bore->key->depth;
  }
  if (bore->flat > 0) tolerances.flat = standards::general_tolerance_m(bore->flat);
  return tolerances;
}

}  // namespace tandrel::drawing
