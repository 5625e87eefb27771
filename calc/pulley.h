// The pulley calculation: from the tooth count and the belt profile shown in the window to the
// five result texts, written back into the window one after the other.
#pragma once

#include <string>
#include <string_view>

#include "calc/control_names.h"

namespace tandrel {

// What the calculation needs of the window. Texts are code page 936 byte strings; an empty
// string stands for a control without text.
class WindowOperations {
 public:
  virtual std::string read_text(std::string_view control_name) = 0;
  virtual void write_text(std::string_view control_name, std::string_view text) = 0;
  virtual void show_info_box(std::string_view text, std::string_view title) = 0;

 protected:
  ~WindowOperations() = default;
};

// Runs one calculation on the texts the window shows now (the click of the start button).
void calculate_pulley(WindowOperations& window);

}  // namespace tandrel
