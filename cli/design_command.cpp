#include "cli/design_command.h"

#include <cmath>
#include <optional>

#include "calc/convert.h"
#include "calc/profiles.h"
#include "cli/arguments.h"
#include "cli/drive_report.h"
#include "cli/file_output.h"
#include "cli/language.h"
#include "cli/load_report.h"
#include "cli/messages.h"
#include "cli/output.h"
#include "cli/user_file.h"
#include "drawing/number_text.h"
#include "load/search.h"
#include "load/user_tables.h"

namespace tandrel::cli {
namespace {

// The profile names and usual minimum tooth counts come from the profile table.
const std::string usage =
    "usage: tandrel-calc design (--power KW | --torque NM) --rpm N (--ratio I | --driven-rpm N2)\n"
    "                           --centre MIN:MAX [--profile P] [--ratio-tolerance PCT]\n"
    "                           [--count N] [--belts FILE] [--small-pulleys] [--tsv [--header]]\n"
    "                           [--service-factor K] [--table NAME] [--tooth-force FILE]\n"
    "                           [--belt-type endless|open] [--extrapolate] [--peak-torque NM]\n"
    "\n"
    "Finds the drives that carry a load: every pair of pulleys of the ratio (the driving one,\n"
    "Z1, of up to 150 teeth) and every whole belt whose exact centre distance lies in the\n"
    "window, each sized by the belt makers' method (see tandrel-calc drive --help), best first:\n"
    "  1. the narrowest standard belt width that carries the load (teeth and cords),\n"
    "  2. then the smallest pulleys (the sum of the two pitch diameters),\n"
    "  3. then the smallest ratio error,\n"
    "  4. then the centre distance nearest the middle of the window.\n"
    "Each pulley pair is listed once, with its best belt. Pulleys below their profile's usual\n"
    "minimum (" +
    usual_minimum_teeth_text() + " teeth) and belts with fewer than 6 teeth in mesh\n" +
    "are left out unless --small-pulleys is given, and so are pulleys below their belt maker's\n"
    "smallest (tandrel-calc drive --help lists them).\n"
    "\n"
    "  --power KW, --torque NM, --rpm N, --service-factor K (default " +
    drawing::number_text(load::default_service_factor) + ")  the load at Z1\n" +
    "  --ratio I         n1/n2 = Z2/Z1 (2.5 slows down 2.5 times), from " +
    drawing::rounded_text(load::min_ratio, 6) + " to " + drawing::rounded_text(load::max_ratio, 6) +
    "\n"
    "  --driven-rpm N2   or the speed wanted at Z2\n"
    "  --centre MIN:MAX  the centre distances the machine allows, mm (both ends taken)\n"
    "  --profile P       " +
    profile_names_text() + " (default: every profile with a tooth-force table)\n" +
    "  --ratio-tolerance PCT  the largest ratio error taken, percent (default " +
    drawing::rounded_text(100 * load::DesignRequest{}.ratio_tolerance, 6) + ")\n" +
    "  --count N         how many drives to list (default " +
    std::to_string(load::DesignRequest{}.count) + ")\n" +
    "  --belts FILE      only these belts: whole tooth counts, any number a line, '#' comments\n"
    "                    (stock belt lengths are not published openly: any whole count is a belt)\n"
    "  --small-pulleys   also pulleys below the usual minimum (down to the smallest that can\n"
    "                    be made) and fewer teeth in mesh\n"
    "  --table NAME, --tooth-force FILE  the tables, as for drive (--tooth-force needs\n"
    "                    --profile)\n"
    "  --belt-type T, --extrapolate, --peak-torque NM  the makers' rules, as for drive\n"
    "                    (a welded endless belt unless --belt-type open)\n"
    "  --tsv             tab-separated lines without a header, the columns of the table\n"
    "  --header          with --tsv, a first line of the column names: profile, z1, z2, ratio,\n"
    "                    belt_teeth, length_mm, centre_mm, wrap_deg, teeth_in_mesh, then the\n"
    "                    load's columns:\n" +
    load_tsv_help() +

    "  -h, --help        show this text\n"
    "\n"
    "Columns: profile, Z1, Z2, the ratio reached, belt teeth, pitch length, exact centre\n"
    "distance, wrap and teeth in mesh on the smaller pulley, then the load columns of drive.\n"
    "\n"
    "When no drive is found the exit status is 1, and the message says whether none fits the\n"
    "window or none carries the load. Options may come in any order.\n"
    "\n"
    "Example:\n"
    "  tandrel-calc design --power 0.75 --rpm 1400 --ratio 2.5 --centre 300:400\n";

constexpr OptionDefinition own_options[] = {
    {"ratio", 0, 1},  {"driven-rpm", 0, 1}, {"centre", 0, 1},
    {"center", 0, 1}, {"profile", 0, 1},    {"ratio-tolerance", 0, 1},
    {"count", 0, 1},  {"belts", 0, 1},      {"small-pulleys", 0, 0},
    {"tsv", 0, 0},    {"header", 0, 0},
};
constexpr auto options = with_load_options(own_options);

constexpr Bounds ratio_bounds{load::min_ratio, load::max_ratio,
                              "more than one belt stage does (use two stages)",
                              "more than one belt stage does (use two stages)", "2.5"};

struct Window {
  double low;
  double high;
};

std::optional<Window> read_window(const CommandLine& line, std::string& error) {
  const std::string* text = line.value("centre");
  if (const std::string* center = line.value("center")) {
    if (text) {
      error = "--centre given twice (once as --center)";
      return std::nullopt;
    }
    text = center;
  }
  if (!text) {
    error = "--centre MIN:MAX needed: the centre distances the machine allows, in mm";
    return std::nullopt;
  }
  const std::size_t colon = text->find(':');
  if (colon == std::string::npos) {
    error = "--centre '" + *text + "' is not MIN:MAX: give two distances in mm, such as 300:400";
    return std::nullopt;
  }
  const auto low =
      read_positive(text->substr(0, colon), "--centre MIN", "millimetres", error, "300");
  if (!low) return std::nullopt;
  const auto high =
      read_positive(text->substr(colon + 1), "--centre MAX", "millimetres", error, "400");
  if (!high) return std::nullopt;
  if (*low > *high) {
    error = "--centre '" + *text + "': MIN is above MAX: give the smaller distance first";
    return std::nullopt;
  }
  return Window{*low, *high};
}

std::optional<double> read_ratio(const CommandLine& line, double driver_rpm, std::string& error) {
  const std::string* ratio = line.value("ratio");
  const std::string* driven = line.value("driven-rpm");
  if (!exactly_one_given(ratio, "--ratio", driven, "--driven-rpm",
                         "--ratio I or --driven-rpm N2 needed", error)) {
    return std::nullopt;
  }
  if (ratio) {
    return read_bounded(*ratio, "--ratio", "", ratio_bounds, error);
  }
  // The driver's own speed (a ratio of 1) is always taken.
  const std::optional<double> speed =
      read_positive(*driven, "--driven-rpm", "rpm", error, drawing::number_text(driver_rpm));
  if (!speed) return std::nullopt;
  const double i = driver_rpm / *speed;
  if (i >= ratio_bounds.least && i <= ratio_bounds.most) return i;
  // The driven speeds that make a ratio within the bounds, each held to one that does.
  const auto taken = [&](double n2) {
    const double ratio_made = driver_rpm / n2;
    return ratio_made >= ratio_bounds.least && ratio_made <= ratio_bounds.most;
  };
  const double slowest = nudged(driver_rpm / ratio_bounds.most, HUGE_VAL, taken);
  const double fastest = nudged(driver_rpm / ratio_bounds.least, 0, taken);
  error = "--driven-rpm '" + *driven + "' at --rpm " + drawing::number_text(driver_rpm) +
          " is a ratio outside " + drawing::rounded_text(ratio_bounds.least, 6) + " to " +
          drawing::rounded_text(ratio_bounds.most, 6) + ": give a driven speed from " +
          drawing::number_text(slowest) + " to " + drawing::number_text(fastest) +
          " rpm, or use two stages";
  return std::nullopt;
}

struct Settings {
  LoadInput input;
  load::DesignRequest request;
  std::vector<BeltTables> tables;  // one per profile searched
  std::vector<load::ProfileBelt> profiles;
  std::vector<std::int32_t> belts;
  std::vector<std::string> left_out;  // why a profile is not searched
};

bool read_profiles(const CommandLine& line, Settings& settings, std::string& error) {
  const Profile* only = nullptr;
  if (const std::string* name = line.value("profile")) {
    only = read_profile(*name, error);
    if (!only) return false;
  } else if (line.has("tooth-force")) {
    error = "--tooth-force needs --profile: a tooth-force table is for one profile";
    return false;
  }
  const auto user_rows = read_tooth_force_option(line, error);
  if (!user_rows) return false;
  for (const Profile& profile : profile_table) {
    if (only && &profile != only) continue;
    std::string why;
    std::optional<BeltTables> tables = belt_tables(line, profile, &*user_rows, why);
    if (tables) {
      settings.tables.push_back(std::move(*tables));
    } else if (only) {
      error = why;
      return false;
    } else {
      // Searching every profile, one without a table is left out, and said so.
      settings.left_out.push_back(std::string(profile.name) + " left out: " + why);
    }
  }
  if (settings.tables.empty()) {
    error = "no profile has a tooth-force table" +
            std::string(line.has("table") ? " of that name" : "") + ": give --profile P";
    return false;
  }
  for (std::size_t i = 0; i < settings.tables.size(); ++i) {
    settings.profiles.push_back({settings.tables[i].table->profile, settings.tables[i].belt()});
  }
  return true;
}

// The domain's refusal that the window reaches past every belt, in the companion's options.
std::string window_message(const load::DesignRequest& request, const LoadRefusal& refusal) {
  const std::string most = drawing::rounded_text(refusal.farthest, 6);
  return "--centre MAX " + drawing::number_text(request.centre_max) + " mm is beyond " + most +
         " mm, half the longest belt taken (" + std::to_string(drive::max_belt_teeth) + " " +
         std::string(refusal.longest->name) + " teeth): give MAX up to " + most;
}

std::optional<std::int32_t> read_count(const CommandLine& line, std::string& error) {
  const std::string* text = line.value("count");
  if (!text) return static_cast<std::int32_t>(load::DesignRequest{}.count);
  const std::optional<ToothCount> count = read_tooth_count(*text, error);
  if (!count || static_cast<std::size_t>(count->value) > load::max_count) {
    error = "--count '" + *text + "' is not a whole number from 1 to " +
            std::to_string(load::max_count) + ": give how many drives";
    return std::nullopt;
  }
  return count->value;
}

bool read_settings(const CommandLine& line, Settings& settings, std::string& error) {
  if (line.has("header") && !line.has("tsv")) {
    error = "--header is for --tsv: the table has its own header";
    return false;
  }
  if (line.has("belt-width")) {
    error = "--belt-width is for drive: design chooses the narrowest width that carries";
    return false;
  }
  std::optional<LoadInput> input = read_load_input(line, error);
  if (!input) return false;
  settings.input = std::move(*input);
  load::DesignRequest& request = settings.request;
  request.load = settings.input.load;
  request.rules = settings.input.rules;
  const std::optional<double> ratio = read_ratio(line, request.load.driver_rpm, error);
  if (!ratio) return false;
  request.ratio = *ratio;
  const std::optional<Window> window = read_window(line, error);
  if (!window) return false;
  request.centre_min = window->low;
  request.centre_max = window->high;
  if (const std::string* tolerance = line.value("ratio-tolerance")) {
    const std::optional<double> percent = read_length(*tolerance, "--ratio-tolerance", error);
    const double most = load::max_ratio_tolerance * 100;
    if (!percent || *percent > most) {
      error = "--ratio-tolerance '" + *tolerance + "' is not a percentage from 0 to " +
              drawing::rounded_text(most, 6) + ": give one such as 2";
      return false;
    }
    request.ratio_tolerance = *percent / 100;
  }
  const std::optional<std::int32_t> count = read_count(line, error);
  if (!count) return false;
  request.count = static_cast<std::size_t>(*count);
  request.small_pulleys = line.has("small-pulleys");
  if (const std::string* path = line.value("belts")) {
    const auto text = read_user_file("--belts", *path, load::max_user_table_bytes, error);
    if (!text) return false;
    load::BeltListFile file = load::read_belt_list(*text);
    if (file.error.kind != load::UserTableError::Kind::none) {
      error = user_table_problem(file.error, "--belts", *path);
      return false;
    }
    settings.belts = std::move(file.belts);
    request.belts = settings.belts;
  }
  if (!read_profiles(line, settings, error)) return false;
  request.profiles = settings.profiles;
  return true;
}

std::vector<std::string> candidate_cells(const load::Candidate& c) {
  std::vector<std::string> cells = {
      std::string(c.drive.profile->name), std::to_string(c.drive.first.teeth),
      std::to_string(c.drive.second.teeth),
      drawing::fixed_text(double(c.drive.second.teeth) / c.drive.first.teeth, 4)};
  for (std::string& cell : drive_row_texts(c.row)) cells.push_back(std::move(cell));
  for (std::string& cell : load_cells(c.sizing, *c.drive.profile)) cells.push_back(std::move(cell));
  return cells;
}

std::string design_table(const Settings& settings, const load::Design& design) {
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> header = {"profile", "Z1", "Z2", "ratio"};
  header.insert(header.end(), drive_header.begin(), drive_header.end());
  for (std::string_view cell : load_header()) header.emplace_back(cell);
  lines.push_back(header);
  for (const load::Candidate& candidate : design.candidates) {
    lines.push_back(candidate_cells(candidate));
  }
  std::vector<size_t> widths(header.size());
  for (const auto& line : lines) fit_columns(line, widths);
  const load::DesignRequest& request = settings.request;
  std::string text = load_sentence(settings.input, "Z1, which drives");
  text += "Ratio " + real_to_text(request.ratio) + " within " +
          real_to_text(request.ratio_tolerance * 100) + " %, centre distance " +
          real_to_text(request.centre_min) + " to " + real_to_text(request.centre_max) +
          " mm. Tables:";
  for (const BeltTables& tables : settings.tables) {
    text += " " + std::string(tables.table->profile->name) + " " + tables.name + ";";
  }
  text.back() = '.';
  text +=
      "\nBest first: the narrowest belt that carries, the smallest pulleys, the smallest "
      "ratio error, the centre nearest the middle.\n";
  for (const auto& line : lines) text += table_line(line, widths);
  return text;
}

int run_design(const CommandLine& line) {
  std::string error;
  Settings settings;
  if (!read_settings(line, settings, error)) return refuse_command_line(error, nullptr);
  const auto design = design_drives(settings.request);
  if (!design && design.refusal().kind == LoadRefusal::Kind::window_beyond) {
    return refuse_command_line(window_message(settings.request, design.refusal()), nullptr);
  }
  for (const std::string& why : settings.left_out) print_warning(why);
  if (!design) {
    print_error(design.refusal().kind == LoadRefusal::Kind::none_carries
                    ? refusal_in_language(design.refusal())
                    : "no drive of that ratio fits the centre window: widen the window or the "
                      "--ratio-tolerance, or allow --small-pulleys");
    return exit_status::refused;
  }
  std::string text;
  if (line.has("tsv")) {
    if (line.has("header")) {
      std::vector<std::string> names = {"profile", "z1", "z2", "ratio"};
      names.insert(names.end(), drive_tsv_names.begin(), drive_tsv_names.end());
      for (std::string_view name : load_tsv_names()) names.emplace_back(name);
      text += tsv_line(names);
    }
    for (const load::Candidate& candidate : design->candidates) {
      text += tsv_line(candidate_cells(candidate));
    }
  } else {
    text = design_table(settings, *design);
  }
  if (auto problem = write_standard_output(text)) return not_written(*problem);
  return exit_status::done;
}

}  // namespace

const Command design_command = {
    .name = "design",
    .summary = "the drives that carry a load at a ratio within a centre window",
    .usage = usage.c_str(),
    .options = options,
    .operands = {},
    .last_repeats = false,
    .run = run_design,
};

}  // namespace tandrel::cli
