#include "cli/arguments.h"

#include <cmath>
#include <limits>
#include <vector>

#include "calc/convert.h"
#include "calc/full_width.h"
#include "cli/encoding.h"
#include "cli/language.h"
#include "cli/messages.h"
#include "domain/load_answers.h"
#include "domain/messages.h"
#include "drawing/number_text.h"

namespace tandrel::cli {
namespace {

// A file name is shown whole: its ending is what the message is about.
constexpr std::size_t whole_path = std::string_view::npos;

// The value of a text that is one number, read as the window reads it.
std::optional<double> read_number(std::string_view utf8, std::string& cp936) {
  if (utf8_to_cp936(utf8, cp936) != Conversion::ok) return std::nullopt;
  // A NUL would end the text in the window; here it would hide what follows it.
  if (cp936.find('\0') != std::string::npos) return std::nullopt;
  if (!is_one_number(fold_full_width(cp936))) return std::nullopt;
  return text_to_real(cp936);
}

}  // namespace

std::optional<ToothCount> read_tooth_count(std::string_view utf8, std::string& error) {
  std::string cp936;
  const std::optional<double> value = read_number(utf8, cp936);
  MessageId why = MessageId::tooth_count_not_number;
  if (!value) {
    why = MessageId::tooth_count_not_number;
  } else if (*value != std::floor(*value) && std::isfinite(*value)) {
    why = MessageId::tooth_count_not_whole;
  } else if (*value < 1) {
    why = MessageId::tooth_count_below_one;
  } else if (*value > std::numeric_limits<std::int32_t>::max()) {
    why = MessageId::tooth_count_too_large;
  } else {
    return ToothCount{static_cast<std::int32_t>(*value), std::move(cp936)};
  }
  error = in_language({why, {quoted(utf8)}});
  return std::nullopt;
}

std::optional<double> read_length(std::string_view utf8, std::string_view what, std::string& error,
                                  std::string_view example) {
  std::string cp936;
  const std::optional<double> value = read_number(utf8, cp936);
  const std::vector<std::string> args{std::string(what), quoted(utf8), std::string(example)};
  if (!value) {
    error = in_language({MessageId::length_not_number, args});
  } else if (!std::isfinite(*value)) {
    error = in_language({MessageId::length_too_large, args});
  } else if (*value < 0) {
    error = in_language({MessageId::length_negative, args});
  } else {
    return *value == 0 ? 0 : *value;  // -0 is 0
  }
  return std::nullopt;
}

std::optional<double> read_signed_length(std::string_view utf8, std::string_view what,
                                         std::string& error) {
  const bool negative = !utf8.empty() && utf8.front() == '-';
  const auto length = read_length(negative ? utf8.substr(1) : utf8, what, error);
  if (!length) return std::nullopt;
  return negative ? -*length : *length;
}

std::optional<double> read_positive(std::string_view utf8, std::string_view what,
                                    std::string_view unit, std::string& error,
                                    std::string_view example) {
  std::string cp936;
  const std::optional<double> value = read_number(utf8, cp936);
  MessageId why = MessageId::value_not_number_give;
  if (!value) {
    why = MessageId::value_not_number_give;
  } else if (!std::isfinite(*value)) {
    why = MessageId::value_too_large_give;
  } else if (!(*value > 0)) {
    why = MessageId::value_not_above_zero_give;
  } else {
    return *value;
  }
  const Message units = unit.empty()            ? Message{MessageId::unit_a_number}
                        : unit == "millimetres" ? Message{MessageId::unit_millimetres}
                                                : Message{MessageId::unit_in, {std::string(unit)}};
  error = in_language({why, {std::string(what), quoted(utf8), std::string(example)}, {units}});
  return std::nullopt;
}

std::string value_refusal_text(const Refusal& refusal, std::string_view what,
                               std::string_view utf8) {
  const MessageId id = refusal.reason.id == MessageId::value_above ? MessageId::option_value_above
                                                                   : MessageId::option_value_below;
  const std::vector<std::string>& args = refusal.reason.args;
  return refusal_in_language(
      {{id, {std::string(what), quoted(utf8), args.at(1), args.at(2)}, refusal.reason.inner},
       refusal.remedy});
}

std::optional<double> read_limited(std::string_view utf8, std::string_view what, Input input,
                                   std::string_view unit, std::string_view example,
                                   std::string& error) {
  // Too large to hold is above the limit too.
  std::string cp936;
  if (const std::optional<double> number = read_number(utf8, cp936)) {
    const auto refusal = limit_refusal(input, *number);
    if (refusal && refusal->kind == LoadRefusal::Kind::above_limit) {
      error = value_refusal_text(*refusal, what, utf8);
      return std::nullopt;
    }
  }
  const std::optional<double> value = read_positive(utf8, what, unit, error, example);
  if (!value) return std::nullopt;
  if (const auto refusal = limit_refusal(input, *value)) {
    error = value_refusal_text(*refusal, what, utf8);
    return std::nullopt;
  }
  return value;
}

const Profile* read_profile(std::string_view utf8, std::string& error) {
  std::string cp936;
  const Profile* profile =
      utf8_to_cp936(utf8, cp936) == Conversion::ok ? find_profile_in_any_case(cp936) : nullptr;
  if (!profile) error = unknown_profile_message(utf8);
  return profile;
}

const Profile* find_profile_in_any_case(std::string_view cp936) {
  // Profile names are ASCII; a text that is not cannot name one, and folding it byte by byte
  // would change the second bytes of its double-byte characters.
  if (!is_ascii(cp936)) return nullptr;
  std::string upper(cp936);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return find_profile(upper);
}

namespace {

bool ends_with_ignoring_case(std::string_view text, std::string_view tail) {
  if (text.size() < tail.size()) return false;
  text.remove_prefix(text.size() - tail.size());
  for (size_t i = 0; i < tail.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != tail[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<FileFormat> read_file_format(std::string_view path, std::string_view option,
                                           bool svg_only, std::string& error) {
  const Message what_to_do =
      svg_only ? MessageId::name_svg_or_stdout : MessageId::name_dxf_svg_or_stdout;
  if (path.empty()) {
    error = in_language({MessageId::needs_file_name, {std::string(option)}, {what_to_do}});
  } else if (path == "-" || ends_with_ignoring_case(path, ".svg")) {
    return FileFormat::svg;
  } else if (ends_with_ignoring_case(path, ".dxf") && !svg_only) {
    return FileFormat::dxf;
  } else if (svg_only) {
    error = in_language({MessageId::writes_svg_only,
                         {std::string(option), quoted(path, whole_path)},
                         {what_to_do}});
  } else {
    error = in_language({MessageId::cannot_tell_format, {quoted(path, whole_path)}, {what_to_do}});
  }
  return std::nullopt;
}

std::optional<SolidFormat> read_solid_format(std::string_view path, std::string& error) {
  if (ends_with_ignoring_case(path, ".3mf")) return SolidFormat::threemf;
  if (ends_with_ignoring_case(path, ".stl")) return SolidFormat::stl;
  if (ends_with_ignoring_case(path, ".step") || ends_with_ignoring_case(path, ".stp")) {
    return SolidFormat::step;
  }
  const Message what_to_do = MessageId::name_3mf_stl_step;
  error = in_language(
      path.empty()
          ? Message{MessageId::needs_file_name, {"-o"}, {what_to_do}}
          : Message{MessageId::cannot_tell_format, {quoted(path, whole_path)}, {what_to_do}});
  return std::nullopt;
}

bool exactly_one_given(const std::string* first, std::string_view first_option,
                       const std::string* second, std::string_view second_option, MessageId needed,
                       std::string& error) {
  if (!first != !second) return true;
  if (first) {
    error = in_language({MessageId::options_given_together,
                         {std::string(first_option), std::string(second_option)}});
  } else {
    error = in_language(needed);
  }
  return false;
}

std::string unknown_profile_message(std::string_view given) {
  std::vector<std::string_view> names;
  for (const Profile& profile : profile_table) names.push_back(profile.name);
  return in_language({MessageId::unknown_profile, {quoted(given), list_argument(names)}});
}

}  // namespace tandrel::cli
