#include "drawing/pulley_drawing.h"

#include <cmath>
#include <utility>

#include "calc/convert.h"
#include "drawing/kerf.h"
#include "drawing/number_text.h"

namespace tandrel::drawing {
namespace {

std::optional<Refusal> check_cut(const PulleyDimensions& dimensions, const Cut& cut) {
  if (!(cut.kerf >= 0) || !std::isfinite(cut.kerf)) {
    return Refusal{MessageId::kerf_not_length, MessageId::give_zero_or_more_mm, Input::kerf};
  }
  if (!(cut.bore >= 0) || !std::isfinite(cut.bore)) {
    return Refusal{MessageId::bore_not_length, MessageId::give_zero_or_more_mm, Input::bore};
  }
  if (!(cut.kerf < 2 * dimensions.floor_radius)) {
    return Refusal{{MessageId::kerf_leaves_no_radius,
                    {number_text(cut.kerf), number_text(dimensions.floor_radius)}},
                   {MessageId::give_kerf_below, {number_text(2 * dimensions.floor_radius)}},
                   Input::kerf};
  }
  if (cut.bore > 0 && !(cut.bore < dimensions.root_diameter)) {
    return Refusal{{MessageId::bore_leaves_no_material,
                    {number_text(cut.bore), number_text(dimensions.root_diameter)}},
                   {MessageId::give_bore_below, {number_text(dimensions.root_diameter)}},
                   Input::bore};
  }
  if (cut.bore > 0 && !(cut.bore > cut.kerf)) {
    return Refusal{
        {MessageId::bore_not_wider_than_kerf, {number_text(cut.bore), number_text(cut.kerf)}},
        MessageId::give_larger_bore,
        Input::bore};
  }
  return std::nullopt;
}

WindowNumbers numbers_for(const Profile& profile, int teeth) {
  // Every whole count has results: the calculation refuses only an empty count.
  std::string message;
  return *window_numbers(profile.name, int_to_text(teeth), message);
}

}  // namespace

PulleyDimensions pulley_dimensions(int teeth, const WindowNumbers& numbers,
                                   const Profile& profile) {
  return {teeth,
          numbers.outside_diameter,
          numbers.root_diameter,
          numbers.groove_width,
          profile.floor_radius,
          profile.tip_radius};
}

DrawingResult draw_pulley(const PulleyDimensions& dimensions, double pitch_diameter, const Cut& cut,
                          PulleyLabels labels) {
  DrawingResult result;
  if (auto refusal = check_cut(dimensions, cut)) {
    result.refusal = std::move(*refusal);
    return result;
  }
  OutlineResult outline = construct_outline(dimensions);
  if (!outline.outline) {
    result.refusal.reason = std::move(outline.refusal);
    result.refusal.concerns = Input::teeth;
    if (dimensions.teeth > max_drawn_teeth) {
      result.refusal.remedy = {MessageId::give_teeth_or_fewer, {std::to_string(max_drawn_teeth)}};
    }
    return result;
  }
  PulleyDrawing drawing;
  drawing.dimensions = dimensions;
  drawing.cut = cut;
  drawing.labels = std::move(labels);
  drawing.pitch_diameter = pitch_diameter;
  drawing.nominal = std::move(*outline.outline);
  const double half_kerf = cut.kerf / 2;
  drawing.cutter_path =
      half_kerf > 0 ? offset_contour(drawing.nominal.contour, half_kerf) : drawing.nominal.contour;
  if (cut.bore > 0) {
    drawing.bore = Circle{{}, cut.bore / 2};
    drawing.bore_path = Circle{{}, cut.bore / 2 - half_kerf};
  }
  drawing.pitch_circle = Circle{{}, pitch_diameter / 2};
  result.drawing = std::move(drawing);
  return result;
}

DrawingResult draw_pulley(const Profile& profile, int teeth, const Cut& cut) {
  WindowNumbers numbers = numbers_for(profile, teeth);
  DrawingResult result =
      draw_pulley(pulley_dimensions(teeth, numbers, profile), numbers.pitch_diameter, cut,
                  {std::string(profile.name), teeth, std::move(numbers.texts)});
  if (!result.drawing && result.refusal.remedy.empty()) {
    const int smallest = smallest_drawable_teeth(profile);
    result.refusal.remedy = teeth < smallest
                                ? Message{MessageId::smallest_drawable,
                                          {std::string(profile.name), std::to_string(smallest)}}
                                : Message{MessageId::choose_other_teeth};
  }
  return result;
}

std::optional<Refusal> shape_bore(PulleyDrawing& drawing, const std::optional<BoreShape>& bore,
                                  std::vector<SetScrewDirection> set_screws) {
  drawing.set_screws = std::move(set_screws);
  if (!bore || (!bore->key && bore->flat == 0)) return std::nullopt;
  Answer<Contour> path = bore_cutter_path(*bore, drawing.cut.kerf / 2);
  if (!path) return path.refusal();
  drawing.shaped_bore = *bore;
  drawing.shaped_bore_path = std::move(*path);
  return std::nullopt;
}

int smallest_drawable_teeth(const Profile& profile) {
  // The grooves fit once the outside circle is large enough for them, and stay fitting as it
  // grows (the tests check every count), so the first count that constructs is the answer. It
  // lies below the usual minimum of every profile: at most a dozen small constructions.
  for (int teeth = 1; teeth < max_drawn_teeth; ++teeth) {
    const WindowNumbers numbers = numbers_for(profile, teeth);
    if (construct_outline(pulley_dimensions(teeth, numbers, profile)).outline) return teeth;
  }
  return max_drawn_teeth;
}

std::string pulley_name(const Profile& profile, int teeth) {
  return std::string(profile.name) + " with " + teeth_text(teeth);
}

}  // namespace tandrel::drawing
