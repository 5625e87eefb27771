// The names of the window's controls: the one spelling under which the window definition, the
// calculation, the companion, the tests and the benchmarks address them. Every name is a row
// of the window's table (ui/window_definition.cpp checks that when it is compiled).
#pragma once

#include <array>
#include <string_view>

namespace tandrel::control {

// Read and written by the calculation.
inline constexpr std::string_view tooth_count = "齿数框";
inline constexpr std::string_view profile = "节距框";
inline constexpr std::string_view pitch_diameter = "节径框";
inline constexpr std::string_view outside_diameter = "外径框";
inline constexpr std::string_view root_diameter = "底径框";
inline constexpr std::string_view groove_bottom_width = "槽底宽框";
inline constexpr std::string_view full_tooth_depth = "全齿深框";

// Known to the window alone: the button, the group boxes and the captions.
inline constexpr std::string_view start_button = "按钮1";
inline constexpr std::string_view settings_group = "分组框2";
inline constexpr std::string_view results_group = "分组框1";
inline constexpr std::string_view profile_caption = "透明标签1";
inline constexpr std::string_view tooth_count_caption = "透明标签2";
inline constexpr std::string_view pitch_diameter_caption = "透明标签3";
inline constexpr std::string_view root_diameter_caption = "透明标签4";
inline constexpr std::string_view outside_diameter_caption = "透明标签5";
inline constexpr std::string_view groove_bottom_width_caption = "透明标签6";
inline constexpr std::string_view full_tooth_depth_caption = "透明标签8";

// The five result boxes, in the order a calculation writes them.
inline constexpr std::array<std::string_view, 5> results{
    pitch_diameter, outside_diameter, root_diameter, groove_bottom_width, full_tooth_depth};

// Every control the calculation reads or writes.
inline constexpr std::array<std::string_view, 7> used_by_calculation{
    tooth_count,         profile,         pitch_diameter, outside_diameter, root_diameter,
    groove_bottom_width, full_tooth_depth};

}  // namespace tandrel::control
