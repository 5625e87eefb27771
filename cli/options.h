// The command line of tandrel-calc: [--tsv] [--gbk] [--range FIRST LAST] PROFILE [TEETH...]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tandrel::cli {

// Ranges are bounded so that a typo cannot start hours of output.
inline constexpr std::int64_t max_range_rows = 1'000'000;

// Whole tooth counts FIRST..LAST.
struct CountRange {
  std::int32_t first;
  std::int32_t last;
};

struct Options {
  bool help = false;
  bool tsv = false;
  bool gbk = false;
  std::optional<CountRange> range;
  std::string profile;  // as given on the command line
  std::vector<std::string> teeth;
};

struct OptionError {
  std::string message;
  bool show_usage;  // the command line's shape is wrong, not just a value in it
};

// Options come before PROFILE; every argument after it is a tooth-count text, "-5" included.
// Gives the error when the command line is not usable (nothing computed then).
std::optional<OptionError> parse_options(const std::vector<std::string>& args, Options& options);

extern const char* const usage;

}  // namespace tandrel::cli
