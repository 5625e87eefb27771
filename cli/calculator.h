// Runs the pulley calculation for one tooth-count text on an in-memory window.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "calc/control_texts.h"

namespace tandrel::cli {

// The tooth count as read, then dj, da, df, br and hg: the texts the window would show, in UTF-8.
using Row = std::array<std::string, 6>;

class Calculator {
 public:
  // `profile` is a code page 936 text, normally one of the four profile names.
  explicit Calculator(std::string_view profile);

  // Fills `row`, or gives the text of the information box the window would show instead.
  bool compute(std::string_view teeth, Row& row, std::string& message);

 private:
  ControlTexts window_;
};

}  // namespace tandrel::cli
