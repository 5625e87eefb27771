// The two text operations of the window: the calculation reads and writes the controls by
// name, in code page 936, while the window holds UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "calc/pulley.h"

namespace tandrel {

// The whole text the named control shows now; empty for an empty control or an unknown name.
// For the combo box it is the text of its edit field.
std::string read_text(std::string_view control_name);

// Replaces the whole text of the named control; the disabled boxes too.
void write_text(std::string_view control_name, std::string_view text);

// What the calculation uses to reach the window.
class ControlTextOperations final : public WindowOperations {
 public:
  std::string read_text(std::string_view control_name) override;
  void write_text(std::string_view control_name, std::string_view text) override;
  void show_info_box(std::string_view text, std::string_view title) override;
};

}  // namespace tandrel
