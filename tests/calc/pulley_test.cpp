#include "calc/pulley.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "calc/control_texts.h"

namespace tandrel {
namespace {

// CP936 bytes of "请输入齿数" and "提示".
const std::string empty_count_message = "\xC7\xEB\xCA\xE4\xC8\xEB\xB3\xDD\xCA\xFD";
const std::string empty_count_title = "\xCC\xE1\xCA\xBE";

const std::array<std::string_view, 5> result_fields = {
    control::pitch_diameter, control::outside_diameter, control::root_diameter,
    control::groove_bottom_width, control::full_tooth_depth};

// Fills every result field with a text no run produces, to show what a run leaves alone.
void fill_results_with_stale_texts(ControlTexts& window) {
  for (std::string_view field : result_fields) window.write_text(field, "888.888");
}

std::array<std::string, 5> results(ControlTexts& window) {
  std::array<std::string, 5> texts;
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = window.read_text(result_fields[i]);
  return texts;
}

// A window that logs every operation in order and can display another text than the one
// written, to show that later steps read the fields back.
class RecordingWindow final : public WindowOperations {
 public:
  ControlTexts texts;
  std::vector<std::string> log;
  std::map<std::string, std::string, std::less<>> displayed_instead;

  std::string read_text(std::string_view control_name) override {
    log.push_back("read " + std::string(control_name));
    return texts.read_text(control_name);
  }
  void write_text(std::string_view control_name, std::string_view text) override {
    log.push_back("write " + std::string(control_name) + " " + std::string(text));
    const auto shown = displayed_instead.find(control_name);
    texts.write_text(control_name, shown == displayed_instead.end() ? text : shown->second);
  }
  void show_info_box(std::string_view text, std::string_view title) override {
    log.push_back("box " + std::string(text) + " " + std::string(title));
    texts.show_info_box(text, title);
  }
};

struct PulleyCase {
  std::string teeth;  // CP936
  std::string profile;
  std::array<std::string, 5> expected;  // dj, da, df, br, hg
};

TEST(CalculatePulley, WritesTheFiveResultTexts) {
  const PulleyCase cases[] = {
      // The worked examples.
      {"10", "T2.5", {"7.958", "7.358", "5.858", "1.75", "0.75"}},
      {"30", "T2.5", {"23.873", "23.273", "21.273", "1.83", "1"}},
      {"20", "T5", {"31.831", "30.831", "28.331", "2.96", "1.25"}},
      {"21", "T5", {"33.423", "32.423", "28.523", "3.32", "1.95"}},
      {"18", "T10", {"57.296", "55.296", "50.096", "6.02", "2.6"}},
      {"40", "T10", {"127.324", "125.324", "118.524", "6.57", "3.4"}},
      {"15", "T20", {"95.493", "92.493", "82.093", "11.65", "5.2"}},
      {"25", "T20", {"159.155", "156.155", "144.155", "12.6", "6"}},
      {"0", "T5", {"0", "-1", "-3.5", "2.96", "1.25"}},
      {"1-2", "T5", {"1.592", "0.592", "-1.908", "2.96", "1.25"}},
      // The threshold: exactly 20 and anything within the tolerance count as up to 20.
      {"20", "T20", {"127.324", "124.324", "113.924", "11.65", "5.2"}},
      {"20.00000005", "T5", {"31.831", "30.831", "28.331", "2.96", "1.25"}},
      {"20.0000002", "T5", {"31.831", "30.831", "26.931", "3.32", "1.95"}},
      // z - 20 in doubles is 1.0000000117e-7 here: above the tolerance, unlike z > 20 + 1e-7.
      {"20.0000001", "T5", {"31.831", "30.831", "26.931", "3.32", "1.95"}},
      // The integer depths of the other two profiles above 20 teeth.
      {"21", "T2.5", {"16.711", "16.111", "14.111", "1.83", "1"}},
      {"21", "T20", {"133.69", "130.69", "118.69", "12.6", "6"}},
      // Any count is computed: negative, fractional, huge.
      {"-5", "T5", {"-7.958", "-8.958", "-11.458", "2.96", "1.25"}},
      {"2.5", "T10", {"7.958", "5.958", "0.758", "6.02", "2.6"}},
      {"1e20",
       "T5",
       {"1.591549430711e+020", "1.591549430711e+020", "1.591549430711e+020", "3.32", "1.95"}},
      // Blanks only pass the empty check and read as 0; so does an ideographic space (A1 A1).
      {"   ", "T5", {"0", "-1", "-3.5", "2.96", "1.25"}},
      {"\xA1\xA1", "T5", {"0", "-1", "-3.5", "2.96", "1.25"}},
      // Full-width digits "２１" are read as 21.
      {"\xA3\xB2\xA3\xB1", "T5", {"33.423", "32.423", "28.523", "3.32", "1.95"}},
      // Not a number: read as 0 without a message.
      {"abc", "T10", {"0", "-2", "-7.2", "6.02", "2.6"}},
  };
  for (const PulleyCase& c : cases) {
    SCOPED_TRACE(c.teeth + " " + c.profile);
    ControlTexts window;
    window.write_text(control::tooth_count, c.teeth);
    window.write_text(control::profile, c.profile);
    // The previous run's texts must not leak into this one: both are written before read back.
    fill_results_with_stale_texts(window);
    calculate_pulley(window);
    EXPECT_EQ(results(window), c.expected);
    EXPECT_TRUE(window.info_boxes().empty());
    EXPECT_EQ(window.read_text(control::tooth_count), c.teeth);
    EXPECT_EQ(window.read_text(control::profile), c.profile);
  }
}

TEST(CalculatePulley, EmptyToothCountShowsOnlyTheInfoBox) {
  struct {
    const char* why;
    bool set;
    std::string teeth;
  } const cases[] = {
      {"never given a text", false, ""},
      {"empty text", true, ""},
      {"a text ends at its first NUL", true,
       std::string("\0"
                   "21",
                   3)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RecordingWindow window;
    if (c.set) window.texts.write_text(control::tooth_count, c.teeth);
    window.texts.write_text(control::profile, "T5");
    fill_results_with_stale_texts(window.texts);
    calculate_pulley(window);
    const std::vector<std::string> expected = {
        "read " + std::string(control::tooth_count),
        "box " + empty_count_message + " " + empty_count_title};
    EXPECT_EQ(window.log, expected);
    ASSERT_EQ(window.texts.info_boxes().size(), 1u);
    EXPECT_EQ(window.texts.info_boxes()[0].text, empty_count_message);
    EXPECT_EQ(window.texts.info_boxes()[0].title, empty_count_title);
    EXPECT_EQ(results(window.texts),
              (std::array<std::string, 5>{"888.888", "888.888", "888.888", "888.888", "888.888"}));
  }
}

TEST(CalculatePulley, ProfileMustMatchByteForByte) {
  const std::string profiles[] = {
      "t5",
      "T5 ",
      " T5",
      "",
      "T2.50",
      "T",
      "T5\t",
      "T25",
      "\xA3\xD4\xA3\xB5",  // full-width "Ｔ５": not folded
  };
  for (const std::string& profile : profiles) {
    SCOPED_TRACE(profile);
    RecordingWindow window;
    window.texts.write_text(control::tooth_count, "21");
    window.texts.write_text(control::profile, profile);
    fill_results_with_stale_texts(window.texts);
    calculate_pulley(window);
    for (const std::string& entry : window.log) EXPECT_EQ(entry.rfind("read ", 0), 0u) << entry;
    EXPECT_TRUE(window.texts.info_boxes().empty());
    EXPECT_EQ(results(window.texts),
              (std::array<std::string, 5>{"888.888", "888.888", "888.888", "888.888", "888.888"}));
  }
}

TEST(CalculatePulley, ProfileBoxNeverGivenATextMatchesNothing) {
  RecordingWindow window;
  window.texts.write_text(control::tooth_count, "21");
  calculate_pulley(window);
  for (std::string_view field : result_fields) EXPECT_FALSE(window.texts.has_text(field));
  EXPECT_TRUE(window.texts.info_boxes().empty());
}

// The whole conversation with the window: four profile tests each reading the box anew, each
// result written before the next read, and the written fields read back.
TEST(CalculatePulley, ReadsAndWritesInOrder) {
  RecordingWindow window;
  window.texts.write_text(control::tooth_count, "21");
  window.texts.write_text(control::profile, "T5");
  calculate_pulley(window);
  auto read = [](std::string_view name) { return "read " + std::string(name); };
  auto write = [](std::string_view name, const char* text) {
    return "write " + std::string(name) + " " + text;
  };
  const std::vector<std::string> expected = {
      read(control::tooth_count),
      read(control::profile),  // T2.5
      read(control::profile),  // T5
      read(control::tooth_count),
      write(control::pitch_diameter, "33.423"),
      read(control::pitch_diameter),
      write(control::outside_diameter, "32.423"),
      read(control::tooth_count),
      read(control::outside_diameter),
      write(control::root_diameter, "28.523"),
      write(control::groove_bottom_width, "3.32"),
      write(control::full_tooth_depth, "1.95"),
      read(control::profile),  // T10
      read(control::profile),  // T20
  };
  EXPECT_EQ(window.log, expected);
}

TEST(CalculatePulley, LaterStepsUseTheDisplayedTexts) {
  struct {
    const char* why;
    std::string_view field;
    const char* shown;
    std::array<std::string, 3> expected;  // dj, da, df as displayed
  } const cases[] = {
      {"outside diameter from the pitch diameter shown",
       control::pitch_diameter,
       "100",
       {"100", "99", "95.1"}},
      {"root diameter from the outside diameter shown",
       control::outside_diameter,
       "50",
       {"33.423", "50", "46.1"}},
      {"a shown text is read like any other",
       control::pitch_diameter,
       "\xA3\xB1\xA3\xB0",
       {"\xA3\xB1\xA3\xB0", "9", "5.1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RecordingWindow window;
    window.displayed_instead.emplace(c.field, c.shown);
    window.texts.write_text(control::tooth_count, "21");
    window.texts.write_text(control::profile, "T5");
    calculate_pulley(window);
    EXPECT_EQ(window.texts.read_text(control::pitch_diameter), c.expected[0]);
    EXPECT_EQ(window.texts.read_text(control::outside_diameter), c.expected[1]);
    EXPECT_EQ(window.texts.read_text(control::root_diameter), c.expected[2]);
  }
}

}  // namespace
}  // namespace tandrel
