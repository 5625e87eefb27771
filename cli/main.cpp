// tandrel-calc: the pulley calculation of the Tandrel window on the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "calc/convert.h"
#include "calc/profiles.h"
#include "cli/arguments.h"
#include "cli/calculator.h"
#include "cli/encoding.h"
#include "cli/messages.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/platform.h"
#include "cli/subcommands.h"

namespace tandrel::cli {
namespace {

constexpr int exit_empty_count = 1;
constexpr int exit_bad_command_line = 2;

void error(const std::string& message) {
  print_error(message);
}

void print_usage(std::FILE* stream) {
  std::fputs(usage, stream);
  std::fputs(subcommand_list().c_str(), stream);
}

// Code page 936 texts for the calculation; false after reporting an argument it cannot take.
bool to_cp936(const std::string& arg, bool as_bytes, std::string& text) {
  if (as_bytes) {
    text = arg;
    return true;
  }
  switch (utf8_to_cp936(arg, text)) {
    case Conversion::ok:
      return true;
    case Conversion::not_utf8:
      // Shown as code page 936, which is what such bytes most likely are.
      error("argument '" + cp936_to_utf8(arg) + "' is not UTF-8 (give --gbk for code page 936)");
      return false;
    case Conversion::not_in_cp936:
      error("argument '" + arg + "' has characters that code page 936 cannot hold");
      return false;
  }
  return false;
}

// Calls `each` with every tooth-count text: those given, then the range.
template <typename Each>
void for_each_count(const std::vector<std::string>& teeth, const Options& options, Each each) {
  for (const std::string& text : teeth) each(std::string_view(text));
  if (!options.range) return;
  for (std::int64_t n = options.range->first; n <= options.range->last; ++n) {
    each(std::string_view(int_to_text(static_cast<std::int32_t>(n))));
  }
}

int compute(const std::string& profile, const std::vector<std::string>& teeth,
            const Options& options) {
  Calculator calculator(profile);
  Output out(stdout);
  std::string message;
  ColumnWidths widths{};
  if (!options.tsv) {
    // A first pass finds the column widths, so that nothing need be held for the second.
    fit_columns(table_header, widths);
    for_each_count(teeth, options, [&](std::string_view count) {
      if (calculator.compute(count, message)) fit_columns(calculator.row(), widths);
    });
    out.write(table_line(table_header, widths));
  }
  int status = 0;
  for_each_count(teeth, options, [&](std::string_view count) {
    if (!calculator.compute(count, message)) {
      out.flush();
      message += '\n';
      std::fwrite(message.data(), 1, message.size(), stderr);
      status = exit_empty_count;
    } else if (options.tsv) {
      write_tsv_line(calculator, out);
    } else {
      out.write(table_line(calculator.row(), widths));
    }
  });
  return status;
}

int run(const std::vector<std::string>& args) {
  if (!args.empty()) {
    if (const Subcommand* subcommand = find_subcommand(args.front())) {
      return subcommand->run(std::vector<std::string>(args.begin() + 1, args.end()));
    }
  }
  Options options;
  if (auto problem = parse_options(args, options)) {
    error(problem->message);
    if (problem->show_usage) print_usage(stderr);
    return exit_bad_command_line;
  }
  if (options.help) {
    print_usage(stdout);
    return 0;
  }
  const bool as_bytes = options.gbk && arguments_are_bytes();
  std::string profile;
  std::vector<std::string> teeth(options.teeth.size());
  if (!to_cp936(options.profile, as_bytes, profile)) return exit_bad_command_line;
  for (size_t i = 0; i < teeth.size(); ++i) {
    if (!to_cp936(options.teeth[i], as_bytes, teeth[i])) return exit_bad_command_line;
  }
  if (!find_profile(profile)) {
    error(unknown_profile_message(options.profile));
    return exit_bad_command_line;
  }
  return compute(profile, teeth, options);
}

}  // namespace
}  // namespace tandrel::cli

int main(int argc, char** argv) {
  tandrel::cli::prepare_output();
  return tandrel::cli::run(tandrel::cli::program_arguments(argc, argv));
}
