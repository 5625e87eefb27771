// Fuzzes calculate_pulley on arbitrary tooth-count and profile texts. The first byte picks the
// profile: 0 to 3 (of its low three bits) one of the four names with all further bytes as the
// tooth count, 4 to 7 the bytes after the first NUL as the profile text and those before it as
// the tooth count. A run writes either nothing or all five results, in order, and those are the
// texts that the conversions give along the steps of the calculation.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/control_texts.h"
#include "calc/convert.h"
#include "calc/pulley.h"
#include "fuzz/fuzz_check.h"

namespace {

using tandrel::fuzz::quoted;
namespace control = tandrel::control;

struct Row {
  std::string_view name;
  double pitch, outside_reduction;
  double root_up_to_20, width_up_to_20, depth_up_to_20;
  double root_over_20, width_over_20, depth_over_20;
  bool integer_depth_over_20;
};

constexpr std::array<Row, 4> rows = {{
    {"T2.5", 2.5, 0.6, 1.5, 1.75, 0.75, 2, 1.83, 1, true},
    {"T5", 5, 1, 2.5, 2.96, 1.25, 3.9, 3.32, 1.95, false},
    {"T10", 10, 2, 5.2, 6.02, 2.6, 6.8, 6.57, 3.4, false},
    {"T20", 20, 3, 10.4, 11.65, 5.2, 12, 12.6, 6, true},
}};

constexpr std::array<std::string_view, 5> result_controls = {
    control::pitch_diameter, control::outside_diameter, control::root_diameter,
    control::groove_bottom_width, control::full_tooth_depth};

struct Write {
  std::string control;
  std::string text;
};

// Keeps the texts in a ControlTexts and records the order of the writes and what is read.
class RecordingWindow final : public tandrel::WindowOperations {
 public:
  std::string read_text(std::string_view control_name) override {
    FUZZ_CHECK(known(control_name), "read of an unknown control %s", quoted(control_name).c_str());
    return texts.read_text(control_name);
  }
  void write_text(std::string_view control_name, std::string_view text) override {
    writes.push_back({std::string(control_name), std::string(text)});
    texts.write_text(control_name, text);
  }
  void show_info_box(std::string_view text, std::string_view title) override {
    texts.show_info_box(text, title);
  }

  tandrel::ControlTexts texts;
  std::vector<Write> writes;

 private:
  static bool known(std::string_view name) {
    if (name == control::tooth_count || name == control::profile) return true;
    for (const std::string_view result : result_controls) {
      if (name == result) return true;
    }
    return false;
  }
};

std::string_view up_to_nul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// The five texts of a run, step by step, from the conversions alone.
std::array<std::string, 5> expected_results(const Row& row, std::string_view tooth_count) {
  using namespace tandrel;
  std::array<std::string, 5> texts;
  texts[0] = real_to_text(round_to_places(text_to_real(tooth_count) * row.pitch / 3.141592654, 3));
  texts[1] = real_to_text(text_to_real(texts[0]) - row.outside_reduction);
  const bool over_20 = text_to_real(tooth_count) - 20 > 0.0000001;
  texts[2] =
      real_to_text(text_to_real(texts[1]) - (over_20 ? row.root_over_20 : row.root_up_to_20));
  texts[3] = real_to_text(over_20 ? row.width_over_20 : row.width_up_to_20);
  texts[4] = over_20 && row.integer_depth_over_20
                 ? int_to_text(static_cast<std::int32_t>(row.depth_over_20))
                 : real_to_text(over_20 ? row.depth_over_20 : row.depth_up_to_20);
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const unsigned choice = data[0] & 7u;
  std::string_view tooth_count = rest;
  std::string_view profile = rows[choice & 3].name;
  if (choice >= 4) {
    const std::size_t nul = rest.find('\0');
    tooth_count = rest.substr(0, nul);
    profile = nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);
  }

  RecordingWindow window;
  window.texts.write_text(control::tooth_count, tooth_count);
  window.texts.write_text(control::profile, profile);
  for (const std::string_view result : result_controls) {
    window.texts.write_text(result, "previous");
  }
  tandrel::calculate_pulley(window);

  const std::string_view count_text = up_to_nul(tooth_count);
  const auto& boxes = window.texts.info_boxes();
  if (count_text.empty()) {
    FUZZ_CHECK(boxes.size() == 1 && boxes[0].text == "\xC7\xEB\xCA\xE4\xC8\xEB\xB3\xDD\xCA\xFD" &&
                   boxes[0].title == "\xCC\xE1\xCA\xBE" && window.writes.empty(),
               "empty tooth count %s: %zu boxes, %zu writes", quoted(tooth_count).c_str(),
               boxes.size(), window.writes.size());
    return 0;
  }
  FUZZ_CHECK(boxes.empty(), "tooth count %s showed %zu boxes", quoted(tooth_count).c_str(),
             boxes.size());

  const Row* row = nullptr;
  for (const Row& candidate : rows) {
    if (up_to_nul(profile) == candidate.name) row = &candidate;
  }
  if (row == nullptr) {
    FUZZ_CHECK(window.writes.empty(), "profile %s matched no name but %zu fields were written",
               quoted(profile).c_str(), window.writes.size());
    return 0;
  }
  FUZZ_CHECK(window.writes.size() == result_controls.size(),
             "tooth count %s, profile %s: %zu writes instead of 5", quoted(tooth_count).c_str(),
             quoted(profile).c_str(), window.writes.size());
  const std::array<std::string, 5> expected = expected_results(*row, count_text);
  for (std::size_t i = 0; i < result_controls.size(); ++i) {
    const Write& write = window.writes[i];
    FUZZ_CHECK(write.control == result_controls[i] && write.text == expected[i],
               "tooth count %s, profile %s: write %zu went to %s as %s, expected %s",
               quoted(tooth_count).c_str(), quoted(profile).c_str(), i + 1,
               quoted(write.control).c_str(), quoted(write.text).c_str(),
               quoted(expected[i]).c_str());
  }
  return 0;
}
