#include "drawing/groove_corners.h"

#include <array>

namespace tandrel::drawing {
namespace {

constexpr std::array<GrooveCorners, 4> table = {{
    {"T2.5", 0.2, 0.3, 10},
    {"T5", 0.4, 0.6, 10},
    {"T10", 0.6, 0.8, 12},
    {"T20", 0.8, 1.2, 15},
}};

}  // namespace

const GrooveCorners* find_groove_corners(std::string_view profile) {
  for (const GrooveCorners& row : table) {
    if (row.profile == profile) return &row;
  }
  return nullptr;
}

}  // namespace tandrel::drawing
