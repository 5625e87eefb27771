// An in-memory window: a table of named control texts for the companion, the tests and the
// benchmarks. It records the information boxes instead of showing them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/pulley.h"

namespace tandrel {

class ControlTexts final : public WindowOperations {
 public:
  struct InfoBox {
    std::string text;
    std::string title;
  };

  ControlTexts();

  // A control that was never written reads as the empty text.
  std::string read_text(std::string_view control_name) override;
  void write_text(std::string_view control_name, std::string_view text) override;
  void show_info_box(std::string_view text, std::string_view title) override;

  // The text as it is kept, without a copy; valid until the control is written again.
  std::string_view text(std::string_view control_name) const;
  // Whether the control has been given a text at all (an empty one included).
  bool has_text(std::string_view control_name) const;
  const std::vector<InfoBox>& info_boxes() const { return info_boxes_; }

 private:
  struct Control {
    std::string name;
    std::string text;
    bool written = false;
  };
  const Control* find(std::string_view control_name) const;

  // The calculation's seven controls first, where a run finds them at once, then any other
  // control in the order of its first write. Every text keeps its room between runs, so a
  // table of runs allocates nothing after the first.
  std::vector<Control> controls_;
  std::vector<InfoBox> info_boxes_;
};

}  // namespace tandrel
