// The command line of a subcommand: options anywhere among the operands, as git has them.
//   --kerf 0.15, --kerf=0.15, -o FILE, -oFILE; "--" ends the options; an argument that starts
//   with "-" and a digit or "." is an operand ("-3" is a tooth count to refuse, not an option).
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tandrel::cli {

struct OptionDefinition {
  std::string_view name;  // long name without "--": "kerf"
  char short_name;        // 'o', or 0 for none
  bool takes_value;
};

struct CommandLine {
  std::map<std::string, std::string, std::less<>> options;  // by long name; "" for flags
  std::vector<std::string> operands;

  bool has(std::string_view name) const { return options.find(name) != options.end(); }
  const std::string* value(std::string_view name) const;
};

// Fills `line` from `args`, or gives what is wrong with them ("unknown option '--kerff'",
// "--kerf needs a value", "--bore given twice"). "--help" is always known, as a flag.
std::optional<std::string> parse_command_line(const std::vector<std::string>& args,
                                              std::span<const OptionDefinition> definitions,
                                              CommandLine& line);

}  // namespace tandrel::cli
