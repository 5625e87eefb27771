// What the skin's scheme 1 looks like on screen, for the tests that read it back.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

namespace tandrel::skin_colours {

// A push button's band: a vertical gradient from `top` to `bottom`.
struct Band {
  const char* name;
  COLORREF top, bottom;
};
inline constexpr Band kNormal{"normal", RGB(255, 255, 255), RGB(226, 223, 214)};
inline constexpr Band kHot{"hot", RGB(255, 240, 207), RGB(229, 151, 0)};
inline constexpr Band kPressed{"pressed", RGB(209, 204, 193), RGB(242, 241, 238)};
inline constexpr Band kFocused{"focused", RGB(206, 231, 255), RGB(105, 130, 238)};

inline constexpr COLORREF kButtonFrame = RGB(0, 60, 115);
inline constexpr COLORREF kFieldFrame = RGB(123, 158, 189);
inline constexpr COLORREF kGroupFrame = RGB(191, 184, 191);

// The frame of a disabled control: the button face with 32 taken from each channel.
inline COLORREF darkened_face() {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const auto less = [](int value) { return std::max(value - 32, 0); };
  return RGB(less(GetRValue(face)), less(GetGValue(face)), less(GetBValue(face)));
}

inline bool close_to(COLORREF actual, COLORREF expected, int tolerance) {
  return std::abs(GetRValue(actual) - GetRValue(expected)) <= tolerance &&
         std::abs(GetGValue(actual) - GetGValue(expected)) <= tolerance &&
         std::abs(GetBValue(actual) - GetBValue(expected)) <= tolerance;
}

inline std::string show(COLORREF colour) {
  std::ostringstream text;
  text << '(' << int{GetRValue(colour)} << ", " << int{GetGValue(colour)} << ", "
       << int{GetBValue(colour)} << ')';
  return text.str();
}

}  // namespace tandrel::skin_colours
