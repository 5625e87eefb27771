#include "cli/table_command.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "calc/convert.h"
#include "calc/profiles.h"
#include "cli/arguments.h"
#include "cli/calculator.h"
#include "cli/file_output.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/platform.h"
#include "encoding/cp936.h"

namespace tandrel::cli {
namespace {

// The profile names come from the profile table.
const std::string usage =
    "usage: tandrel-calc [table] [--tsv] [--gbk] [--range FIRST LAST] PROFILE [TEETH...]\n"
    "       tandrel-calc COMMAND [OPTIONS] [ARGUMENTS]\n"
    "\n"
    "Computes the dimensions of a T-profile synchronous pulley for each tooth-count text, then\n"
    "for each whole number FIRST..LAST, exactly as the Tandrel window does.\n"
    "\n"
    "  PROFILE             " +
    profile_names_text() + " (t5 is T5)\n" +
    "  TEETH               tooth-count texts, read as the window reads them; \"-5\" is one, and\n"
    "                      after \"--\" every argument is one\n"
    "  --tsv               tab-separated lines without a header: teeth dj da df br hg\n"
    "  --gbk               arguments are code page 936 bytes, not UTF-8 (on Windows the\n"
    "                      arguments are always taken as characters)\n"
    "  --range FIRST LAST  also compute FIRST..LAST (whole numbers, at most 1000000 rows)\n"
    "  -h, --help          show this text\n"
    "\n"
    "Options may come before or after the operands. An empty tooth count gets the window's\n"
    "message and exit status 1; the other rows are still given.\n"
    "\n"
    "Example:\n"
    "  tandrel-calc --range 18 24 T5\n";

constexpr OptionDefinition options[] = {
    {"tsv", 0, 0},
    {"gbk", 0, 0},
    {"range", 0, 2},
};

constexpr std::string_view operands[] = {"PROFILE", "TEETH"};

// Whole tooth counts FIRST..LAST.
struct CountRange {
  std::int32_t first;
  std::int32_t last;
};

// A whole number in 32 bits: optional sign, ASCII digits, nothing else.
std::optional<std::int32_t> parse_whole(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::string> parse_range(const std::string& first_text, const std::string& last_text,
                                       CountRange& range) {
  const auto first = parse_whole(first_text);
  const auto last = parse_whole(last_text);
  if (!first || !last) {
    return "--range needs two whole numbers, got " + quoted(first_text) + " " + quoted(last_text);
  }
  if (*first > *last) {
    return "--range FIRST must not be above LAST, got " + quoted(first_text) + " " +
           quoted(last_text);
  }
  if (std::int64_t{*last} - *first + 1 > max_range_rows) {
    return "--range covers more than " + std::to_string(max_range_rows) + " tooth counts";
  }
  range = {*first, *last};
  return std::nullopt;
}

// Code page 936 texts for the calculation; false after reporting an argument it cannot take.
bool to_cp936(const std::string& arg, bool as_bytes, std::string& text) {
  if (as_bytes) {
    text = arg;
    return true;
  }
  switch (encoding::utf8_to_cp936(arg, text)) {
    case encoding::Conversion::ok:
      return true;
    case encoding::Conversion::not_utf8:
      // Shown as code page 936, which is what such bytes most likely are.
      print_error("argument " + quoted(encoding::cp936_to_utf8(arg)) +
                  " is not UTF-8 (give --gbk for code page 936)");
      return false;
    case encoding::Conversion::not_in_cp936:
      print_error("argument " + quoted(arg) + " has characters that code page 936 cannot hold");
      return false;
  }
  return false;
}

// Calls `each` with every tooth-count text: those given, then the range.
template <typename Each>
void for_each_count(const std::vector<std::string>& teeth, const std::optional<CountRange>& range,
                    Each each) {
  for (const std::string& text : teeth) each(std::string_view(text));
  if (!range) return;
  for (std::int64_t n = range->first; n <= range->last; ++n) {
    each(std::string_view(int_to_text(static_cast<std::int32_t>(n))));
  }
}

int compute(std::string_view profile, const std::vector<std::string>& teeth,
            const std::optional<CountRange>& range, bool tsv) {
  Calculator calculator(profile);
  Output out(stdout);
  std::string message;
  ColumnWidths widths{};
  if (!tsv) {
    // A first pass finds the column widths, so that nothing need be held for the second.
    fit_columns(table_header, widths);
    for_each_count(teeth, range, [&](std::string_view count) {
      if (calculator.compute(count, message)) fit_columns(calculator.row(), widths);
    });
    out.write(table_line(table_header, widths));
  }
  int status = exit_status::done;
  for_each_count(teeth, range, [&](std::string_view count) {
    if (out.failed()) return;  // nobody will read the rest
    if (!calculator.compute(count, message)) {
      out.flush();
      message += '\n';
      std::fwrite(message.data(), 1, message.size(), stderr);
      status = exit_status::refused;
    } else if (tsv) {
      write_tsv_line(calculator, out);
    } else {
      out.write(table_line(calculator.row(), widths));
    }
  });
  out.flush();
  if (out.failed()) {
    print_error(standard_output_problem(out.error_number()));
    return exit_status::cannot_write;
  }
  return status;
}

int run_table(const CommandLine& line) {
  std::optional<CountRange> range;
  if (line.has("range")) {
    const std::vector<std::string>& values = line.options.find("range")->second;
    if (auto problem = parse_range(values[0], values[1], range.emplace())) {
      return refuse_command_line(*problem, nullptr);
    }
  }
  if (line.operands.size() < 2 && !range) {
    return refuse_command_line("no tooth count given", &table_command);
  }
  const bool as_bytes = line.has("gbk") && arguments_are_bytes();
  std::vector<std::string> texts(line.operands.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    if (!to_cp936(line.operands[i], as_bytes, texts[i])) return exit_status::bad_command_line;
  }
  const Profile* profile = find_profile_in_any_case(texts.front());
  if (!profile) return refuse_command_line(unknown_profile_message(line.operands.front()), nullptr);
  texts.erase(texts.begin());
  return compute(profile->name, texts, range, line.has("tsv"));
}

}  // namespace

const Command table_command = {
    .name = "table",
    .summary = "the window's results for tooth counts (the default command)",
    .usage = usage.c_str(),
    .options = options,
    .operands = operands,
    .last_repeats = true,
    .run = run_table,
};

}  // namespace tandrel::cli
