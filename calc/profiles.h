// The belt profiles and the constants of each: one row per profile, fixed in the program.
#pragma once

#include <array>
#include <string_view>

namespace tandrel {

// A profile's groove constants for one side of the 20-tooth threshold: up to 20 teeth, or more.
struct GrooveRow {
  double root_reduction;       // r: subtracted from the outside diameter
  double groove_bottom_width;  // br
  double full_tooth_depth;     // hg
  bool depth_is_integer;       // hg is written as an integer text ("1", "6")
};

struct Profile {
  std::string_view name;     // matched byte for byte against the profile box
  double pitch;              // p
  double outside_reduction;  // a: subtracted from the pitch diameter
  GrooveRow up_to_20;
  GrooveRow over_20;
};

extern const std::array<Profile, 4> profile_table;

// The row whose name equals `name` byte for byte (case and blanks count), or nullptr.
const Profile* find_profile(std::string_view name);

}  // namespace tandrel
