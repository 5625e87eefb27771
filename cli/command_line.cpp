#include "cli/command_line.h"

#include <algorithm>

namespace tandrel::cli {
namespace {

constexpr OptionDefinition help_option{"help", 0, false};

const OptionDefinition* find_long(std::span<const OptionDefinition> definitions,
                                  std::string_view name) {
  if (name == help_option.name) return &help_option;
  const auto it = std::find_if(definitions.begin(), definitions.end(),
                               [&](const OptionDefinition& s) { return s.name == name; });
  return it == definitions.end() ? nullptr : &*it;
}

const OptionDefinition* find_short(std::span<const OptionDefinition> definitions, char name) {
  const auto it = std::find_if(definitions.begin(), definitions.end(),
                               [&](const OptionDefinition& s) { return s.short_name == name; });
  return it == definitions.end() ? nullptr : &*it;
}

bool is_operand(const std::string& arg) {
  return arg.size() < 2 || arg[0] != '-' || (arg[1] >= '0' && arg[1] <= '9') || arg[1] == '.';
}

}  // namespace

const std::string* CommandLine::value(std::string_view name) const {
  const auto it = options.find(name);
  return it == options.end() ? nullptr : &it->second;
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
      definition = find_long(definitions, std::string_view(arg).substr(2, equals - 2));
      if (equals != std::string::npos) attached = arg.substr(equals + 1);
    } else {
      definition = find_short(definitions, arg[1]);
      if (arg.size() > 2) attached = arg.substr(2);
    }
    if (!definition) return "unknown option '" + arg + "'";
    const std::string shown = "--" + std::string(definition->name);
    if (line.has(definition->name)) return shown + " given twice";
    std::string value;
    if (definition->takes_value) {
      if (attached) {
        value = *attached;
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        return shown + " needs a value";
      }
    } else if (attached) {
      return shown + " takes no value";
    }
    line.options.emplace(definition->name, std::move(value));
  }
  return std::nullopt;
}

}  // namespace tandrel::cli
