// The pulley calculation: from the tooth count and the belt profile shown in the window to the
// five result texts, written back into the window one after the other.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tandrel {

// Names under which the window definition and the calculation address the controls; the
// window's other controls are named in ui/window_definition.h.
namespace control {
inline constexpr std::string_view tooth_count = "齿数框";
inline constexpr std::string_view profile = "节距框";
inline constexpr std::string_view pitch_diameter = "节径框";
inline constexpr std::string_view outside_diameter = "外径框";
inline constexpr std::string_view root_diameter = "底径框";
inline constexpr std::string_view groove_bottom_width = "槽底宽框";
inline constexpr std::string_view full_tooth_depth = "全齿深框";
// The five result boxes, in the order a calculation writes them.
inline constexpr std::array<std::string_view, 5> results{
    pitch_diameter, outside_diameter, root_diameter, groove_bottom_width, full_tooth_depth};
// Every control the calculation reads or writes; each must be a row of the window's table.
inline constexpr std::array<std::string_view, 7> used_by_calculation{
    tooth_count,         profile,         pitch_diameter, outside_diameter, root_diameter,
    groove_bottom_width, full_tooth_depth};
}  // namespace control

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
