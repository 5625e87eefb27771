// The one table of message texts, English and Chinese, and the rendering of a Message in a
// language. Placeholders: {1} is the first argument as given; {i1} the first inner message,
// rendered in the same language; {2:teeth} a count of teeth ("1 tooth", "21 teeth"; "21 齿");
// {2:or} a list of names joined by "\n" in the argument ("T5, T10 or T20"; "T5、T10 或 T20"),
// {2:and} the same with "and" ("PROFILE, Z1 and Z2"), {2:list} with commas alone ("ELATECH,
// BRECO"; "ELATECH、BRECO").
//   render({MessageId::unknown_profile, {"'T6'", "T2.5\nT5\nT10\nT20"}}, Language::chinese)
//     -> "未知的带型 'T6'：请用 T2.5、T5、T10 或 T20"
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "calc/answer.h"
#include "calc/message.h"

namespace tandrel {

struct MessageTexts {
  MessageId id;
  std::string_view english;
  std::string_view chinese;
};

// Every message, in the order of MessageId.
std::span<const MessageTexts> message_table();

std::string render(const Message& message, Language language);

// A refusal as one line: "reason: remedy", or the reason alone when there is no remedy.
std::string render(const Refusal& refusal, Language language);

// The same line as one message, to say within another ("T10 left out: reason: remedy").
Message message_of(const Refusal& refusal);

// Names as a list argument: {"T5", "T10"} -> "T5\nT10".
std::string list_argument(std::span<const std::string_view> names);

// The language a locale name asks for: Chinese for "zh_CN.UTF-8", "zh_TW", "zh"; English for
// everything else ("C", "en_US.UTF-8", "").
Language language_of_locale(std::string_view name);

}  // namespace tandrel
