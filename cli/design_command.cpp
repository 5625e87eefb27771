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
#include "domain/typed_values.h"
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

struct Window {
  double low;
  double high;
};

std::optional<Window> read_window(const CommandLine& line, std::string& error) {
  const std::string* text = line.value("centre");
  if (const std::string* center = line.value("center")) {
    if (text) {
      error = in_language(MessageId::centre_given_twice);
      return std::nullopt;
    }
    text = center;
  }
  if (!text) {
    error = in_language(MessageId::centre_window_needed);
    return std::nullopt;
  }
  const std::size_t colon = text->find(':');
  if (colon == std::string::npos) {
    error = in_language({MessageId::centre_not_min_max, {"'" + *text + "'"}});
    return std::nullopt;
  }
  const auto low =
      read_positive(text->substr(0, colon), "--centre MIN", "millimetres", error, "300");
  if (!low) return std::nullopt;
  const auto high =
      read_positive(text->substr(colon + 1), "--centre MAX", "millimetres", error, "400");
  if (!high) return std::nullopt;
  if (const auto refusal = centre_window_refusal(*low, *high)) {
    error = refusal_in_language(
        {{MessageId::centre_option_reversed, {"'" + *text + "'"}}, refusal->remedy});
    return std::nullopt;
  }
  return Window{*low, *high};
}

// --ratio I or --driven-rpm N2, into the query, held to the domain's limits.
bool read_ratio(const CommandLine& line, DesignQuery& query, std::string& error) {
  const std::string* ratio = line.value("ratio");
  const std::string* driven = line.value("driven-rpm");
  if (!exactly_one_given(ratio, "--ratio", driven, "--driven-rpm", MessageId::ratio_driven_needed,
                         error)) {
    return false;
  }
  if (ratio) {
    query.ratio = read_limited(*ratio, "--ratio", Input::ratio, error);
    return query.ratio.has_value();
  }
  // The driver's own speed (a ratio of 1) is always taken.
  const double driver_rpm = query.load.rpm;
  query.driven_rpm =
      read_positive(*driven, "--driven-rpm", "rpm", error, drawing::number_text(driver_rpm));
  if (!query.driven_rpm) return false;
  const auto made = design_ratio(query);
  if (made) return true;
  const Refusal& refusal = made.refusal();
  const std::vector<std::string>& args = refusal.reason.args;
  error = refusal_in_language({{MessageId::driven_rpm_option_outside,
                                {"'" + *driven + "'", args.at(1), args.at(2), args.at(3)}},
                               refusal.remedy});
  return false;
}

struct Settings {
  LoadInput input;
  DesignQuery query;
};

bool read_profiles(const CommandLine& line, Settings& settings, std::string& error) {
  if (const std::string* name = line.value("profile")) {
    settings.query.profile = read_profile(*name, error);
    if (!settings.query.profile) return false;
  } else if (line.has("tooth-force")) {
    error = in_language(MessageId::tooth_force_needs_profile);
    return false;
  }
  return read_tooth_force_option(line, settings.input, error);
}

std::optional<std::size_t> read_count(const CommandLine& line, std::string& error) {
  const std::string* text = line.value("count");
  if (!text) return std::nullopt;
  const auto count = read_drive_count(*text, "--count");
  if (!count) {
    error = refusal_in_language(count.refusal());
    return std::nullopt;
  }
  return *count;
}

bool read_tolerance(const CommandLine& line, DesignQuery& query, std::string& error) {
  const std::string* tolerance = line.value("ratio-tolerance");
  if (!tolerance) return true;
  const std::optional<double> percent = read_length(*tolerance, "--ratio-tolerance", error);
  const auto refusal =
      percent ? limit_refusal(Input::ratio_tolerance, *percent / 100) : std::nullopt;
  if (!percent || refusal) {
    error = in_language(
        {MessageId::warning_with_advice,
         {},
         {{MessageId::tolerance_option_not_percentage,
           {"'" + *tolerance + "'", drawing::rounded_text(load::max_ratio_tolerance * 100, 6)}},
          MessageId::give_tolerance_such_as}});
    return false;
  }
  query.ratio_tolerance = *percent / 100;
  return true;
}

bool read_settings(const CommandLine& line, Settings& settings, std::string& error) {
  if (line.has("header") && !line.has("tsv")) {
    error = in_language(MessageId::header_is_for_tsv);
    return false;
  }
  if (line.has("belt-width")) {
    error = in_language(MessageId::belt_width_is_for_drive);
    return false;
  }
  std::optional<LoadInput> input = read_load_input(line, error);
  if (!input) return false;
  settings.input = std::move(*input);
  DesignQuery& query = settings.query;
  query.load = settings.input.request;
  if (!read_ratio(line, query, error)) return false;
  const std::optional<Window> window = read_window(line, error);
  if (!window) return false;
  query.centre_min = window->low;
  query.centre_max = window->high;
  if (!read_tolerance(line, query, error)) return false;
  if (line.has("count")) {
    query.count = read_count(line, error);
    if (!query.count) return false;
  }
  query.small_pulleys = line.has("small-pulleys");
  if (const std::string* path = line.value("belts")) {
    const auto text = read_user_file("--belts", *path, load::max_user_table_bytes, error);
    if (!text) return false;
    load::BeltListFile file = load::read_belt_list(*text);
    if (file.error.kind != load::UserTableError::Kind::none) {
      error = user_table_problem(file.error, "--belts", *path);
      return false;
    }
    query.belts = std::move(file.belts);
  }
  if (!read_profiles(line, settings, error)) return false;
  query.load = settings.input.request;
  return true;
}

std::string design_table(const Settings& settings, const DesignAnswer& answer) {
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> header = {"profile", "Z1", "Z2", "ratio"};
  header.insert(header.end(), drive_header.begin(), drive_header.end());
  for (std::string_view cell : load_header()) header.emplace_back(cell);
  lines.push_back(header);
  for (const load::Candidate& candidate : answer.design.candidates) {
    lines.push_back(candidate_row_texts(candidate));
  }
  std::vector<size_t> widths(header.size());
  for (const auto& line : lines) fit_columns(line, widths);
  const DesignQuery& query = settings.query;
  std::string text = load_sentence(settings.input.power, answer.load, "Z1, which drives");
  text += "Ratio " + real_to_text(answer.ratio) + " within " +
          real_to_text(answer.ratio_tolerance * 100) + " %, centre distance " +
          real_to_text(query.centre_min) + " to " + real_to_text(query.centre_max) + " mm. Tables:";
  for (const ChosenTables& tables : answer.tables) {
    text += " " + std::string(tables.table->profile->name) + " " + table_name(tables) + ";";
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
  const auto design = design_drives(settings.query);
  if (!design && refuses_a_value(design.refusal())) {
    return refuse_command_line(load_refusal_text(design.refusal()), nullptr);
  }
  for (const Warning& warning : design ? design->warnings : design.refusal().warnings) {
    print_warning(load_warning_text(warning));
  }
  if (!design) {
    print_error(load_refusal_text(design.refusal()));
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
    for (const load::Candidate& candidate : design->design.candidates) {
      text += tsv_line(candidate_row_texts(candidate));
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
