#include "cli/commands.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "cli/design_command.h"
#include "cli/draw_command.h"
#include "cli/drive_command.h"
#include "cli/file_output.h"
#include "cli/messages.h"
#include "cli/solid_command.h"
#include "cli/table_command.h"

namespace tandrel::cli {

const char* const exit_status_help =
    "Exit status, the same for every command:\n"
    "  0  done (warnings may have been given on standard error)\n"
    "  1  the pulley, drive or solid asked for cannot exist (the message says why)\n"
    "  2  bad command line or value\n"
    "  3  the output could not be written\n";

namespace {

// The first is the default, taken when the first argument names no command.
const Command* const commands[] = {&table_command, &draw_command, &drive_command, &design_command,
                                   &solid_command};

const Command* find_command(std::string_view name) {
  const auto it = std::find_if(std::begin(commands), std::end(commands),
                               [&](const Command* c) { return c->name == name; });
  return it == std::end(commands) ? nullptr : *it;
}

// "Commands:" as `tandrel-calc --help` lists them.
std::string command_list() {
  size_t width = 0;
  for (const Command* c : commands) width = std::max(width, c->name.size());
  std::string list = "\nCommands (tandrel-calc COMMAND --help tells more):\n";
  for (const Command* c : commands) {
    list.append("  ").append(c->name).append(width - c->name.size() + 2, ' ');
    list.append(c->summary).push_back('\n');
  }
  return list;
}

std::string help_text(const Command& command) {
  std::string text = command.usage;
  if (&command == commands[0]) text += command_list();
  return text.append("\n").append(exit_status_help);
}

// "PROFILE and TEETH", "PROFILE, Z1 and Z2"
std::string listed(std::span<const std::string_view> names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

// A message when the operands are too few or too many.
std::optional<std::string> count_problem(const Command& command, size_t given) {
  const size_t needed = command.operands.size() - (command.last_repeats ? 1 : 0);
  if (given < needed) return listed(command.operands.first(needed)) + " needed";
  if (given > command.operands.size() && !command.last_repeats) {
    std::string all;
    for (std::string_view name : command.operands) all.append(all.empty() ? "" : " ").append(name);
    return "too many arguments: give " + all;
  }
  return std::nullopt;
}

}  // namespace

int refuse_command_line(std::string_view message, const Command* command) {
  print_error(message);
  if (command) {
    const std::string help = help_text(*command);
    std::fwrite(help.data(), 1, help.size(), stderr);
  }
  return exit_status::bad_command_line;
}

int not_written(std::string_view problem) {
  print_error(problem);
  return exit_status::cannot_write;
}

int run_command_line(const std::vector<std::string>& args) {
  const Command* command = args.empty() ? nullptr : find_command(args.front());
  const auto first = args.begin() + (command ? 1 : 0);
  if (!command) command = commands[0];
  CommandLine line;
  if (auto problem = parse_command_line({first, args.end()}, command->options, line)) {
    return refuse_command_line(*problem, command);
  }
  if (line.has("help")) {
    if (auto problem = write_standard_output(help_text(*command))) return not_written(*problem);
    return exit_status::done;
  }
  if (auto problem = count_problem(*command, line.operands.size())) {
    return refuse_command_line(*problem, command);
  }
  return command->run(line);
}

}  // namespace tandrel::cli
