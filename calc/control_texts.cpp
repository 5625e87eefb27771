#include "calc/control_texts.h"

namespace tandrel {

std::string ControlTexts::read_text(std::string_view control_name) {
  const auto found = texts_.find(control_name);
  return found == texts_.end() ? std::string() : found->second;
}

void ControlTexts::write_text(std::string_view control_name, std::string_view text) {
  const auto found = texts_.find(control_name);
  if (found == texts_.end()) {
    texts_.emplace(control_name, text);
  } else {
    found->second.assign(text);
  }
}

void ControlTexts::show_info_box(std::string_view text, std::string_view title) {
  info_boxes_.push_back({std::string(text), std::string(title)});
}

bool ControlTexts::has_text(std::string_view control_name) const {
  return texts_.find(control_name) != texts_.end();
}

}  // namespace tandrel
