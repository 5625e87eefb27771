#include "cli/solid_command.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "cli/arguments.h"
#include "cli/file_output.h"
#include "cli/hub_fixing_options.h"
#include "cli/language.h"
#include "cli/messages.h"
#include "domain/solid_answers.h"
#include "drawing/number_text.h"
#include "solid/limits.h"
#include "solid/printed_pulley.h"

namespace tandrel::cli {
namespace {

using drawing::number_text;

constexpr const char* usage_head_lines =
    "usage: tandrel-calc solid [--belt-width MM] [--flanges 0|1|2]\n"
    "                          [--hub DIAMETER:LENGTH | --no-hub] [--bore MM]\n"
    "                          [--key | --flat F] [--set-screws N] [--set-screw {screws|}]\n"
    "                          [--nut] [--min-wall MM] [--fit MM] [--tolerance MM]\n"
    "                          -o FILE.3mf|FILE.stl|FILE.step PROFILE TEETH\n"
    "\n"
    "Writes the pulley as a solid ready for a slicer, in its printing orientation (z up,\n"
    "standing on the bed at z = 0, millimetres): the exact groove outline of `draw` extruded\n"
    "over the face width, flanges, a hub with set-screw holes and a bore (round, keyed or with\n"
    "a flat). The mesh is closed and 2-manifold by construction. Nothing needs support: the\n"
    "second flange's underside and a hub wider than what it stands on rise at 45 degrees (a\n"
    "hub as wide as the second flange stands on that flange's foot), the horizontal set-screw\n"
    "holes have teardrop tops, and a captive nut's pocket is open to the hub's top face.\n"
    "\n";

constexpr const char* usage_options =
    "  TEETH              a whole number of teeth, read as the window reads it\n"
    "  -o, --output FILE  .3mf (units and the pulley's name inside, what current slicers\n"
    "                     prefer), .stl (binary) or .step/.stp for CAD (below). A file is\n"
    "                     replaced whole or not at all, keeping its permissions; a link is\n"
    "                     followed.\n"
    "  --belt-width MM    the belt's width; the face is as wide as pulley makers make it for\n"
    "                     that belt\n"
    "  --flanges N        0, 1 (on the bed) or 2 (default); a flange stands the profile's flange\n"
    "                     height above da\n"
    "  --hub D:L          the hub's diameter and length above the flange (default: the bore plus\n"
    "                     the profile's wall on each side, the profile's length)\n"
    "  --no-hub           no hub and no set screw\n"
    "  --set-screw S      {screws, or}: radial holes through the hub's wall, sized for\n"
    "                     tapping that thread into the print (tap drill {drills} mm)\n"
    "  --nut              a pocket for a captive ISO 4032 nut on each set screw, slid in from\n"
    "                     the hub's top face (before printing ends, or after): the screw then\n"
    "                     turns in the nut, not in the print\n"
    "  --min-wall MM      warn of every wall thinner than this: bore to groove floor, the hub's\n"
    "                     wall, a nut's pocket to the bore and the outside (default {min wall};\n"
    "                     three perimeters of a 0.4 mm nozzle)\n"
    "  --fit MM           printed holes come out small and grooves narrow: the bore and the\n"
    "                     set-screw hole grow by MM, every groove flank and floor moves MM/2 into\n"
    "                     the material (default 0; negative for a printer that prints wide)\n"
    "  --tolerance MM     the largest distance between a true arc and its facets, from\n";

constexpr const char* usage_middle =
    "  -h, --help         show this text\n"
    "\n"
    "STEP (AP214, millimetres) holds the same part as one exact solid that CAD programs open:\n"
    "the groove flanks are planes, the roundings, root and tooth tops cylinders of the\n"
    "drawing's radii, the flanges planes, cylinders and a 45-degree cone, the hub and bore\n"
    "cylinders, a keyway's sides and floor and a flat planes, a nut's pocket a box of planes.\n"
    "The set-screw holes are round there (the teardrop is for printing only); where one meets\n"
    "the hub or the bore's circle the edge is a B-spline within 1e-7 mm of both cylinders (the\n"
    "meeting of two round cylinders is no circle); every other edge is a line or an arc.\n"
    "--tolerance does not apply to it.\n"
    "\n"
    "Defaults by profile (belt widths -> pulley face widths in mm, the usual belt; flange;\n"
    "bore, hub and set screw):\n";

constexpr const char* usage_tail =
    "\n"
    "A request whose solid cannot exist is refused with the reason and what to give instead\n"
    "(exit status 1). A wall below --min-wall and a part wider than most print beds are\n"
    "warned of, each with a value that meets it, and built all the same. Options may come\n"
    "before or after the operands.\n"
    "\n"
    "Example:\n"
    "  tandrel-calc solid --fit 0.2 -o t5-20.3mf T5 20\n"
    "  tandrel-calc solid -o t5-20.step T5 20\n"
    "  tandrel-calc solid --bore 10 --key --set-screws 2 --nut --hub 24:14 -o t5-30.3mf T5 30\n"
    "      a keyed 10 mm bore, two M3 set screws 90 degrees apart (one over the key) in\n"
    "      captive nuts\n"
    "  tandrel-calc solid --bore 5 --flat 4.5 --nut --hub 16:12 -o motor.3mf T5 20\n"
    "      a D-bore for a 5 mm motor shaft, its set screw on the flat\n";

// The set screws of the solid's table: "M3|M4|M5|none" (`join` "|", `last` "|"),
// "M3, M4, M5 or none" (", ", " or ").
std::string set_screw_names(std::string_view join, std::string_view last) {
  std::string names;
  for (const solid::SetScrewSize& size : solid::set_screw_sizes()) {
    names += (names.empty() ? "" : std::string(join)) + "M" + std::to_string(size.thread);
  }
  return names + std::string(last) + "none";
}

// `text` with {screws|}, {screws, or} and {drills} (M3 2.5, M4 3.3, M5 4.2) filled in.
std::string with_set_screws(std::string text) {
  std::string drills;
  for (const solid::SetScrewSize& size : solid::set_screw_sizes()) {
    drills += (drills.empty() ? "M" : ", M") + std::to_string(size.thread) + " " +
              number_text(size.tap_drill);
  }
  const std::pair<std::string_view, std::string> fields[] = {
      {"{screws|}", set_screw_names("|", "|")},
      {"{screws, or}", set_screw_names(", ", " or ")},
      {"{drills}", drills},
      {"{min wall}", number_text(drawing::default_min_wall)},
  };
  for (const auto& [field, value] : fields) {
    if (const std::size_t at = text.find(field); at != std::string::npos) {
      text.replace(at, field.size(), value);
    }
  }
  return text;
}

const std::string& usage() {
  static const std::string text = [] {
    std::string t = with_set_screws(usage_head_lines);
    t += "  PROFILE            " + profile_names_text() + " (t5 is T5)\n";
    t += with_set_screws(usage_options);
    t += "                     " + number_text(solid::finest_tolerance) + " to " +
         number_text(solid::coarsest_tolerance) + " (default " +
         number_text(solid::PulleyOptions{}.tolerance) + ")\n";
    t += hub_fixing_help();
    t +=
        "                     Here the bore is the profile's usual shaft and one set screw stands\n"
        "                     over it unless given; a keyway's thin wall is warned of "
        "(--min-wall)\n";
    t += usage_middle;
    for (const Profile& p : profile_table) {
      t += "  " + std::string(p.name) + std::string(6 - p.name.size(), ' ') + "belts ";
      std::string belts;
      for (const BeltWidth& w : p.widths) {
        if (!belts.empty()) belts += ", ";
        belts += number_text(w.belt) + "->" + number_text(face_width_for(p, w.belt));
      }
      t += belts + " (usual " + number_text(p.usual_width) + ")\n        flange " +
           number_text(p.flange.height) + " above da, " + number_text(p.flange.thickness) +
           " thick; bore " + number_text(p.hub.bore) + ", hub wall " + number_text(p.hub.wall) +
           ", hub " + number_text(p.hub.length) + " long, M" + std::to_string(p.hub.set_screw) +
           "\n";
    }
    t += "\nNo solid is larger than " + number_text(solid::largest_solid) +
         " mm across or high, beyond every printer's build volume.\n"
         "A value beyond that is refused (exit status 2), and so is a solid beyond it as a whole\n"
         "(exit status 1), each with the largest value this pulley takes.\n";
    return t + usage_tail;
  }();
  return text;
}

constexpr auto options = with_hub_fixing_options<10>({{
    {"output", 'o', 1},
    {"belt-width", 0, 1},
    {"flanges", 0, 1},
    {"hub", 0, 1},
    {"no-hub", 0, 0},
    {"set-screw", 0, 1},
    {"nut", 0, 0},
    {"min-wall", 0, 1},
    {"fit", 0, 1},
    {"tolerance", 0, 1},
}});

constexpr std::string_view operands[] = {"PROFILE", "TEETH"};

struct Request {
  const Profile* profile = nullptr;
  ToothCount teeth;
  solid::PulleyOptions options;
  std::string output;
  SolidFormat format = SolidFormat::threemf;
};

int bad(const std::string& message) {
  return refuse_command_line(message, nullptr);
}

std::optional<int> read_set_screw(std::string_view text) {
  if (text == "none") return 0;
  for (const solid::SetScrewSize& size : solid::set_screw_sizes()) {
    if (!text.empty() && (text[0] == 'M' || text[0] == 'm') &&
        text.substr(1) == std::to_string(size.thread)) {
      return size.thread;
    }
  }
  return std::nullopt;
}

std::optional<int> read_options(const CommandLine& line, const Profile& profile,
                                solid::PulleyOptions& o) {
  std::string error;
  const auto length = [&](std::string_view name, std::optional<double>& into) -> bool {
    const std::string* text = line.value(name);
    if (!text) return true;
    into = read_length(*text, "--" + std::string(name), error);
    return into.has_value();
  };
  std::optional<double> tolerance, min_wall;
  if (!length("belt-width", o.belt_width) || !length("tolerance", tolerance) ||
      !length("min-wall", min_wall)) {
    return bad(error);
  }
  if (min_wall) o.min_wall = *min_wall;
  HubFixingOptions fixing;
  if (auto status = read_hub_fixing(line, fixing)) return status;
  if (fixing.bore_given) o.bore = fixing.fixing.bore;
  o.key = fixing.fixing.key;
  o.flat = fixing.fixing.flat;
  if (fixing.set_screws_given) o.set_screws = fixing.fixing.set_screws;
  o.nuts = line.has("nut");
  if (tolerance) o.tolerance = *tolerance;  // its limits are the solid's (solid/limits.h)
  if (const std::string* text = line.value("fit")) {
    const auto fit = read_signed_length(*text, "--fit", error);
    if (!fit) return bad(error);
    o.fit = *fit;
  }
  if (const std::string* text = line.value("flanges")) {
    if (*text != "0" && *text != "1" && *text != "2") {
      return bad("--flanges '" + *text + "': give 0, 1 or 2");
    }
    o.flanges = (*text)[0] - '0';
  }
  if (const std::string* text = line.value("set-screw")) {
    o.set_screw = read_set_screw(*text);
    if (!o.set_screw) {
      return bad("--set-screw '" + *text + "': give " + set_screw_names(", ", " or "));
    }
  }
  if (line.has("no-hub")) {
    if (line.has("hub")) return bad("--hub and --no-hub together: give one of them");
    o.hub = false;
  }
  if (const std::string* text = line.value("hub")) {
    const auto hub = read_hub_size(*text, "--hub", profile);
    if (!hub) return bad(refusal_in_language(hub.refusal()));
    o.hub_size = *hub;
  }
  return std::nullopt;
}

std::optional<int> read_request(const CommandLine& line, Request& request) {
  std::string error;
  const std::string* path = line.value("output");
  if (!path) return bad("no output file: give -o FILE.3mf, -o FILE.stl or -o FILE.step");
  const auto format = read_solid_format(*path, error);
  if (!format) return bad(error);
  request.format = *format;
  request.output = *path;
  request.profile = read_profile(line.operands[0], error);
  if (!request.profile) return bad(error);
  auto teeth = read_tooth_count(line.operands[1], error);
  if (!teeth) return bad(error);
  request.teeth = std::move(*teeth);
  return read_options(line, *request.profile, request.options);
}

std::string summary(const Request& r, const SolidFile& file) {
  const solid::SolidPlan& plan = file.plan;
  const Profile& p = *r.profile;
  std::string text = "wrote " + r.output + ": " + std::string(p.name) + " pulley, " +
                     std::to_string(r.teeth.value) + " teeth, for a " +
                     number_text(r.options.belt_width.value_or(p.usual_width)) + " mm belt (face " +
                     number_text(plan.face_width) + " mm)";
  if (plan.flanges.count > 0) {
    text += ", " + std::to_string(plan.flanges.count) + " flange" +
            (plan.flanges.count > 1 ? "s" : "") + " (flange diameter " +
            drawing::rounded_text(plan.flanges.diameter, 3) + " mm)";
  }
  if (plan.hub) {
    text +=
        ", hub " + number_text(plan.hub->diameter) + " x " + number_text(plan.hub->length) + " mm";
    if (plan.set_screw_thread > 0) {
      const bool one = plan.set_screws == 1;
      text += " with " + (one ? std::string("an") : std::to_string(plan.set_screws)) + " M" +
              std::to_string(plan.set_screw_thread) + " set-screw hole" + (one ? "" : "s") +
              " to tap (" + number_text(plan.set_screw_hole) + " mm)" +
              (plan.nuts ? (one ? " and a captive nut" : " and captive nuts") : "");
    }
  }
  text += ", bore " + number_text(plan.bore) + " mm";
  if (plan.key_width > 0) {
    text += " with a " + number_text(plan.key_width) + " mm keyway (DIN 6885-1)";
  } else if (plan.flat > 0) {
    text += " with a flat at " + number_text(plan.flat) + " mm";
  }
  text += ", fit " + number_text(plan.fit) + " mm; " + drawing::rounded_text(file.height, 3) +
          " mm high, " + std::to_string(file.pieces) +
          (r.format == SolidFormat::step ? " faces" : " triangles") + "\n";
  return text;
}

int run_solid(const CommandLine& line) {
  Request request;
  if (auto status = read_request(line, request)) return *status;
  const Profile& profile = *request.profile;
  const int teeth = request.teeth.value;
  const Answer<SolidFile> file =
      printed_pulley(profile, teeth, request.options, request.format, request.teeth.text);
  if (!file) {
    const Refusal& refusal = file.refusal();
    switch (refusal.refused) {
      case Refused::beyond_limit:
        return bad(refusal_in_language(refusal));
      case Refused::not_written:
        return not_written(refusal_in_language(refusal));
      case Refused::cannot_exist:
        break;
    }
    print_error(in_language(
        {MessageId::cannot_build,
         {std::string(profile.name), std::to_string(teeth), refusal_in_language(refusal)}}));
    return exit_status::refused;
  }
  for (const Message& warning : file->warnings) {
    print_warning(in_language({MessageId::built_all_the_same, {in_language(warning)}}));
  }
  if (const auto problem = write_output(request.output, file->bytes)) return not_written(*problem);
  if (auto problem = write_standard_output(summary(request, *file))) return not_written(*problem);
  return exit_status::done;
}

}  // namespace

const Command solid_command = {
    .name = "solid",
    .summary = "the pulley as a solid ready to print (3MF or STL) or for CAD (STEP)",
    .usage = usage().c_str(),
    .options = options,
    .operands = operands,
    .last_repeats = false,
    .run = run_solid,
};

}  // namespace tandrel::cli
