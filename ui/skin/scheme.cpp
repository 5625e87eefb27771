#include "ui/skin/scheme.h"

#include <algorithm>
#include <array>

namespace tandrel::skin {
namespace {

constexpr std::array<SchemeColours, 3> kSchemes{{
    // 1: blue
    {RGB(0, 60, 115),
     {RGB(255, 255, 255), RGB(226, 223, 214)},
     {RGB(255, 240, 207), RGB(229, 151, 0)},
     {RGB(209, 204, 193), RGB(242, 241, 238)},
     {RGB(206, 231, 255), RGB(105, 130, 238)},
     {RGB(252, 252, 251), RGB(236, 235, 230)},
     RGB(245, 244, 234),
     RGB(0, 0, 0),
     RGB(165, 162, 148),
     RGB(123, 158, 189),
     RGB(191, 184, 191),
     RGB(33, 161, 33)},
    // 2: olive green
    {RGB(55, 98, 6),
     {RGB(255, 255, 255), RGB(222, 226, 200)},
     {RGB(255, 240, 207), RGB(229, 151, 0)},
     {RGB(201, 207, 177), RGB(241, 242, 231)},
     {RGB(222, 234, 187), RGB(143, 172, 66)},
     {RGB(252, 252, 248), RGB(236, 236, 220)},
     RGB(245, 244, 234),
     RGB(0, 0, 0),
     RGB(165, 162, 148),
     RGB(164, 185, 127),
     RGB(208, 208, 191),
     RGB(82, 120, 28)},
    // 3: silver
    {RGB(21, 21, 37),
     {RGB(255, 255, 255), RGB(214, 208, 197)},
     {RGB(255, 240, 207), RGB(229, 151, 0)},
     {RGB(198, 197, 215), RGB(239, 239, 244)},
     {RGB(236, 236, 243), RGB(141, 141, 172)},
     {RGB(253, 253, 253), RGB(229, 228, 234)},
     RGB(245, 244, 240),
     RGB(0, 0, 0),
     RGB(161, 161, 146),
     RGB(165, 172, 178),
     RGB(192, 192, 198),
     RGB(64, 64, 96)},
}};

}  // namespace

const SchemeColours* scheme_colours(SkinScheme scheme) {
  // The schemes' rows follow their numbers, from 1.
  const int number = static_cast<int>(scheme);
  if (number < 1 || number > static_cast<int>(kSchemes.size())) return nullptr;
  return &kSchemes[static_cast<std::size_t>(number - 1)];
}

COLORREF darkened_button_face() {
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  auto less = [](int channel) { return static_cast<BYTE>(std::max(channel - 32, 0)); };
  return RGB(less(GetRValue(face)), less(GetGValue(face)), less(GetBValue(face)));
}

}  // namespace tandrel::skin
