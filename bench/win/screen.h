// A copy of a screen area, to compare with a later one.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace tandrel::bench {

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
