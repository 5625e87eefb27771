#include "cli/draw_command.h"

#include <cstdio>
#include <optional>

#include "cli/arguments.h"
#include "cli/command_line.h"
#include "cli/messages.h"
#include "cli/subcommands.h"

namespace tandrel::cli {
namespace {

constexpr const char* usage =
    "usage: tandrel-calc draw [--kerf MM] [--bore MM] [-o FILE] PROFILE TEETH\n"
    "\n"
    "Draws the pulley that the Tandrel window computes for PROFILE and TEETH: its outside\n"
    "diameter da, root diameter df and groove bottom width br are the window's own texts, the\n"
    "grooves have 50-degree flanks with rounded corners, one groove centred on the top.\n"
    "\n"
    "  PROFILE           T2.5, T5, T10 or T20\n"
    "  TEETH             a whole number of teeth, read as the window reads it (\"21\", \"２１\",\n"
    "                    \"21.0\")\n"
    "  -o, --output FILE write FILE: .dxf for CAM and CAD (millimetres, layers OUTLINE, BORE,\n"
    "                    PITCH) or .svg, a 1:1 drawing; without -o the SVG goes to standard\n"
    "                    output. A file is written whole or not at all.\n"
    "  --kerf MM         the cutter's kerf width: the outline becomes the cutter's path, MM/2\n"
    "                    away from the material, so that the part comes out nominal\n"
    "  --bore MM         a bore of this diameter at the centre\n"
    "  --help            show this text\n"
    "\n"
    "Example:\n"
    "  tandrel-calc draw --kerf 0.15 --bore 8 -o t5-24.dxf T5 24\n"
    "\n"
    "Exit status: 0 drawn (a warning may have been given on standard error), 1 this pulley\n"
    "cannot be drawn (the message says why), 2 bad command line or value, 3 the output could\n"
    "not be written.\n";

constexpr OptionSpec options[] = {
    {"output", 'o', true},
    {"kerf", 0, true},
    {"bore", 0, true},
};

int bad_command_line(const std::string& message, bool show_usage) {
  print_error(message);
  if (show_usage) std::fputs(usage, stderr);
  return exit_status::bad_command_line;
}

}  // namespace

int run_draw(const std::vector<std::string>& args) {
  CommandLine line;
  if (auto problem = parse_command_line(args, options, line)) {
    return bad_command_line(*problem, true);
  }
  if (line.has("help")) {
    std::fputs(usage, stdout);
    return exit_status::done;
  }
  if (line.operands.size() != 2) {
    return bad_command_line(line.operands.size() < 2 ? "PROFILE and TEETH needed"
                                                     : "too many arguments: give PROFILE TEETH",
                            true);
  }
  std::string error;
  const Profile* profile = read_profile(line.operands[0], error);
  if (!profile) return bad_command_line(error, false);
  const std::optional<ToothCount> teeth = read_tooth_count(line.operands[1], error);
  if (!teeth) return bad_command_line(error, false);
  double kerf = 0;
  double bore = 0;
  if (const std::string* text = line.value("kerf")) {
    const auto value = read_length(*text, "--kerf", error);
    if (!value) return bad_command_line(error, false);
    kerf = *value;
  }
  if (const std::string* text = line.value("bore")) {
    const auto value = read_length(*text, "--bore", error);
    if (!value) return bad_command_line(error, false);
    bore = *value;
  }
  (void)kerf;
  (void)bore;
  print_error("drawing is not available yet");
  return exit_status::refused;
}

}  // namespace tandrel::cli
