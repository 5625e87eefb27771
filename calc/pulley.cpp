#include "calc/pulley.h"

#include <cstddef>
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

// The text of real_to_text, written from a buffer of its own.
void write_real_text(WindowOperations& window, std::string_view control_name, double x) {
  char text[max_real_text];
  const char* const end = write_real(x, text);
  window.write_text(control_name, std::string_view(text, static_cast<std::size_t>(end - text)));
}

// Each result is written before the next is computed, and later steps read the written text
// back, so the displayed values are exactly what the next step works with.
void calculate_profile(WindowOperations& window, const Profile& profile) {
  double z = read_real(window, control::tooth_count);
  const double dj = round_to_places(z * profile.pitch / pi, 3);
  write_real_text(window, control::pitch_diameter, dj);

  const double da = read_real(window, control::pitch_diameter) - profile.outside_reduction;
  write_real_text(window, control::outside_diameter, da);

  z = read_real(window, control::tooth_count);
  const GrooveRow& groove =
      z - tooth_threshold > threshold_tolerance ? profile.over_20 : profile.up_to_20;

  const double df = read_real(window, control::outside_diameter) - groove.root_reduction;
  write_real_text(window, control::root_diameter, df);

  write_real_text(window, control::groove_bottom_width, groove.groove_bottom_width);
  if (groove.depth_is_integer) {
    window.write_text(control::full_tooth_depth,
                      int_to_text(static_cast<std::int32_t>(groove.full_tooth_depth)));
  } else {
    write_real_text(window, control::full_tooth_depth, groove.full_tooth_depth);
  }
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
