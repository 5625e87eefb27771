// What every subcommand does first: reads its command line, answers --help, and counts its
// operands, saying what is wrong (with the usage after it) when the line cannot be taken.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace tandrel::cli {

struct SubcommandSyntax {
  const char* usage;  // the subcommand's --help text
  std::span<const OptionDefinition> options;
  std::span<const std::string_view> operands;  // their names: {"PROFILE", "Z1", "Z2"}
};

// Fills `line`; gives the exit status when the subcommand has nothing more to do: --help
// shown, or a line that cannot be taken refused ("PROFILE, Z1 and Z2 needed",
// "too many arguments: give PROFILE Z1 Z2", "unknown option '--x'").
std::optional<int> read_subcommand_line(const std::vector<std::string>& args,
                                        const SubcommandSyntax& syntax, CommandLine& line);

// Says `message` on standard error, then `usage` unless it is null; gives the exit status of a
// bad command line.
int refuse_command_line(std::string_view message, const char* usage);

}  // namespace tandrel::cli
