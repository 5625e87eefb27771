#include "calc/control_texts.h"

#include <array>

namespace tandrel {
namespace {

// The calculation names its controls with these very views, so a name is mostly found by its
// address before any byte is compared.
constexpr std::array<const std::string_view*, 7> kCalculationControls{
    &control::tooth_count,      &control::profile,       &control::pitch_diameter,
    &control::outside_diameter, &control::root_diameter, &control::groove_bottom_width,
    &control::full_tooth_depth,
};

}  // namespace

ControlTexts::ControlTexts() {
  controls_.reserve(kCalculationControls.size());
  for (const std::string_view* name : kCalculationControls)
    controls_.push_back({std::string(*name), {}, false});
}

const ControlTexts::Control* ControlTexts::find(std::string_view control_name) const {
  for (std::size_t i = 0; i < kCalculationControls.size(); ++i) {
    if (control_name.data() == kCalculationControls[i]->data() &&
        control_name.size() == kCalculationControls[i]->size()) {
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
