// The load options of `drive` and `design` and what they say: the command line's values read
// into the domain's load request (domain/load_answers.h), the sizing columns of each row, the
// captions, and the domain's warnings and refusals in the companion's words.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "domain/load_answers.h"
#include "load/sizing.h"

namespace tandrel::cli {

// The options both commands take, for their option lists.
inline constexpr OptionDefinition load_option_definitions[] = {
    {"power", 0, 1},       {"torque", 0, 1},      {"rpm", 0, 1},         {"service-factor", 0, 1},
    {"belt-width", 0, 1},  {"table", 0, 1},       {"tooth-force", 0, 1}, {"belt-type", 0, 1},
    {"extrapolate", 0, 0}, {"peak-torque", 0, 1},
};

// A command's own options followed by the load options.
template <std::size_t N>
constexpr auto with_load_options(const OptionDefinition (&own)[N]) {
  constexpr std::size_t load_count = std::size(load_option_definitions);
  std::array<OptionDefinition, N + load_count> all{};
  for (std::size_t i = 0; i < N; ++i) all[i] = own[i];
  for (std::size_t i = 0; i < load_count; ++i) all[N + i] = load_option_definitions[i];
  return all;
}

// Whether any load option is given (the drive command then sizes its rows).
bool has_load_options(const CommandLine& line);

// The load as the command line gives it: the domain's request, and the power as typed for the
// caption.
struct LoadInput {
  LoadRequest request;
  std::string power;  // the power as given, empty when --torque was
};

// --power KW or --torque NM, with --rpm N and --service-factor K, the makers' rules' options
// --belt-type endless|open, --extrapolate, --peak-torque NM, and --table NAME: each value held
// to the domain's limits as it is read, in that order; nothing, with `error`, when one cannot
// be taken.
std::optional<LoadInput> read_load_input(const CommandLine& line, std::string& error);

// The user's tooth-force file (--tooth-force FILE), read into the input's table choice; false,
// with `error`, when it cannot be taken.
bool read_tooth_force_option(const CommandLine& line, LoadInput& input, std::string& error);

// The profile's tables as the load input chooses them (domain/load_answers.h: choose_tables);
// nothing, with the refusal in `error`.
std::optional<ChosenTables> read_tables(const LoadInput& input, const Profile& profile,
                                        std::string& error);

// --belt-width MM, when given and one of the tables' widths; `error` otherwise.
std::optional<double> read_belt_width(const CommandLine& line, const ChosenTables& tables,
                                      bool& given, std::string& error);

// The table as the captions name it: "ELATECH", or "your table 'FILE'".
std::string table_name(const ChosenTables& tables);

// "Load: 0.75 kW at 1400 rpm = 5.116 N·m on DRIVER; service factor 1.4 (default), ..."
std::string load_sentence(const std::string& power, const TakenLoad& load, std::string_view driver);

// "Load: 0.75 kW at 1400 rpm = 5.116 N·m on the 20-tooth pulley; service factor 1.4 (default).
//  Table: ELATECH ... (T5)."
std::string load_caption(const LoadInput& input, const drive::Drive& drive,
                         const SizedDrive& sized);

// Whether a refusal of the load is about a value the command line gave (exit status 2) rather
// than a load the drive cannot carry (1).
bool refuses_a_value(const LoadRefusal& refusal);

// The domain's refusal of a load or a search in the companion's words: the options that give
// the remedy named ("give --rpm 48000 or less").
std::string load_refusal_text(const LoadRefusal& refusal);

// A warning of the sized load or the search in the companion's words (without "tandrel-calc:
// warning: ").
std::string load_warning_text(const Warning& warning);

// The sizing columns' header (units in it), for tables; their cells are the domain's
// load_row_texts.
std::span<const std::string_view> load_header();

// The names of the load's TSV columns for --tsv --header, in the order of load_row_texts.
std::span<const std::string_view> load_tsv_names();

// What the TSV columns are, for --help: "ze the teeth in mesh counted, fspez_n_cm ...".
std::string load_tsv_help();

// The tension card of a sized row: what a sonic tension meter is set to (mass per metre,
// width, span) and the window of the span's frequency ±10 % around the target pretension.
std::string tension_card_text(const drive::Row& row, const load::RuledSizing& ruled,
                              const Profile& profile);

// Where each shipped table's rules come from, for --help: whose welded-belt rule, whose
// pretension rule, the speed limit and the smallest pulley.
std::string rules_help();

// What the maker's rules say of a drive's belt in the caption: "ze its teeth in mesh (at most 6
// on a welded endless belt, its cords carrying 50 % of the table's limit); Fv ... (Ft/2)".
std::string rules_text(const load::RuleOptions& options, const load::MakerRules& rules);

}  // namespace tandrel::cli
