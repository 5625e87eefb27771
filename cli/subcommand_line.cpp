#include "cli/subcommand_line.h"

#include <cstdio>

#include "cli/messages.h"
#include "cli/subcommands.h"

namespace tandrel::cli {
namespace {

// "PROFILE and TEETH", "PROFILE, Z1 and Z2"
std::string listed(std::span<const std::string_view> names) {
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

int refuse_command_line(std::string_view message, const char* usage) {
  print_error(message);
  if (usage) std::fputs(usage, stderr);
  return exit_status::bad_command_line;
}

std::optional<int> read_subcommand_line(const std::vector<std::string>& args,
                                        const SubcommandSyntax& syntax, CommandLine& line) {
  if (auto problem = parse_command_line(args, syntax.options, line)) {
    return refuse_command_line(*problem, syntax.usage);
  }
  if (line.has("help")) {
    std::fputs(syntax.usage, stdout);
    return exit_status::done;
  }
  if (line.operands.size() < syntax.operands.size()) {
    return refuse_command_line(listed(syntax.operands) + " needed", syntax.usage);
  }
  if (line.operands.size() > syntax.operands.size()) {
    std::string all;
    for (std::string_view name : syntax.operands) all.append(all.empty() ? "" : " ").append(name);
    return refuse_command_line("too many arguments: give " + all, syntax.usage);
  }
  return std::nullopt;
}

}  // namespace tandrel::cli
