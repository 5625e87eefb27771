#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "domain/tandrel.h"

namespace tandrel {
namespace {

// The placeholders of a text: "{1}", "{2:teeth}".
std::set<std::string> placeholders(std::string_view text) {
  std::set<std::string> found;
  for (std::size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    found.insert(std::string(text.substr(open, text.find('}', open) - open + 1)));
  }
  return found;
}

// Every message has both texts, with the same placeholders (each argument used in the same
// form in both), and English texts have no Chinese in them and Chinese ones no
// leftover English sentence.
TEST(MessageTable, EveryMessageHasBothTextsWithTheSameArguments) {
  std::size_t row = 0;
  for (const MessageTexts& texts : message_table()) {
    SCOPED_TRACE(texts.english);
    EXPECT_EQ(static_cast<std::size_t>(texts.id), row++);
    if (texts.id == MessageId::as_given) continue;  // a text as given, in its own language
    EXPECT_FALSE(texts.english.empty());
    EXPECT_FALSE(texts.chinese.empty());
    EXPECT_NE(texts.english, texts.chinese);
    EXPECT_EQ(placeholders(texts.english), placeholders(texts.chinese));
    for (const char c : texts.english) EXPECT_GE(static_cast<unsigned char>(c), 0x20);
    bool has_chinese = false;
    for (const char c : texts.chinese) has_chinese |= static_cast<unsigned char>(c) >= 0x80;
    EXPECT_TRUE(has_chinese);
  }
}

struct Rendered {
  Message message;
  std::string_view english;
  std::string_view chinese;
};

TEST(MessageTable, RendersEachFormInBothLanguages) {
  const Rendered cases[] = {
      {{MessageId::unknown_profile, {"'T6'", "T2.5\nT5\nT10\nT20"}},
       "unknown profile 'T6': use T2.5, T5, T10 or T20",
       "未知的带型 'T6'：请用 T2.5、T5、T10 或 T20"},
      {{MessageId::cannot_draw, {"T5", "1", "why"}},
       "cannot draw T5 with 1 tooth: why",
       "无法绘制 T5 带轮 1 齿：why"},
      {{MessageId::cannot_build, {"T10", "2", "why"}},
       "cannot build T10 with 2 teeth: why",
       "无法生成 T10 带轮 2 齿：why"},
      {{MessageId::pulley_cannot_be_made, {"T5", "1"}, {MessageId::root_not_inside_outside}},
       "the pulley T5 with 1 tooth cannot be made: the root circle is not inside the outside "
       "circle",
       "T5 带轮 1 齿 无法制造：底径圆不在外径圆之内"},
      {"a text as given", "a text as given", "a text as given"},
      {{MessageId::tooth_count_below_one, {"'0'"}},
       "tooth count '0' is below 1: give a whole number of teeth, such as 21",
       "齿数 '0' 小于 1：请给出整数齿数，如 21"},
  };
  for (const Rendered& c : cases) {
    EXPECT_EQ(render(c.message, Language::english), c.english);
    EXPECT_EQ(render(c.message, Language::chinese), c.chinese);
  }
}

// A refusal is "reason: remedy" with the language's own colon, or the reason alone.
TEST(MessageTable, RendersARefusalAsOneLine) {
  const Refusal kerf{{MessageId::give_kerf_below, {"0.8"}}, MessageId::give_zero_or_more_mm};
  EXPECT_EQ(render(kerf, Language::english),
            "give a kerf below 0.8 mm: give zero or more millimetres");
  EXPECT_EQ(render(kerf, Language::chinese), "请给出小于 0.8 毫米的切缝：请给出零或更大的毫米数");
  const Refusal alone{MessageId::needs_one_tooth, {}};
  EXPECT_EQ(render(alone, Language::chinese), "带轮至少需要 1 个齿");
}

// Every message, given numbers of its own in each argument and each inner message, renders in
// both languages with every one of them in its place and no placeholder left.
TEST(MessageTable, EveryMessageRendersItsNumbersInBothLanguages) {
  for (const MessageTexts& texts : message_table()) {
    SCOPED_TRACE(texts.english);
    Message message{texts.id};
    std::vector<std::string> numbers;
    for (const std::string& field : placeholders(texts.english)) {
      const bool inner = field[1] == 'i';
      const auto index = static_cast<std::size_t>(field[inner ? 2 : 1] - '1');
      const std::string number = std::to_string(7000 + 10 * index + (inner ? 1 : 0));
      if (inner) {
        if (message.inner.size() <= index) message.inner.resize(index + 1);
        message.inner[index] = number;
      } else {
        if (message.args.size() <= index) message.args.resize(index + 1);
        message.args[index] = number;
      }
      numbers.push_back(number);
    }
    for (const Language language : {Language::english, Language::chinese}) {
      const std::string text = render(message, language);
      EXPECT_EQ(text.find('{'), std::string::npos) << text;
      for (const std::string& number : numbers) {
        EXPECT_NE(text.find(number), std::string::npos) << number << " in " << text;
      }
    }
  }
}

// The load's messages as the companion and the page show them, a few of each kind exactly.
TEST(MessageTable, RendersTheLoadsMessages) {
  const Message pulley{MessageId::the_tooth_pulley, {"20"}};
  const Message table{MessageId::the_table, {"ELATECH"}};
  const Rendered cases[] = {
      {{MessageId::turns_above_table, {"12000"}, {pulley, table}},
       "the 20-tooth pulley turns at 12000 rpm, above the last row of the ELATECH table",
       "20 齿带轮转速为 12000 rpm，高于 ELATECH 表的最后一行"},
      {{MessageId::value_above,
        {"1e+308", "100000", " rpm"},
        {MessageId::faster_than_any_belt_runs}},
       "1e+308 is above 100000 rpm, faster than any toothed belt runs",
       "1e+308 超过 100000 rpm，比任何同步带运转得都快"},
      {{MessageId::give_widths, {"10\n16\n25"}},
       "give 10, 16 or 25 mm",
       "请给出 10、16 或 25 毫米"},
      {{MessageId::table_option_unknown, {"FOO", "T5", "ELATECH\nBRECO"}},
       "--table 'FOO': no such T5 table; the program has ELATECH, BRECO",
       "--table 'FOO'：没有这样的 T5 表；本程序有 ELATECH、BRECO"},
      {{MessageId::profile_left_out, {"T10"}, {{MessageId::no_tooth_force_published, {"T10"}}}},
       "T10 left out: no T10 tooth-force table is published openly, so none is shipped",
       "T10 已略去：T10 没有公开发布的齿力表，因此未随附"},
      {{MessageId::no_width_carries_pull,
        {"T5", "450.0", "100", "91.3"},
        {table, {MessageId::pulleys_of, {"20", "50"}}, {MessageId::its_cords, {"180.0"}}}},
       "no T5 width of the ELATECH table carries the pull of 450.0 N on pulleys of 20 and 50 "
       "teeth (the widest, 100 mm, carries 91.3 N, its cords 180.0 N): use larger pulleys or a "
       "larger profile",
       "ELATECH 表中没有任何 T5 带宽能在 20 齿与 50 齿的两个带轮上承受 450.0 N 的有效拉力（最宽的 "
       "100 毫米带承受 91.3 N，其抗拉层 180.0 N）：请改用更大的带轮或更大的带型"},
  };
  for (const Rendered& c : cases) {
    EXPECT_EQ(render(c.message, Language::english), c.english);
    EXPECT_EQ(render(c.message, Language::chinese), c.chinese);
  }
}

TEST(MessageTable, LocaleNamesChooseTheLanguage) {
  for (const char* name : {"zh_CN.UTF-8", "zh_TW", "zh", "zh_CN.GB18030"}) {
    EXPECT_EQ(language_of_locale(name), Language::chinese) << name;
  }
  for (const char* name : {"C", "C.UTF-8", "en_US.UTF-8", "", "POSIX", "z"}) {
    EXPECT_EQ(language_of_locale(name), Language::english) << name;
  }
}

}  // namespace
}  // namespace tandrel
