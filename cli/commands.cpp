#include "cli/commands.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "cli/arguments.h"
#include "cli/design_command.h"
#include "cli/draw_command.h"
#include "cli/drive_command.h"
#include "cli/file_output.h"
#include "cli/language.h"
#include "cli/messages.h"
#include "cli/solid_command.h"
#include "cli/table_command.h"
#include "domain/messages.h"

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
  return list.append(
      "\nA first operand that is a word but no profile is refused as an unknown command (exit\n"
      "status 2), the command meant named, when it is at most two letters off a command's name\n"
      "or another command's options follow it.\n");
}

std::string help_text(const Command& command) {
  std::string text = command.usage;
  if (&command == commands[0]) text += command_list();
  return text.append("\n").append(exit_status_help);
}

// A message when the operands are too few or too many.
std::optional<std::string> count_problem(const Command& command, size_t given) {
  const size_t needed = command.operands.size() - (command.last_repeats ? 1 : 0);
  if (given < needed) {
    return in_language(
        {MessageId::operands_needed, {list_argument(command.operands.first(needed))}});
  }
  if (given > command.operands.size() && !command.last_repeats) {
    std::string all;
    for (std::string_view name : command.operands) all.append(all.empty() ? "" : " ").append(name);
    return in_language({MessageId::too_many_arguments, {all}});
  }
  return std::nullopt;
}

// The edits (a letter put in, taken out, changed, or two neighbours swapped) that turn `word`,
// in any case, into `name`; more than `most` is given as most + 1, so that a long word costs
// little.
size_t edits(std::string_view word, std::string_view name, size_t most) {
  if (word.size() > name.size() + most || name.size() > word.size() + most) return most + 1;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  // Rows of the table of distances between prefixes: two before, one before, this one.
  std::vector<size_t> before(name.size() + 1), last(name.size() + 1), row(name.size() + 1);
  for (size_t j = 0; j <= name.size(); ++j) last[j] = j;
  for (size_t i = 1; i <= word.size(); ++i) {
    row[0] = i;
    for (size_t j = 1; j <= name.size(); ++j) {
      const bool same = lower(word[i - 1]) == name[j - 1];
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && lower(word[i - 1]) == name[j - 2] &&
          lower(word[i - 2]) == name[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    std::swap(before, last);
    std::swap(last, row);
  }
  return std::min(last[name.size()], most + 1);
}

// The command a word not naming one was meant to be: the nearest within two edits, and within
// half the word's letters ("dr" is no command); or nullptr.
const Command* nearest_command(std::string_view word) {
  constexpr size_t most = 2;
  const Command* nearest = nullptr;
  size_t fewest = most + 1;
  for (const Command* c : commands) {
    const size_t n = edits(word, c->name, most);
    if (n < fewest && 2 * n <= word.size()) fewest = n, nearest = c;
  }
  return nearest;
}

// When the line given to the default command starts with a word that was meant as a command,
// the message that says so: a word (an ASCII letter first) that names no profile and is near a
// command's name, or that the table's grammar refused (`refused`) and another command's grammar
// reads, options and all. A profile or a number is always the table's.
//   "desing --power 0.75 ..." -> "unknown command 'desing': did you mean 'design'? ..."
std::optional<std::string> mistyped_command(const std::vector<std::string>& args,
                                            const CommandLine& line, bool refused) {
  if (line.operands.empty()) return std::nullopt;
  const std::string& word = line.operands.front();
  const bool letter =
      !word.empty() && ((word[0] >= 'a' && word[0] <= 'z') || (word[0] >= 'A' && word[0] <= 'Z'));
  if (!letter || find_profile_in_any_case(word)) return std::nullopt;
  if (const Command* exact = find_command(word)) {
    return in_language({MessageId::word_is_a_command, {quoted(word), std::string(exact->name)}});
  }
  const Command* meant = nearest_command(word);
  for (size_t i = 1; !meant && refused && i < std::size(commands); ++i) {
    CommandLine other;
    if (!parse_command_line(args, commands[i]->options, other)) meant = commands[i];
  }
  if (!meant) return std::nullopt;
  return in_language({MessageId::unknown_command, {quoted(word), std::string(meant->name)}});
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
  const Command* named = args.empty() ? nullptr : find_command(args.front());
  const Command* command = named ? named : commands[0];
  CommandLine line;
  const auto wrong =
      parse_command_line({args.begin() + (named ? 1 : 0), args.end()}, command->options, line);
  if (!named) {
    if (auto mistyped = mistyped_command(args, line, wrong.has_value())) {
      return refuse_command_line(*mistyped, nullptr);
    }
  }
  if (wrong) return refuse_command_line(*wrong, command);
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
