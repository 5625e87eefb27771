// The options that say how the hub holds the shaft, read alike by every command that makes a
// hub (`draw`, `solid`): --bore MM, --key, --flat F, --set-screws N. What they mean and refuse
// is the domain's (domain/hub_fixing.h); this only reads the words.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "cli/command_line.h"
#include "domain/hub_fixing.h"

namespace tandrel::cli {

inline constexpr std::array<OptionDefinition, 4> hub_fixing_options{{
    {"bore", 0, 1},
    {"key", 0, 0},
    {"flat", 0, 1},
    {"set-screws", 0, 1},
}};

// A command's own options followed by the hub's, for its Command row:
//   constexpr auto options = with_hub_fixing_options<2>({{{"output", 'o', 1}, {"kerf", 0, 1}}});
template <std::size_t N>
constexpr std::array<OptionDefinition, N + hub_fixing_options.size()> with_hub_fixing_options(
    const std::array<OptionDefinition, N>& own) {
  std::array<OptionDefinition, N + hub_fixing_options.size()> all{};
  for (std::size_t i = 0; i < N; ++i) all[i] = own[i];
  for (std::size_t i = 0; i < hub_fixing_options.size(); ++i) all[N + i] = hub_fixing_options[i];
  return all;
}

// What the line gave; a command fills in its own defaults for what it did not (`solid` the
// profile's usual shaft and one set screw, `draw` no bore).
struct HubFixingOptions {
  HubFixing fixing;
  bool bore_given = false;
  bool set_screws_given = false;
};

// Reads the four options into `options`, or says what cannot be taken and gives
// exit_status::bad_command_line:
//   "--bore 12 --key --set-screws 2"  -> {12, key, no flat, 2}
//   "--flat x" -> "--flat 'x' is not a number: give mm, such as 4.5"
//   "--key --flat 4.5" -> "--key and --flat given together: give one of them"
//   "--set-screws two" -> "'two' set screws cannot be placed on the hub: give 0 to 3 set screws"
std::optional<int> read_hub_fixing(const CommandLine& line, HubFixingOptions& options);

// The options' lines for a command's --help, 2 + 19 columns as `draw` aligns them; the
// limits spelled from the domain's constants.
const std::string& hub_fixing_help();

}  // namespace tandrel::cli
