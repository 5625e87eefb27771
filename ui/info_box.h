// The information box of the calculation: no owner window, task-modal, one OK button, no icon.
#pragma once

#include <string_view>

namespace tandrel {

// Texts in code page 936; returns when the user closes the box.
void show_info_box(std::string_view text, std::string_view title);

}  // namespace tandrel
