#include "cli/load_report.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/convert.h"
#include "cli/arguments.h"
#include "cli/language.h"
#include "cli/output.h"
#include "cli/user_file.h"
#include "domain/messages.h"
#include "drawing/number_text.h"
#include "load/user_tables.h"

namespace tandrel::cli {
namespace {

using drawing::fixed_text;

std::string small_pulley(const drive::Drive& drive) {
  return "the " + std::to_string(std::min(drive.first.teeth, drive.second.teeth)) + "-tooth pulley";
}

// The power at that speed as the domain takes it (its limits, then the torque it makes), the
// remedy naming the option to change.
bool power_taken(const std::string& text, double kw, double rpm, std::string& error) {
  const std::optional<LoadRefusal> refusal = power_refusal(kw, rpm);
  if (!refusal) return true;
  const bool above = refusal->kind == LoadRefusal::Kind::torque_above;
  const std::vector<std::string>& args = refusal->reason.args;
  error = refusal_in_language(
      {{above ? MessageId::option_power_torque_above : MessageId::option_power_torque_below,
        {"'" + text + "'", args.at(1), args.at(2)},
        refusal->reason.inner},
       {MessageId::give_option_or_more,
        {above ? "--rpm" : "--power", drawing::number_text(refusal->remedy_value)}}});
  return false;
}

// --belt-type endless|open, --extrapolate, --peak-torque NM (held as the torque is).
bool read_rule_options(const CommandLine& line, load::RuleOptions& rules, std::string& error) {
  if (const std::string* type = line.value("belt-type")) {
    if (*type == "endless") {
      rules.belt_type = load::BeltType::endless;
    } else if (*type == "open") {
      rules.belt_type = load::BeltType::open;
    } else {
      error = in_language({MessageId::belt_type_unknown, {"'" + *type + "'"}});
      return false;
    }
  }
  rules.extrapolate = line.has("extrapolate");
  if (const std::string* peak = line.value("peak-torque")) {
    const std::optional<double> nm =
        read_limited(*peak, "--peak-torque", Input::peak_torque, error);
    if (!nm) return false;
    rules.peak_torque = *nm;
  }
  return true;
}

// The domain's words for a remedy or a reason, and the companion's naming its options.
struct Words {
  MessageId domain;
  MessageId companion;
};
constexpr Words companion_words[] = {
    {MessageId::drive_at_or_less_or_smaller, MessageId::give_rpm_option_or_less_or_smaller},
    {MessageId::continue_table_or_force, MessageId::give_extrapolate_or_file},
    {MessageId::drive_at_or_less_or_force, MessageId::give_rpm_option_or_less_or_file},
    {MessageId::lower_speed_or_force, MessageId::lower_speed_or_file},
    {MessageId::give_makers_tooth_force, MessageId::give_makers_tooth_force_option},
    {MessageId::give_makers_table, MessageId::give_makers_table_option},
    {MessageId::give_wider_belt, MessageId::give_wider_belt_width_option},
    {MessageId::give_wider_belt_or_larger_pulleys, MessageId::give_wider_belt_width_or_larger},
    {MessageId::widen_window, MessageId::widen_window_options},
    {MessageId::give_a_profile, MessageId::give_profile_option},
    {MessageId::give_widths, MessageId::give_list},
    {MessageId::centre_beyond_longest_belt, MessageId::centre_max_option_beyond},
    {MessageId::give_window_up_to, MessageId::give_max_up_to},
};

// The message with the companion's words in place of the domain's, within it too. An unknown
// table is said in one sentence, the tables it has named.
Message in_companion_words(Message message) {
  if (message.id == MessageId::warning_with_advice && message.inner.size() == 2 &&
      message.inner[0].id == MessageId::no_such_table) {
    const std::vector<std::string>& args = message.inner[0].args;
    return {MessageId::table_option_unknown, {args.at(0), args.at(1), message.inner[1].args.at(0)}};
  }
  for (const Words& words : companion_words) {
    if (message.id == words.domain) message.id = words.companion;
  }
  for (Message& inner : message.inner) inner = in_companion_words(std::move(inner));
  return message;
}

}  // namespace

bool has_load_options(const CommandLine& line) {
  return std::any_of(std::begin(load_option_definitions), std::end(load_option_definitions),
                     [&](const OptionDefinition& option) { return line.has(option.name); });
}

std::optional<LoadInput> read_load_input(const CommandLine& line, std::string& error) {
  const std::string* power = line.value("power");
  const std::string* torque = line.value("torque");
  if (!exactly_one_given(power, "--power", torque, "--torque", MessageId::power_torque_needed,
                         error)) {
    return std::nullopt;
  }
  const std::string* rpm = line.value("rpm");
  if (!rpm) {
    error = in_language(MessageId::rpm_needed);
    return std::nullopt;
  }
  LoadInput input;
  LoadRequest& request = input.request;
  const std::optional<double> speed = read_limited(*rpm, "--rpm", Input::speed, error);
  if (!speed) return std::nullopt;
  request.rpm = *speed;
  if (power) {
    const std::optional<double> kw = read_limited(*power, "--power", Input::power, error);
    if (!kw || !power_taken(*power, *kw, *speed, error)) return std::nullopt;
    input.power = *power;
    request.power = *kw;
  } else {
    request.torque = read_limited(*torque, "--torque", Input::torque, error);
    if (!request.torque) return std::nullopt;
  }
  if (!read_rule_options(line, request.rules, error)) return std::nullopt;
  if (const std::string* factor = line.value("service-factor")) {
    request.service_factor =
        read_limited(*factor, "--service-factor", Input::service_factor, error);
    if (!request.service_factor) return std::nullopt;
  }
  if (const std::string* table = line.value("table")) request.tables.name = *table;
  return input;
}

std::string table_name(const ChosenTables& tables) {
  return tables.users() ? "your table '" + tables.file + "'" : std::string(tables.table->name);
}

bool read_tooth_force_option(const CommandLine& line, LoadInput& input, std::string& error) {
  const std::string* path = line.value("tooth-force");
  if (!path) return true;
  const std::optional<std::string> text =
      read_user_file("--tooth-force", *path, load::max_user_table_bytes, error);
  if (!text) return false;
  load::ToothForceFile file = load::read_tooth_force(*text);
  if (file.error.kind != load::UserTableError::Kind::none) {
    error = user_table_problem(file.error, "--tooth-force", *path);
    return false;
  }
  input.request.tables.tooth_force = std::move(file.rows);
  input.request.tables.file = *path;
  return true;
}

std::optional<ChosenTables> read_tables(const LoadInput& input, const Profile& profile,
                                        std::string& error) {
  auto chosen = choose_tables(profile, input.request.tables);
  if (!chosen) {
    error = load_refusal_text(chosen.refusal());
    return std::nullopt;
  }
  return std::move(*chosen);
}

std::optional<double> read_belt_width(const CommandLine& line, const ChosenTables& tables,
                                      bool& given, std::string& error) {
  const std::string* text = line.value("belt-width");
  given = text != nullptr;
  if (!text) return std::nullopt;
  const std::optional<double> width =
      read_positive(*text, "--belt-width", "millimetres", error,
                    drawing::number_text(tables.table->widths.front().belt));
  if (!width) return std::nullopt;
  const std::optional<LoadRefusal> refusal = width_refusal(tables, *width);
  if (!refusal) return *width;
  const std::vector<std::string>& args = refusal->reason.args;
  error =
      refusal_in_language({{MessageId::belt_width_option_not_in, {*text, args.at(1), args.at(2)}},
                           in_companion_words(refusal->remedy)});
  return std::nullopt;
}

bool refuses_a_value(const LoadRefusal& refusal) {
  using Kind = LoadRefusal::Kind;
  switch (refusal.kind) {
    case Kind::sizing:
    case Kind::too_fast:
    case Kind::beyond_table:
    case Kind::none_fits:
    case Kind::none_carries:
      return false;
    default:
      return true;
  }
}

std::string load_refusal_text(const LoadRefusal& refusal) {
  return in_language(in_companion_words(message_of(refusal)));
}

std::string load_warning_text(const Warning& warning) {
  return in_language(in_companion_words(warning.message));
}

std::string load_sentence(const std::string& power, const TakenLoad& taken,
                          std::string_view driver) {
  const load::Load& load = taken.load;
  std::string text = "Load: ";
  if (!power.empty()) {
    text += power + " kW at " + real_to_text(load.driver_rpm) +
            " rpm = " + fixed_text(load.torque, 3) + " N·m";
  } else {
    text += fixed_text(load.torque, 3) + " N·m at " + real_to_text(load.driver_rpm) + " rpm";
  }
  return text + " on " + std::string(driver) + "; service factor " +
         real_to_text(load.service_factor) + (taken.default_factor ? " (default)" : "") +
         ", design torque " + fixed_text(load.torque * load.service_factor, 3) + " N·m.\n";
}

std::string load_caption(const LoadInput& input, const drive::Drive& drive,
                         const SizedDrive& sized) {
  const ChosenTables& tables = sized.tables;
  const std::string source = tables.users() ? "tooth force from " + table_name(tables) +
                                                  ", widths, cords and mass from " +
                                                  std::string(tables.table->name)
                                            : std::string(tables.table->source);
  return load_sentence(input.power, sized.load,
                       "the " + std::to_string(drive.first.teeth) + "-tooth pulley") +
         "Table: " + source + ", " + std::string(drive.profile->name) + "; tooth force at " +
         small_pulley(drive) + "'s speed, " + rules_text(input.request.rules, *sized.rules) + ".\n";
}

std::string rules_text(const load::RuleOptions& options, const load::MakerRules& rules) {
  const load::MeshLimits limits = load::mesh_limits(rules, options.belt_type);
  const bool endless = options.belt_type == load::BeltType::endless;
  return "ze its teeth in mesh (at most " + std::to_string(limits.max_counted_teeth) + " on " +
         (endless ? "a welded endless" : "an open-length") + " belt, its cords carrying " +
         real_to_text(limits.cord_fraction * 100) +
         " % of the table's limit); Fv the static pretension per strand (" +
         (rules.pretension == load::PretensionRule::breco_bands
              ? "Ft/3, Ft/2 or 2*Ft/3 by the belt's teeth, " + std::string(rules.pretension_source)
              : std::string("Ft/2")) +
         ")";
}

std::span<const std::string_view> load_header() {
  static constexpr std::string_view header[] = {
      "ze",       "Fspez N/cm", "Ft N", "need mm", "width mm", "face mm", "capacity N",
      "margin %", "cords",      "Fv N", "shaft N", "v m/s",    "span mm", "span Hz"};
  return header;
}

std::span<const std::string_view> load_tsv_names() {
  static constexpr std::string_view names[] = {
      "ze",           "fspez_n_cm",     "ft_n",       "need_mm", "width_mm",
      "face_mm",      "capacity_n",     "margin_pct", "cords",   "pretension_n",
      "shaft_load_n", "belt_speed_m_s", "span_mm",    "span_hz"};
  static_assert(std::size(names) == 14);
  return names;
}

std::string load_tsv_help() {
  return "  ze the teeth in mesh counted; fspez_n_cm the tooth force per cm of width; ft_n the\n"
         "  pull Ft; need_mm the width the teeth need; width_mm the width chosen; face_mm its\n"
         "  pulley face (- where none is published); capacity_n Fspez*ze*b; margin_pct the\n"
         "  capacity over Ft less 1, percent; cords ok or over (Ft + Fv + m*v^2 against the belt\n"
         "  type's share of the cords' limit); pretension_n Fv per strand; shaft_load_n\n"
         "  2*Fv*sin(wrap/2); belt_speed_m_s; span_mm the free span; span_hz its natural\n"
         "  frequency at Fv (- without a mass)\n";
}

std::string tension_card_text(const drive::Row& row, const load::RuledSizing& ruled,
                              const Profile& profile) {
  const TensionCard card = tandrel::tension_card(row, ruled, profile);
  std::string text = in_language(card.title) + ":\n";
  for (const TensionCard::Line& line : card.lines) {
    text += "  " + padded(in_language(line.label), 16) + in_language(line.value) + "\n";
  }
  return text + "  " + help_line(in_language(card.how), 2, 78);
}

std::string rules_help() {
  std::string text;
  for (const load::MakerRules& rules : load::shipped_rules()) {
    text += help_line(
        "  " + std::string(rules.name) + " " + std::string(rules.profile->name) +
            ": welded endless belts: " +
            (rules.welded_borrowed.empty() ? std::string("by the catalogue's own rule")
                                           : std::string(rules.welded_borrowed)) +
            "; pretension: " +
            (rules.pretension == load::PretensionRule::breco_bands
                 ? "the catalogue's own rule (" + std::string(rules.pretension_source) + ")"
                 : std::string(rules.pretension_source)) +
            "; at most " + drawing::number_text(rules.max_speed) + " m/s (" +
            std::string(rules.speed_source) + ")" +
            (rules.min_pulley_teeth > 0
                 ? "; pulleys of " + std::to_string(rules.min_pulley_teeth) + " teeth or more (" +
                       std::string(rules.min_pulley_source) + ")"
                 : std::string()),
        4, 80);
  }
  return text;
}

}  // namespace tandrel::cli
