// Reading what is on the screen: one pixel, or a copy of an area to compare with later.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace tandrel::bench {

COLORREF screen_pixel(POINT screen);

// The pixels of a screen area at one moment, row by row.
class ScreenArea {
 public:
  explicit ScreenArea(const RECT& area);

  // False when the copy could not be taken.
  bool ok() const { return !pixels_.empty(); }
  // Whether the part `inner` (screen coordinates, inside the area) differs from `other`, a
  // copy of the same area.
  bool differs(const ScreenArea& other, const RECT& inner) const;

 private:
  RECT area_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace tandrel::bench
