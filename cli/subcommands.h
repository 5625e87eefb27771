// The subcommands of tandrel-calc, as git and cargo have them: `tandrel-calc draw ...`.
// Adding one is one row in the table of subcommands.cpp (and its own file pair).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tandrel::cli {

// Exit statuses the subcommands share (each --help lists its own).
namespace exit_status {
inline constexpr int done = 0;
inline constexpr int refused = 1;           // the values are read, but the result does not exist
inline constexpr int bad_command_line = 2;  // an option, operand or value that cannot be taken
inline constexpr int cannot_write = 3;      // the result could not be written
}  // namespace exit_status

struct Subcommand {
  std::string_view name;
  std::string_view summary;  // one line for the list in `tandrel-calc --help`
  // Takes the arguments after the subcommand's name; gives the exit status.
  int (*run)(const std::vector<std::string>& args);
};

// The row named `name`, or nullptr (then the arguments are the calculation's).
const Subcommand* find_subcommand(std::string_view name);

// The "Commands:" part of `tandrel-calc --help`.
std::string subcommand_list();

}  // namespace tandrel::cli
