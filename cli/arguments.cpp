#include "cli/arguments.h"

#include <utility>
#include <vector>

#include "cli/language.h"
#include "cli/messages.h"
#include "domain/messages.h"
#include "drawing/number_text.h"
#include "encoding/cp936.h"

namespace tandrel::cli {
namespace {

// A file name is shown whole: its ending is what the message is about.
constexpr std::size_t whole_path = std::string_view::npos;

// The value, or nothing with its refusal in the companion's language in `error`.
template <typename Value>
std::optional<Value> taken(Answer<Value> answer, std::string& error) {
  if (!answer) {
    error = refusal_in_language(answer.refusal());
    return std::nullopt;
  }
  return std::move(*answer);
}

}  // namespace

std::optional<ToothCount> read_tooth_count(std::string_view utf8, std::string& error) {
  return taken(tandrel::read_tooth_count(utf8), error);
}

std::optional<double> read_length(std::string_view utf8, std::string_view what, std::string& error,
                                  std::string_view example) {
  return taken(tandrel::read_length(utf8, what, Input::none, example), error);
}

std::optional<double> read_signed_length(std::string_view utf8, std::string_view what,
                                         std::string& error) {
  return taken(tandrel::read_signed_length(utf8, what, Input::none), error);
}

std::optional<double> read_positive(std::string_view utf8, std::string_view what,
                                    std::string_view unit, std::string& error,
                                    std::string_view example) {
  return taken(tandrel::read_positive(utf8, what, unit, Input::none, example), error);
}

std::optional<double> read_limited(std::string_view utf8, std::string_view what, Input input,
                                   std::string& error) {
  return taken(tandrel::read_limited(utf8, what, input), error);
}

const Profile* read_profile(std::string_view utf8, std::string& error) {
  std::string cp936;
  const Profile* profile = encoding::utf8_to_cp936(utf8, cp936) == encoding::Conversion::ok
                               ? find_profile_in_any_case(cp936)
                               : nullptr;
  if (!profile) error = unknown_profile_message(utf8);
  return profile;
}

const Profile* find_profile_in_any_case(std::string_view cp936) {
  // Profile names are ASCII; a text that is not cannot name one, and folding it byte by byte
  // would change the second bytes of its double-byte characters.
  if (!encoding::is_ascii(cp936)) return nullptr;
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
  return in_language(tandrel::unknown_profile_message(given));
}

}  // namespace tandrel::cli
