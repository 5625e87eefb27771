#include "cli/command_line.h"

#include <algorithm>

#include "calc/full_width.h"
#include "cli/language.h"
#include "cli/messages.h"
#include "encoding/cp936.h"

namespace tandrel::cli {
namespace {

constexpr OptionDefinition help_option{"help", 'h', 0};

const OptionDefinition* find_option(std::span<const OptionDefinition> definitions,
                                    std::string_view long_name, char short_name) {
  if (long_name == help_option.name || short_name == help_option.short_name) return &help_option;
  // An empty name ("--=2.5", or a NUL after "-") names no option; it must not match one
  // without a short name.
  if (long_name.empty() && short_name == 0) return nullptr;
  const auto it = std::find_if(definitions.begin(), definitions.end(), [&](const auto& d) {
    return long_name.empty() ? d.short_name == short_name : d.name == long_name;
  });
  return it == definitions.end() ? nullptr : &*it;
}

// Whether a text starts with a digit or a decimal point as the window reads it: in ASCII or in
// full width (code page 936 A3 B0..B9, A3 AE, folded by calc/full_width.h). The first character
// is taken as UTF-8, or as code page 936 bytes when it is not UTF-8 (--gbk).
bool starts_as_number(std::string_view text) {
  size_t end = 0;
  char32_t code_point = 0;
  std::string cp936;
  if (!encoding::next_code_point(text, end, code_point) ||
      encoding::utf8_to_cp936(text.substr(0, end), cp936) != encoding::Conversion::ok) {
    cp936.assign(text.substr(0, 2));
  }
  const std::string folded = fold_full_width(cp936);
  return !folded.empty() && ((folded[0] >= '0' && folded[0] <= '9') || folded[0] == '.');
}

// "-" alone is standard output; "-5", "-.5", "-５" and "-．５" are numbers, as the window reads
// them.
bool is_operand(std::string_view arg) {
  return arg.size() < 2 || arg[0] != '-' || starts_as_number(arg.substr(1));
}

}  // namespace

const std::string* CommandLine::value(std::string_view name) const {
  const auto it = options.find(name);
  return it == options.end() || it->second.empty() ? nullptr : &it->second.front();
}

std::optional<std::string> parse_command_line(const std::vector<std::string>& args,
                                              std::span<const OptionDefinition> definitions,
                                              CommandLine& line) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--") {
      line.operands.insert(line.operands.end(), args.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           args.end());
      break;
    }
    if (is_operand(arg)) {
      line.operands.push_back(arg);
      continue;
    }
    const OptionDefinition* definition = nullptr;
    std::optional<std::string> attached;  // the value in "--kerf=0.15" or "-oFILE"
    if (arg[1] == '-') {
      const size_t equals = arg.find('=');
      definition = find_option(definitions, std::string_view(arg).substr(2, equals - 2), 0);
      if (equals != std::string::npos) attached = arg.substr(equals + 1);
    } else {
      definition = find_option(definitions, {}, arg[1]);
      if (arg.size() > 2) attached = arg.substr(2);
    }
    if (!definition) {
      return in_language({arg.size() > 2 && arg[2] == '=' ? MessageId::unknown_option_before_equals
                                                          : MessageId::unknown_option,
                          {quoted(arg)}});
    }
    const std::string shown = "--" + std::string(definition->name);
    if (line.has(definition->name)) return in_language({MessageId::option_given_twice, {shown}});
    std::vector<std::string> values;
    if (attached) {
      if (definition->values == 0) return in_language({MessageId::option_takes_no_value, {shown}});
      if (definition->values > 1)
        return in_language({MessageId::option_takes_separate_values, {shown}});
      values.push_back(std::move(*attached));
    }
    const auto wanted = static_cast<size_t>(definition->values);
    while (values.size() < wanted && i + 1 < args.size()) values.push_back(args[++i]);
    if (values.size() < wanted) {
      return wanted == 1
                 ? in_language({MessageId::option_needs_value, {shown}})
                 : in_language({MessageId::option_needs_values, {shown, std::to_string(wanted)}});
    }
    line.options.emplace(definition->name, std::move(values));
  }
  return std::nullopt;
}

}  // namespace tandrel::cli
