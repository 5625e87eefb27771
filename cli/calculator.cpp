#include "cli/calculator.h"

#include "calc/pulley.h"
#include "cli/encoding.h"

namespace tandrel::cli {

Calculator::Calculator(std::string_view profile) {
  window_.write_text(control::profile, profile);
}

bool Calculator::compute(std::string_view teeth, std::string& message) {
  // One window for all rows, as in the program: every run that passes the checks writes all
  // five fields, and a run that shows the box is told apart by the box.
  const size_t boxes_before = window_.info_boxes().size();
  window_.write_text(control::tooth_count, teeth);
  calculate_pulley(window_);
  if (window_.info_boxes().size() != boxes_before) {
    message = cp936_to_utf8(window_.info_boxes().back().text);
    return false;
  }
  count_size_ = static_cast<std::size_t>(write_real(text_to_real(teeth), count_) - count_);
  return true;
}

std::string_view Calculator::cell(std::size_t i) const {
  return i == 0 ? std::string_view(count_, count_size_) : window_.text(control::results[i - 1]);
}

Row Calculator::row() const {
  Row row;
  for (std::size_t i = 0; i < row.size(); ++i) row[i] = cp936_to_utf8(cell(i));
  return row;
}

}  // namespace tandrel::cli
