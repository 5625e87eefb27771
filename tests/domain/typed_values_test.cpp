#include "domain/typed_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "domain/messages.h"
#include "domain/pulley_answers.h"
#include "tests/support/english.h"

namespace tandrel {
namespace {

// A typed value refused as a bad value at `concerns`, in both languages' words.
template <typename Value>
void expect_refused(const Answer<Value>& answer, Input concerns, const char* english_text,
                    const char* chinese_text) {
  ASSERT_FALSE(answer);
  EXPECT_EQ(answer.refusal().concerns, concerns);
  EXPECT_EQ(answer.refusal().refused, Refused::beyond_limit);
  EXPECT_EQ(english(answer.refusal()), english_text);
  EXPECT_EQ(render(answer.refusal(), Language::chinese), chinese_text);
}

struct CountCase {
  const char* typed;
  int value;            // 0: refused
  const char* english;  // the refusal's English, or ""
  const char* chinese;  // the refusal's Chinese, or ""
};

TEST(ReadToothCount, TakesWhatTheWindowReadsAsAWholeCount) {
  const CountCase cases[] = {
      {"21", 21, "", ""},
      {"\uFF12\uFF11", 21, "", ""},  // full-width digits, as a Chinese input method types them
      {" 21.0 ", 21, "", ""},
      {"20.5", 0,
       "tooth count '20.5' is not a whole number: give a whole number of teeth, such as 21",
       "齿数 '20.5' 不是整数：请给出整数齿数，如 21"},
      {"0", 0, "tooth count '0' is below 1: give a whole number of teeth, such as 21",
       "齿数 '0' 小于 1：请给出整数齿数，如 21"},
      {"21x", 0, "tooth count '21x' is not a number: give a whole number of teeth, such as 21",
       "齿数 '21x' 不是数字：请给出整数齿数，如 21"},
      {"\xFF", 0, "tooth count '\\xff' is not a number: give a whole number of teeth, such as 21",
       "齿数 '\\xff' 不是数字：请给出整数齿数，如 21"},
      {"9999999999", 0,
       "tooth count '9999999999' is too large: give a whole number of teeth, such as 21",
       "齿数 '9999999999' 过大：请给出整数齿数，如 21"},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto count = read_tooth_count(c.typed, Input::belt);
    if (c.value > 0) {
      ASSERT_TRUE(count) << english(count.refusal());
      EXPECT_EQ(count->value, c.value);
      continue;
    }
    expect_refused(count, Input::belt, c.english, c.chinese);
  }
}

TEST(ReadDriveCount, TakesAWholeNumberOfDrivesUpToTheSearchsMost) {
  const CountCase cases[] = {
      {"12", 12, "", ""},
      {"\uFF11\uFF10\uFF10\uFF10", 1000, "", ""},
      {" 1.0 ", 1, "", ""},
      {"0", 0, "--count '0' is not a whole number from 1 to 1000: give how many drives",
       "--count '0' 不是 1 至 1000 的整数：请给出要列出多少个传动"},
      {"1001", 0, "--count '1001' is not a whole number from 1 to 1000: give how many drives",
       "--count '1001' 不是 1 至 1000 的整数：请给出要列出多少个传动"},
      {"2.5", 0, "--count '2.5' is not a whole number from 1 to 1000: give how many drives",
       "--count '2.5' 不是 1 至 1000 的整数：请给出要列出多少个传动"},
      {"a\x01", 0, "--count 'a\\x01' is not a whole number from 1 to 1000: give how many drives",
       "--count 'a\\x01' 不是 1 至 1000 的整数：请给出要列出多少个传动"},
      {"1e999", 0, "--count '1e999' is not a whole number from 1 to 1000: give how many drives",
       "--count '1e999' 不是 1 至 1000 的整数：请给出要列出多少个传动"},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const auto count = read_drive_count(c.typed, "--count");
    if (c.value > 0) {
      ASSERT_TRUE(count) << english(count.refusal());
      EXPECT_EQ(*count, static_cast<std::size_t>(c.value));
      continue;
    }
    expect_refused(count, Input::count, c.english, c.chinese);
  }
}

TEST(ReadToothCount, KeepsTheTextTheWindowWouldHold) {
  EXPECT_EQ(read_tooth_count("\uFF12\uFF11")->text, "\xA3\xB2\xA3\xB1");  // code page 936
}

TEST(ReadLength, ReadsLengthsAndSignedLengths) {
  EXPECT_EQ(*read_length("0.15", "--kerf", Input::kerf), 0.15);
  EXPECT_EQ(*read_length("\uFF10\uFF0E\uFF11\uFF15", "--kerf", Input::kerf), 0.15);
  EXPECT_FALSE(std::signbit(*read_length("-0", "--kerf", Input::kerf)));
  EXPECT_EQ(*read_signed_length("-0.1", "--fit", Input::fit), -0.1);
  const struct {
    const char* typed;
    const char* english;
    const char* chinese;
  } refused[] = {
      {"-1", "--kerf '-1' is negative: give zero or more millimetres",
       "--kerf '-1' 为负数：请给出零或更大的毫米数"},
      {"abc", "--kerf 'abc' is not a number: give millimetres, such as 0.15",
       "--kerf 'abc' 不是数字：请给出毫米数，如 0.15"},
      {"1e999", "--kerf '1e999' is too large: give millimetres, such as 0.15",
       "--kerf '1e999' 过大：请给出毫米数，如 0.15"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.typed);
    expect_refused(read_length(c.typed, "--kerf", Input::kerf), Input::kerf, c.english, c.chinese);
  }
  EXPECT_EQ(english(read_signed_length("--0.1", "--fit", Input::fit).refusal()),
            "--fit '-0.1' is negative: give zero or more millimetres");
}

TEST(ReadPositive, WordsTheUnitInTheMessagesLanguage) {
  EXPECT_EQ(*read_positive("0.75", "--power", "kW", Input::power), 0.75);
  const struct {
    const char* typed;
    const char* unit;
    const char* english;
    const char* chinese;
  } refused[] = {
      {"0", "kW", "--power '0' is not above zero: give kW, such as 0.75",
       "--power '0' 不大于零：请给出以 kW 计的数，如 0.75"},
      {"x", "millimetres", "--power 'x' is not a number: give millimetres, such as 0.75",
       "--power 'x' 不是数字：请给出毫米数，如 0.75"},
      {"1e999", "", "--power '1e999' is too large: give a number, such as 0.75",
       "--power '1e999' 过大：请给出一个数，如 0.75"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.typed);
    expect_refused(read_positive(c.typed, "--power", c.unit, Input::power), Input::power, c.english,
                   c.chinese);
  }
}

TEST(ReadLimited, HoldsALoadsValueToItsLimits) {
  EXPECT_EQ(*read_limited("1400", "--rpm", Input::speed), 1400);
  const auto fast = read_limited("1e308", "--rpm", Input::speed);
  ASSERT_FALSE(fast);
  EXPECT_EQ(fast.refusal().concerns, Input::speed);
  EXPECT_EQ(english(fast.refusal()),
            "--rpm '1e308' is above 100000 rpm, faster than any toothed belt runs: give 100000 or "
            "less");
  // Too large to hold is above the limit as well, not merely too large.
  EXPECT_EQ(english(read_limited("1e999", "--rpm", Input::speed).refusal())
                .rfind("--rpm '1e999' is above 100000 rpm", 0),
            0u);
  // Each value's own unit and example where the text is no number.
  EXPECT_EQ(english(read_limited("x", "--torque", Input::torque).refusal()),
            "--torque 'x' is not a number: give N·m, such as 5");
}

TEST(ReadHubSize, ReadsDiameterAndLengthOfferingTheProfilesHub) {
  const Profile& t5 = *find_profile("T5");
  const auto hub = read_hub_size("14:10", "--hub", t5);
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->diameter, 14);
  EXPECT_EQ(hub->length, 10);
  const struct {
    const char* typed;
    const char* english;
    const char* chinese;
  } refused[] = {
      {"13", "--hub '13' is not a diameter and a length: give DIAMETER:LENGTH in mm, such as 13:10",
       "--hub '13' 不是直径与长度：请按 直径:长度 给出毫米数，如 13:10"},
      {"a:3", "--hub DIAMETER 'a' is not a number: give millimetres, such as 13",
       "--hub DIAMETER 'a' 不是数字：请给出毫米数，如 13"},
      {"13:-1", "--hub LENGTH '-1' is negative: give zero or more millimetres",
       "--hub LENGTH '-1' 为负数：请给出零或更大的毫米数"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.typed);
    expect_refused(read_hub_size(c.typed, "--hub", t5), Input::hub, c.english, c.chinese);
  }
}

TEST(TypedWindowTexts, AreTheWindowsTextsForAUtf8Count) {
  const Profile& t5 = *find_profile("T5");
  const auto full_width = typed_window_texts(t5, "\uFF12\uFF11");
  ASSERT_TRUE(full_width);
  EXPECT_EQ(full_width->texts, window_texts(t5, 21)->texts);
  // The window computes what it reads from any text; only an empty one has its information box.
  EXPECT_TRUE(typed_window_texts(t5, "abc"));
  EXPECT_EQ(english(typed_window_texts(t5, "").refusal()), "\u8BF7\u8F93\u5165\u9F7F\u6570");
  // A character code page 936 cannot hold is no count.
  const auto no_cp936 = typed_window_texts(t5, "2\U0001F600");
  ASSERT_FALSE(no_cp936);
  EXPECT_EQ(no_cp936.refusal().concerns, Input::teeth);
  EXPECT_EQ(render(no_cp936.refusal(), Language::chinese),
            "齿数 '2\U0001F600' 不是数字：请给出整数齿数，如 21");
}

TEST(UnknownProfile, ListsTheProfiles) {
  EXPECT_EQ(english(unknown_profile_message("T6")),
            "unknown profile 'T6': use T2.5, T5, T10 or T20");
}

}  // namespace
}  // namespace tandrel
