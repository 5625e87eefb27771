// The commands of tandrel-calc, as git and cargo have them (`tandrel-calc draw ...`), all read
// by one grammar (cli/command_line.h) and answering with one set of exit statuses. The table
// is a command like the others and the default: `tandrel-calc T5 21` is `tandrel-calc table
// T5 21`. Adding a command is one row in commands.cpp and a file of its own that defines its
// Command.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"

namespace tandrel::cli {

// What every command's exit status means; each --help ends with exit_status_help.
namespace exit_status {
inline constexpr int done = 0;
inline constexpr int refused = 1;           // the values are read, but the result cannot exist
inline constexpr int bad_command_line = 2;  // an option, operand or value that cannot be taken
inline constexpr int cannot_write = 3;      // the output could not be written
}  // namespace exit_status

extern const char* const exit_status_help;

// An output that could not be written: the problem on standard error, and the status saying so.
//   if (auto problem = write_output(path, text)) return not_written(*problem);
int not_written(std::string_view problem);

struct Command {
  std::string_view name;
  std::string_view summary;  // one line for the list in `tandrel-calc --help`
  const char* usage;         // the --help text; the list of exit statuses follows it
  std::span<const OptionDefinition> options;
  // The operands' names in order ({"PROFILE", "Z1", "Z2"}); all are needed, except that with
  // `last_repeats` the last may be given any number of times, none included.
  std::span<const std::string_view> operands;
  bool last_repeats;
  // Runs with the line read (its operands counted, --help answered); gives the exit status.
  int (*run)(const CommandLine& line);
};

// Runs the command named by the first argument, or the table; gives the exit status.
int run_command_line(const std::vector<std::string>& args);

// Says `message` on standard error, then the command's usage unless `command` is null; gives
// exit_status::bad_command_line.
int refuse_command_line(std::string_view message, const Command* command);

}  // namespace tandrel::cli
