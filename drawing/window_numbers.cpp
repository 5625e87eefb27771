#include "drawing/window_numbers.h"

#include "calc/control_texts.h"
#include "calc/convert.h"
#include "calc/pulley.h"

namespace tandrel::drawing {

std::optional<WindowNumbers> window_numbers(std::string_view profile, std::string_view teeth,
                                            std::string& message) {
  ControlTexts window;
  window.write_text(control::profile, profile);
  window.write_text(control::tooth_count, teeth);
  calculate_pulley(window);
  if (!window.info_boxes().empty()) {
    message = window.info_boxes().back().text;
    return std::nullopt;
  }
  WindowNumbers numbers;
  for (size_t i = 0; i < control::results.size(); ++i) {
    numbers.texts[i] = window.read_text(control::results[i]);
  }
  numbers.pitch_diameter = text_to_real(numbers.texts[0]);
  numbers.outside_diameter = text_to_real(numbers.texts[1]);
  numbers.root_diameter = text_to_real(numbers.texts[2]);
  numbers.groove_width = text_to_real(numbers.texts[3]);
  numbers.tooth_depth = text_to_real(numbers.texts[4]);
  return numbers;
}

}  // namespace tandrel::drawing
