#include "cli/draw_command.h"

#include <cstdio>
#include <optional>

#include "cli/arguments.h"
#include "cli/file_output.h"
#include "cli/hub_fixing_options.h"
#include "cli/language.h"
#include "cli/messages.h"
#include "domain/pulley_answers.h"
#include "domain/workshop_answers.h"

namespace tandrel::cli {
namespace {

// The profile names and usual minimum tooth counts come from the profile table.
const std::string usage =
    "usage: tandrel-calc draw [--kerf MM] [--bore MM [--key | --flat F] [--set-screws N]]\n"
    "                         [--sheet [--material TEXT]] [-o FILE] PROFILE TEETH\n"
    "\n"
    "Draws the pulley that the Tandrel window computes for PROFILE and TEETH: its outside\n"
    "diameter da, root diameter df and groove bottom width br are the window's own texts, the\n"
    "grooves have 50-degree flanks with rounded corners, one groove centred on the top.\n"
    "\n"
    "  PROFILE            " +
    profile_names_text() + " (t5 is T5)\n" +
    "  TEETH              a whole number of teeth, read as the window reads it (\"21\", \"２１\",\n"
    "                     \"21.0\")\n"
    "  -o, --output FILE  write FILE: .dxf for CAM and CAD (millimetres, layers OUTLINE, BORE,\n"
    "                     PITCH, the last not plotted) or .svg, a 1:1 drawing; without -o or\n"
    "                     with -o - the SVG goes to standard output. A file is replaced whole or\n"
    "                     not at all, keeping its permissions; a link is followed, a device or\n"
    "                     pipe written through.\n"
    "  --kerf MM          the cutter's kerf width: the outline becomes the cutter's path, MM/2\n"
    "                     away from the material, so that the part comes out nominal\n" +
    hub_fixing_help() +
    "  --sheet            the SVG becomes a workshop drawing on A4 for the machinist: the front\n"
    "                     view and the section A-A through the axis of the part `tandrel-calc\n"
    "                     solid` builds (its face width, flanges and hub; without --bore the\n"
    "                     profile's usual shaft), to a usual scale, dimensioned with da's ISO\n"
    "                     5294 band, the bore's H7, the keyway's JS9 width and d + t2, with the\n"
    "                     ISO 5294 tolerance block, ISO 2768-m for every other size and a title\n"
    "                     block in first-angle projection. Without --sheet the SVG stays the\n"
    "                     pulley at 1:1, a template to print at 100 % or to cut by laser.\n"
    "  --material TEXT    the material the sheet's title block names (up to " +
    std::to_string(longest_material) + " characters)\n" +
    "  -h, --help         show this text\n"
    "\n"
    "A keyway or flat is cut into the bore on the top, where the first set screw goes; in the\n"
    "DXF the bore is then one closed polyline of lines and arcs on layer BORE.\n"
    "Below the smallest tooth count belt makers allow (" +
    usual_minimum_teeth_text() + ") the\n" +
    "pulley is still drawn, with a warning. Options may come before or after the operands.\n"
    "\n"
    "Examples:\n"
    "  tandrel-calc draw --kerf 0.15 --bore 8 -o t5-24.dxf T5 24\n"
    "  tandrel-calc draw --bore 12 --key --set-screws 2 -o t10-24.dxf T10 24\n"
    "  tandrel-calc draw --bore 5 --flat 4.5 --set-screws 1 -o t5-20.dxf T5 20\n"
    "  tandrel-calc draw --sheet --bore 12 --key --set-screws 2 --material C45 -o t10-24.svg \\\n"
    "                    T10 24\n";

constexpr auto options = with_hub_fixing_options<4>({{
    {"output", 'o', 1},
    {"kerf", 0, 1},
    {"sheet", 0, 0},
    {"material", 0, 1},
}});

constexpr std::string_view operands[] = {"PROFILE", "TEETH"};

struct Request {
  const Profile* profile = nullptr;
  ToothCount teeth;
  double kerf = 0;
  HubFixingOptions hub;
  bool sheet = false;
  std::string material;
  std::optional<std::string> output;
  FileFormat format = FileFormat::svg;
};

// Reads the command line into `request`; gives the exit status when there is nothing to draw.
std::optional<int> read_request(const CommandLine& line, Request& request) {
  std::string error;
  if (const std::string* path = line.value("output")) {
    const auto format = read_file_format(*path, "-o", false, error);
    if (!format) return refuse_command_line(error, nullptr);
    request.output = *path;
    request.format = *format;
  }
  request.profile = read_profile(line.operands[0], error);
  if (!request.profile) return refuse_command_line(error, nullptr);
  auto teeth = read_tooth_count(line.operands[1], error);
  if (!teeth) return refuse_command_line(error, nullptr);
  request.teeth = std::move(*teeth);
  if (const std::string* text = line.value("kerf")) {
    const auto kerf = read_length(*text, "--kerf", error);
    if (!kerf) return refuse_command_line(error, nullptr);
    request.kerf = *kerf;
  }
  request.sheet = line.has("sheet");
  if (request.sheet && request.format == FileFormat::dxf) {
    return refuse_command_line("--sheet draws an SVG: give -o FILE.svg, or leave out --sheet",
                               nullptr);
  }
  if (request.sheet && line.has("kerf")) {
    return refuse_command_line(
        in_language({MessageId::options_given_together, {"--kerf", "--sheet"}}), nullptr);
  }
  if (const std::string* material = line.value("material")) {
    if (!request.sheet) {
      return refuse_command_line("--material names the sheet's material: give --sheet too",
                                 nullptr);
    }
    request.material = *material;
  }
  return read_hub_fixing(line, request.hub);
}

// The outline's file, or the workshop sheet with --sheet.
Answer<std::string> document_for(const Request& request) {
  const Profile& profile = *request.profile;
  const int teeth = request.teeth.value;
  if (request.sheet) return workshop_sheet(profile, teeth, request.hub.fixing, request.material);
  const Answer<drawing::PulleyDrawing> drawing =
      pulley_drawing(profile, teeth, request.kerf, request.hub.fixing);
  if (!drawing) return drawing.refusal();
  return drawing_file(*drawing,
                      request.format == FileFormat::dxf ? DrawingFormat::dxf : DrawingFormat::svg);
}

int run_draw(const CommandLine& line) {
  Request request;
  if (auto status = read_request(line, request)) return *status;
  const Profile& profile = *request.profile;
  const int teeth = request.teeth.value;
  const Answer<std::string> document = document_for(request);
  if (!document && document.refusal().refused == Refused::beyond_limit) {
    return refuse_command_line(refusal_in_language(document.refusal()), nullptr);
  }
  if (!document) {
    print_error(in_language({MessageId::cannot_draw,
                             {std::string(profile.name), std::to_string(teeth),
                              refusal_in_language(document.refusal())}}));
    return exit_status::refused;
  }
  if (below_usual_minimum(profile, teeth)) {
    print_warning(in_language({MessageId::drawn_all_the_same,
                               {in_language(below_usual_minimum_message(profile, teeth))}}));
  }
  if (auto problem = write_output(request.output.value_or("-"), *document)) {
    return not_written(*problem);
  }
  return exit_status::done;
}

}  // namespace

const Command draw_command = {
    .name = "draw",
    .summary = "the pulley as DXF (for CAM and CAD) or true-scale SVG",
    .usage = usage.c_str(),
    .options = options,
    .operands = operands,
    .last_repeats = false,
    .run = run_draw,
};

}  // namespace tandrel::cli
