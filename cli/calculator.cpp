#include "cli/calculator.h"

#include "calc/convert.h"
#include "calc/pulley.h"
#include "cli/encoding.h"

namespace tandrel::cli {

Calculator::Calculator(std::string_view profile) {
  window_.write_text(control::profile, profile);
}

bool Calculator::compute(std::string_view teeth, Row& row, std::string& message) {
  // One window for all rows, as in the program: every run that passes the checks writes all
  // five fields, and a run that shows the box is told apart by the box.
  const size_t boxes_before = window_.info_boxes().size();
  window_.write_text(control::tooth_count, teeth);
  calculate_pulley(window_);
  if (window_.info_boxes().size() != boxes_before) {
    message = cp936_to_utf8(window_.info_boxes().back().text);
    return false;
  }
  static constexpr std::string_view fields[] = {
      control::pitch_diameter, control::outside_diameter, control::root_diameter,
      control::groove_bottom_width, control::full_tooth_depth};
  row[0] = cp936_to_utf8(real_to_text(text_to_real(teeth)));
  for (size_t i = 0; i < std::size(fields); ++i) {
    row[i + 1] = cp936_to_utf8(window_.read_text(fields[i]));
  }
  return true;
}

}  // namespace tandrel::cli
