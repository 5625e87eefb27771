#include "calc/control_texts.h"

#include "calc/control_names.h"

namespace tandrel {

ControlTexts::ControlTexts() {
  controls_.reserve(control::used_by_calculation.size());
  for (std::string_view name : control::used_by_calculation) {
    controls_.push_back({std::string(name), {}, false});
  }
}

const ControlTexts::Control* ControlTexts::find(std::string_view control_name) const {
  // The calculation names its controls with views of these very names, so a name is mostly
  // found by its address before any byte is compared.
  const auto& first = control::used_by_calculation;
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (control_name.data() == first[i].data() && control_name.size() == first[i].size()) {
      return &controls_[i];
    }
  }
  for (const Control& control : controls_) {
    if (control.name == control_name) return &control;
  }
  return nullptr;
}

std::string ControlTexts::read_text(std::string_view control_name) {
  return std::string(text(control_name));
}

void ControlTexts::write_text(std::string_view control_name, std::string_view text) {
  if (const Control* found = find(control_name)) {
    Control& control = controls_[static_cast<std::size_t>(found - controls_.data())];
    control.text.assign(text);
    control.written = true;
  } else {
    controls_.push_back({std::string(control_name), std::string(text), true});
  }
}

void ControlTexts::show_info_box(std::string_view text, std::string_view title) {
  info_boxes_.push_back({std::string(text), std::string(title)});
}

std::string_view ControlTexts::text(std::string_view control_name) const {
  const Control* found = find(control_name);
  return found ? std::string_view(found->text) : std::string_view();
}

bool ControlTexts::has_text(std::string_view control_name) const {
  const Control* found = find(control_name);
  return found && found->written;
}

}  // namespace tandrel
