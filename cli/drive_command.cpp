#include "cli/drive_command.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/drive_load.h"
#include "cli/drive_report.h"
#include "cli/file_output.h"
#include "cli/language.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "domain/drive_answers.h"
#include "drawing/number_text.h"
#include "load/sizing.h"
#include "load/tables.h"

namespace tandrel::cli {
namespace {

// "ELATECH (T2.5, T5, T20, the default), BRECO (T2.5, T20); T10 has none published", from the
// shipped tables: each maker's profiles with a tooth force, then the profiles without one.
std::string shipped_tables_text() {
  const auto tables = load::shipped_tables();
  const auto joined = [](const std::vector<std::string_view>& names) {
    std::string text;
    for (const std::string_view name : names)
      text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
  };
  std::vector<std::string_view> makers;
  for (const load::LoadTable& table : tables) {
    if (!table.tooth_force.empty() &&
        std::find(makers.begin(), makers.end(), table.name) == makers.end()) {
      makers.push_back(table.name);
    }
  }
  std::string text;
  for (const std::string_view maker : makers) {
    std::vector<std::string_view> profiles;
    for (const load::LoadTable& table : tables) {
      if (table.name == maker && !table.tooth_force.empty())
        profiles.push_back(table.profile->name);
    }
    text += (text.empty() ? "" : ", ") + std::string(maker) + " (" + joined(profiles) +
            (maker == makers.front() ? ", the default)" : ")");
  }
  std::vector<std::string_view> without;
  for (const Profile& profile : profile_table) {
    const load::LoadTable* table = load::default_table(profile);
    if (!table || table->tooth_force.empty()) without.push_back(profile.name);
  }
  if (without.empty()) return text;
  return text + "; " + joined(without) + (without.size() == 1 ? " has" : " have") +
         " none published";
}

// The profile names and usual minimum tooth counts come from the profile table.
const std::string usage =
    "usage: tandrel-calc drive [--tsv [--header]] (--centre MM | --belt TEETH) [--svg FILE]\n"
    "                          PROFILE Z1 Z2\n"
    "                          [(--power KW | --torque NM) --rpm N [--service-factor K]\n"
    "                           [--belt-width MM] [--table NAME] [--tooth-force FILE]\n"
    "                           [--belt-type endless|open] [--extrapolate] [--peak-torque NM]\n"
    "                           [--tension-card]]\n"
    "\n"
    "Finds the whole-tooth belts for two pulleys of one profile, from the exact geometry of an\n"
    "open belt on the pitch circles d = z*p/pi (not the catalogues' approximate formula).\n"
    "With --centre, the next shorter and the next longer belt around that centre distance\n"
    "(one belt when it is that belt's centre distance as printed, to 0.0005 mm); with --belt,\n"
    "the belt of that many teeth. Each row: belt teeth, pitch length, exact centre distance,\n"
    "and on the smaller pulley the wrap angle and the teeth in mesh.\n"
    "\n"
    "  PROFILE           " +
    profile_names_text() + " (t5 is T5)\n" +
    "  Z1 Z2             the pulleys' whole tooth counts, in either order, read as the window\n"
    "                    reads them (\"21\", \"２１\", \"21.0\")\n"
    "  --centre MM       the centre distance the machine allows, in millimetres\n"
    "  --belt TEETH      a belt of this many teeth (at most 100000)\n"
    "  --tsv             tab-separated lines without a header: belt teeth, length (3 decimals),\n"
    "                    centre distance (3 decimals), wrap in degrees (2 decimals), teeth in "
    "mesh\n"
    "                    (belt_teeth, length_mm, centre_mm, wrap_deg, teeth_in_mesh), then with\n"
    "                    a load its columns (below)\n"
    "  --header          with --tsv, a first line of the column names\n"
    "  --svg FILE        also draw the drive to scale (millimetres) as SVG: the first row, or\n"
    "                    with --centre the row nearest the centre distance given. A file is\n"
    "                    replaced whole or not at all, keeping its permissions; with --svg -\n"
    "                    the SVG goes to standard output instead of the rows.\n"
    "  -h, --help        show this text\n"
    "\n"
    "Load sizing (the belt makers' method for polyurethane T belts, DIN 7721): Z1 drives.\n"
    "  --power KW        the power Z1 transmits, with --rpm\n"
    "  --torque NM       or the torque at Z1, in N*m\n"
    "  --rpm N           the speed of Z1, revolutions per minute\n"
    "  --service-factor K  the design torque is K times the torque (default " +
    drawing::number_text(load::default_service_factor) + ", printed)\n" +
    "  --belt-width MM   a standard width of the table (default: the narrowest that carries\n"
    "                    the load, teeth and cords)\n" +
    help_line("  --table NAME      the shipped table: " + shipped_tables_text() +
              ": give --tooth-force") +
    "  --tooth-force FILE  your belt maker's specific tooth force: one 'rpm N/cm' pair a line,\n"
    "                    rising in rpm, '#' comments (widths, cords and mass from the table)\n"
    "  --belt-type T     endless (default: welded endless, as a closed two-pulley drive needs;\n"
    "                    fewer teeth in mesh count and the weld carries part of the cords' limit)\n"
    "                    or open (open length, clamped)\n"
    "  --extrapolate     size above the table's last row, its last rows' line continued\n"
    "                    (refused otherwise)\n"
    "  --peak-torque NM  a start-up, stall or shock torque at Z1, carried by the teeth at the\n"
    "                    table's slowest row and by the cords with Fv (a wider width is chosen)\n"
    "  --tension-card    after the table, for each row what a sonic tension meter is set to\n"
    "                    (mass per metre, width, span length), the target span frequency and\n"
    "                    its window of ±10 %, and how to measure it\n"
    "The makers' rules, by table (a user's --tooth-force takes those of its widths' table):\n" +
    rules_help() +

    "Each row gains: ze, the teeth in mesh counted (at most 12 on an open-length belt, 6 on a\n"
    "welded one); Fspez, the tooth force per cm of width at the smaller pulley's speed (linear\n"
    "between the table's rows); Ft = 2000*M*K/d1; the width the teeth need, the width chosen and\n"
    "its pulley face (- where none is published), its capacity Fspez*ze*b and margin; whether\n"
    "the cords carry Ft + Fv + m*v^2 (their limit halved on a welded belt); Fv, the static\n"
    "pretension per strand (the maker's rule); the shaft load 2*Fv*sin(wrap/2); the belt speed;\n"
    "the free span and its natural frequency sqrt(Fv/m)/(2*span) at Fv, which a fitter measures.\n"
    "Warnings: no standard width carries the load; a speed above the table's last row; the\n"
    "peak not carried; a pulley below the maker's smallest; another maker's welded rule taken.\n"
    "TSV columns of the load:\n" +
    load_tsv_help() +

    "\n"
    "A pulley whose grooves cannot be made (as `draw` would refuse it) is refused.\n"
    "A centre distance at or below the mean of the two outside diameters (where the pulleys\n"
    "touch) is refused, and with --centre a belt that would bring them that close is left out.\n"
    "Warnings on standard error, the rows still given: fewer than 6 teeth in mesh on the\n"
    "smaller pulley; a pulley below its profile's usual minimum (" +
    usual_minimum_teeth_text(true) + " teeth). Options may come before or after the operands.\n" +
    "\n"
    "Examples:\n"
    "  tandrel-calc drive --centre 150 T5 20 40\n"
    "  tandrel-calc drive --belt 90 --svg drive.svg T5 20 40\n"
    "  tandrel-calc drive --centre 350 --power 0.75 --rpm 1400 T5 20 50\n";

// --center is the American spelling of --centre, taken as the same option.
constexpr OptionDefinition own_options[] = {
    {"tsv", 0, 0}, {"centre", 0, 1},       {"center", 0, 1}, {"belt", 0, 1},
    {"svg", 0, 1}, {"tension-card", 0, 0}, {"header", 0, 0},
};
constexpr auto options = with_load_options(own_options);

constexpr std::string_view operands[] = {"PROFILE", "Z1", "Z2"};

struct Request {
  DriveRequest what;
  double centre = 0;
  std::int32_t belt_teeth = 0;
};

// --centre or --belt, exactly one of them; a message when that is not so.
std::optional<Request> read_request(const CommandLine& line, std::string& error, bool& show_usage) {
  const std::string* centre = line.value("centre");
  if (const std::string* center = line.value("center")) {
    if (centre) {
      error = in_language(MessageId::centre_given_twice);
      show_usage = true;
      return std::nullopt;
    }
    centre = center;
  }
  const std::string* belt = line.value("belt");
  if (!exactly_one_given(centre, "--centre", belt, "--belt", MessageId::centre_belt_needed,
                         error)) {
    show_usage = true;
    return std::nullopt;
  }
  Request request;
  if (centre) {
    request.what = {DriveRequest::By::centre, *centre};
    const std::optional<double> value = read_length(*centre, "--centre", error, "150");
    if (!value) return std::nullopt;
    request.centre = *value;
  } else {
    request.what = {DriveRequest::By::belt, *belt};
    const std::optional<ToothCount> teeth = read_tooth_count(*belt, error);
    if (!teeth) {
      error = in_language({MessageId::belt_option_value, {}, {Message(error)}});
      return std::nullopt;
    }
    request.belt_teeth = teeth->value;
  }
  return request;
}

// Everything the command line asks, read and checked before anything is computed.
struct Arguments {
  Request request;
  const std::string* svg = nullptr;
  const Profile* profile = nullptr;
  std::int32_t z1 = 0, z2 = 0;
  std::optional<LoadInput> sized;  // present when the load options are given
};

// Reads in the order the errors are reported: the request, the file, the profile, the counts,
// the load.
std::optional<Arguments> read_arguments(const CommandLine& line, std::string& error,
                                        bool& show_usage) {
  std::optional<Request> request = read_request(line, error, show_usage);
  if (!request) return std::nullopt;
  Arguments arguments;
  arguments.request = *request;
  arguments.svg = line.value("svg");
  if (arguments.svg && !read_file_format(*arguments.svg, "--svg", true, error)) {
    return std::nullopt;
  }
  arguments.profile = read_profile(line.operands[0], error);
  if (!arguments.profile) return std::nullopt;
  const std::optional<ToothCount> z1 = read_tooth_count(line.operands[1], error);
  if (!z1) return std::nullopt;
  const std::optional<ToothCount> z2 = read_tooth_count(line.operands[2], error);
  if (!z2) return std::nullopt;
  arguments.z1 = z1->value;
  arguments.z2 = z2->value;
  if (has_load_options(line)) {
    arguments.sized = read_drive_load(line, *arguments.profile, error);
    if (!arguments.sized) return std::nullopt;
  }
  if (line.has("header") && !line.has("tsv")) {
    error = in_language(MessageId::header_is_for_tsv);
    return std::nullopt;
  }
  if (line.has("tension-card") && (!arguments.sized || line.has("tsv"))) {
    error = in_language(arguments.sized ? MessageId::tension_card_not_tsv
                                        : MessageId::tension_card_needs_load);
    return std::nullopt;
  }
  return arguments;
}

// The rows as a table or as tab-separated lines, with the load's columns when sized.
std::string rows_text(const CommandLine& line, const Arguments& arguments,
                      const DriveAnswer& answer, const SizedDrive& sized) {
  const std::vector<load::Sizing>& sizings = sized.sizings;
  std::vector<std::string> names(drive_tsv_names.begin(), drive_tsv_names.end());
  if (arguments.sized) {
    for (std::string_view name : load_tsv_names()) names.emplace_back(name);
  }
  const std::string header = line.has("header") ? tsv_line(names) : "";
  if (!arguments.sized) {
    return line.has("tsv") ? header + drive_tsv(answer.rows)
                           : drive_table(answer.drive, answer.rows);
  }
  if (line.has("tsv")) return header + drive_load_tsv(answer.rows, sizings, *arguments.profile);
  std::string text = drive_load_table(answer.drive, answer.rows, sized, *arguments.sized);
  if (line.has("tension-card")) {
    for (std::size_t i = 0; i < answer.rows.size(); ++i) {
      text += "\n" + tension_card_text(answer.rows[i], sized.ruled[i], *arguments.profile);
    }
  }
  return text;
}

void print_warnings(const Arguments& arguments, const DriveAnswer& answer,
                    const SizedDrive& sized) {
  for (const Warning& warning : answer.warnings) print_warning(in_language(warning.message));
  if (arguments.sized) {
    for (const Warning& warning : sized.warnings) print_warning(load_warning_text(warning));
  }
}

int run_drive(const CommandLine& line) {
  std::string error;
  bool show_usage = false;
  const std::optional<Arguments> arguments = read_arguments(line, error, show_usage);
  if (!arguments) return refuse_command_line(error, show_usage ? &drive_command : nullptr);
  const Request& request = arguments->request;

  const auto answer =
      request.what.by == DriveRequest::By::centre
          ? drive_for_centre(*arguments->profile, arguments->z1, arguments->z2, request.centre)
          : drive_for_belt(*arguments->profile, arguments->z1, arguments->z2, request.belt_teeth);
  if (!answer) {
    print_error(refusal_message(answer.refusal(), request.what));
    return exit_status::refused;
  }
  SizedDrive sized;
  if (arguments->sized) {
    std::optional<SizedDrive> rows =
        size_rows(answer->drive, answer->rows, *arguments->sized, error);
    if (!rows) {
      print_error(error);
      return exit_status::refused;
    }
    sized = std::move(*rows);
  }
  // The file first: when it cannot be written, nothing else is given.
  const std::string* svg = arguments->svg;
  if (svg) {
    if (auto problem = write_output(*svg, drive_svg(*answer))) return not_written(*problem);
  }
  if (!svg || *svg != "-") {
    if (auto problem = write_standard_output(rows_text(line, *arguments, *answer, sized))) {
      return not_written(*problem);
    }
  }
  print_warnings(*arguments, *answer, sized);
  return exit_status::done;
}

}  // namespace

const Command drive_command = {
    .name = "drive",
    .summary = "the whole-tooth belts for two pulleys and a centre distance, and back",
    .usage = usage.c_str(),
    .options = options,
    .operands = operands,
    .last_repeats = false,
    .run = run_drive,
};

}  // namespace tandrel::cli
