// Writing SVG markup by hand, for the sheets that show pulleys (the pulley's own, a drive's):
// their shared look, and a small writer of elements with numbers in the files' number format.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "drawing/elements.h"

namespace tandrel::drawing {

inline constexpr std::string_view font = "DejaVu Sans, Arial, Helvetica, sans-serif";
inline constexpr std::string_view part_fill = "#d5dbe3";
inline constexpr std::string_view ink = "#1a1a1a";
inline constexpr std::string_view pitch_blue = "#2b62c0";
inline constexpr std::string_view dimension_ink = "#1f4e99";

// A drawing scale as a sheet states it: the ratio and its text.
struct Ratio {
  double value;  // drawn length per true length
  std::string text;
};

// The largest usual drawing scale not above `m`: 20:1, 15:1, 10:1 ... 1:1, 1:2, 1:5 ...
Ratio usual_ratio(double m);

// Text for element content and attribute values: & < > " escaped.
std::string escaped(std::string_view text);

// How many characters a user's text holds, when it is UTF-8 that an XML document can carry as
// it is: no control character (C0 but tab, DEL, C1), no surrogate, no U+FFFE or U+FFFF, no
// malformed or overlong sequence. None otherwise.
std::optional<std::size_t> text_characters(std::string_view text);

// Appends markup to a string; coordinates are those of the element's user space.
class Svg {
 public:
  explicit Svg(std::string& out) : out_(out) {}

  Svg& raw(std::string_view text) {
    out_.append(text);
    return *this;
  }
  Svg& num(double x);
  // ` name="value"` with a number value.
  Svg& attr(std::string_view name, double value);
  Svg& attr(std::string_view name, std::string_view value);

  void line(Point a, Point b, double width, std::string_view color, std::string_view dash = {});

  enum class Anchor { start, middle, end };
  void text(Point at, std::string_view content, double size, Anchor anchor = Anchor::start,
            bool bold = false, double rotate = 0, std::string_view color = ink);

  // A filled arrowhead with its tip at `tip`, pointing along the unit vector `toward`; 2.2 long
  // and 1.3 wide, times `size`.
  void arrow(Point tip, Point toward, std::string_view color, double size = 1);

 private:
  std::string& out_;
};

}  // namespace tandrel::drawing
