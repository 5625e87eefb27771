#include "calc/pulley.h"

#include <cstdint>

#include "calc/convert.h"
#include "calc/profiles.h"

namespace tandrel {
namespace {

// Ten significant digits, not a full-precision pi: the displayed diameters depend on it.
constexpr double pi = 3.141592654;
constexpr double tooth_threshold = 20;
constexpr double threshold_tolerance = 0.0000001;

// CP936 bytes of "请输入齿数" and "提示".
constexpr std::string_view empty_count_message = "\xC7\xEB\xCA\xE4\xC8\xEB\xB3\xDD\xCA\xFD";
constexpr std::string_view empty_count_title = "\xCC\xE1\xCA\xBE";

// A window text ends at its first NUL byte.
std::string_view as_text(const std::string& text) {
  return std::string_view(text.c_str());
}

double read_real(WindowOperations& window, std::string_view control_name) {
  return text_to_real(as_text(window.read_text(control_name)));
}

// Each result is written before the next is computed, and later steps read the written text
// back, so the displayed values are exactly what the next step works with.
void calculate_profile(WindowOperations& window, const Profile& profile) {
  double z = read_real(window, control::tooth_count);
  const double dj = round_to_places(z * profile.pitch / pi, 3);
  window.write_text(control::pitch_diameter, real_to_text(dj));

  const double da = read_real(window, control::pitch_diameter) - profile.outside_reduction;
  window.write_text(control::outside_diameter, real_to_text(da));

  z = read_real(window, control::tooth_count);
  const GrooveRow& groove =
      z - tooth_threshold > threshold_tolerance ? profile.over_20 : profile.up_to_20;

  const double df = read_real(window, control::outside_diameter) - groove.root_reduction;
  window.write_text(control::root_diameter, real_to_text(df));

  window.write_text(control::groove_bottom_width, real_to_text(groove.groove_bottom_width));
  window.write_text(control::full_tooth_depth,
                    groove.depth_is_integer
                        ? int_to_text(static_cast<std::int32_t>(groove.full_tooth_depth))
                        : real_to_text(groove.full_tooth_depth));
}

}  // namespace

void calculate_pulley(WindowOperations& window) {
  if (as_text(window.read_text(control::tooth_count)).empty()) {
    window.show_info_box(empty_count_message, empty_count_title);
    return;
  }
  // Four independent tests, each reading the profile box anew, not a chain of alternatives.
  for (const Profile& profile : profile_table) {
    if (as_text(window.read_text(control::profile)) == profile.name) {
      calculate_profile(window, profile);
    }
  }
}

}  // namespace tandrel
