// The pulley's numbers exactly as the window shows them: its calculation run on an in-memory
// window, the result texts read back with the window's own reader.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tandrel::drawing {

struct WindowNumbers {
  // dj, da, df, br, hg as the window writes them (code page 936, plain ASCII digits).
  std::array<std::string, 5> texts;
  double pitch_diameter = 0;    // dj
  double outside_diameter = 0;  // da
  double root_diameter = 0;     // df
  double groove_width = 0;      // br
  double tooth_depth = 0;       // hg
};

// Both texts are code page 936, as the window's boxes hold them. When the window would show an
// information box instead of results, gives nothing and the box's text in `message`.
//   ("T5", "21") -> texts {"33.423", "32.423", "28.523", "3.32", "1.95"}
std::optional<WindowNumbers> window_numbers(std::string_view profile, std::string_view teeth,
                                            std::string& message);

}  // namespace tandrel::drawing
