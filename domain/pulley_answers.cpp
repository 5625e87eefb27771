#include "domain/pulley_answers.h"

#include <utility>

#include "calc/convert.h"
#include "drawing/dxf_writer.h"
#include "drawing/svg_writer.h"

namespace tandrel {

Answer<WindowNumbers> window_texts(const Profile& profile, std::string_view teeth) {
  WindowRun run(profile.name);
  if (!run.run(teeth)) {
    // The window's only information box: "请输入齿数", asking for a tooth count.
    return Refusal{"\u8BF7\u8F93\u5165\u9F7F\u6570", ""};
  }
  return run.numbers();
}

Answer<WindowNumbers> window_texts(const Profile& profile, int teeth) {
  return window_texts(profile, int_to_text(teeth));
}

Answer<drawing::PulleyDrawing> pulley_drawing(const Profile& profile, int teeth,
                                              const drawing::Cut& cut) {
  drawing::DrawingResult result = drawing::draw_pulley(profile, teeth, cut);
  if (!result.drawing) return std::move(result.refusal);
  return std::move(*result.drawing);
}

Answer<drawing::PulleyDrawing> pulley_drawing(const Profile& profile, int teeth, double kerf,
                                              const HubFixing& hub) {
  Answer<drawing::PulleyDrawing> drawing = pulley_drawing(profile, teeth, {kerf, hub.bore});
  if (!drawing) return drawing;
  Answer<HubShape> shape = hub_shape(hub, drawing->dimensions.root_diameter);
  if (!shape) return shape.refusal();
  if (auto refusal = drawing::shape_bore(*drawing, shape->bore, std::move(shape->set_screws))) {
    return std::move(*refusal);
  }
  return drawing;
}

std::string drawing_file(const drawing::PulleyDrawing& drawing, DrawingFormat format) {
  std::string document;
  if (format == DrawingFormat::dxf) {
    drawing::write_dxf(drawing, document);
  } else {
    drawing::write_svg(drawing, document);
  }
  return document;
}

int smallest_drawable_teeth(const Profile& profile) {
  return drawing::smallest_drawable_teeth(profile);
}

bool below_usual_minimum(const Profile& profile, int teeth) {
  return teeth < profile.usual_minimum_teeth;
}

Message below_usual_minimum_message(const Profile& profile, int teeth) {
  return {MessageId::below_usual_minimum,
          {std::string(profile.name), std::to_string(teeth),
           std::to_string(profile.usual_minimum_teeth)}};
}

}  // namespace tandrel
