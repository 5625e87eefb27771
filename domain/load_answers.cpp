#include "domain/load_answers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "calc/convert.h"
#include "domain/drive_answers.h"
#include "domain/messages.h"
#include "drawing/number_text.h"

namespace tandrel {
namespace {

using Kind = LoadRefusal::Kind;
using drawing::fixed_text;
using drawing::number_text;
using drawing::rounded_text;

// The first value from `from` on, stepping by one in the double's last place towards
// `direction`, for which `taken` holds (at most 64 steps): a limit divided out is a bit off
// either way, and a remedy must be a value that is taken.
template <typename Taken>
double nudged(double from, double direction, Taken taken) {
  double value = from;
  for (int step = 0; step < 64 && !taken(value); ++step) value = std::nextafter(value, direction);
  return value;
}

// What one input may be, and why no less and no more; the reasons are those beside the limits
// in load/sizing.h and load/search.h. `least` 0: above zero, refused as not above zero (the
// `below` reason is never said).
struct Limits {
  Input input;
  double least;
  double most;
  MessageId below;
  MessageId above;
  const char* unit;  // as the messages write it after a number: " rpm", or nothing
};

constexpr Limits limits_table[] = {
    {Input::speed, 0, load::max_rpm, MessageId::as_given, MessageId::faster_than_any_belt_runs,
     " rpm"},
    {Input::power, 0, load::max_kilowatts, MessageId::as_given,
     MessageId::more_than_any_belt_carries, " kW"},
    {Input::torque, load::min_torque, load::max_torque, MessageId::less_than_any_drive_sized,
     MessageId::more_than_strongest_cords, " N·m"},
    {Input::peak_torque, load::min_torque, load::max_torque, MessageId::less_than_any_drive_sized,
     MessageId::more_than_strongest_cords, " N·m"},
    {Input::service_factor, load::min_service_factor, load::max_service_factor,
     MessageId::factors_start_at_one, MessageId::beyond_makers_factors, ""},
    {Input::ratio, load::min_ratio, load::max_ratio, MessageId::more_than_one_stage,
     MessageId::more_than_one_stage, ""},
};

const Limits& limits_of(Input input) {
  return *std::find_if(std::begin(limits_table), std::end(limits_table),
                       [&](const Limits& limits) { return limits.input == input; });
}

LoadRefusal refusal_of(Kind kind, Message reason, Message remedy, Input concerns,
                       Refused refused = Refused::cannot_exist, double remedy_value = 0) {
  LoadRefusal refusal;
  refusal.remedy_value = remedy_value;
  refusal.reason = std::move(reason);
  refusal.remedy = std::move(remedy);
  refusal.concerns = concerns;
  refusal.refused = refused;
  refusal.kind = kind;
  return refusal;
}

// The limits are round numbers: as a table writes them, trailing zeros dropped.
std::string limit_text(double limit) {
  return rounded_text(limit, 6);
}

Message the_pulley(const drive::Drive& drive) {
  return {MessageId::the_tooth_pulley,
          {std::to_string(std::min(drive.first.teeth, drive.second.teeth))}};
}

Message pulleys_of(const drive::Drive& drive) {
  return {MessageId::pulleys_of,
          {std::to_string(drive.first.teeth), std::to_string(drive.second.teeth)}};
}

}  // namespace

std::optional<LoadRefusal> power_refusal(double kw, double rpm) {
  if (auto refusal = limit_refusal(Input::power, kw)) return refusal;
  const auto torque = load::torque_from_power;
  const std::vector<std::string> given{number_text(kw), number_text(rpm)};
  if (torque(kw, rpm) > load::max_torque) {
    const double speed = nudged(torque(kw, load::max_torque), HUGE_VAL,
                                [&](double n) { return torque(kw, n) <= load::max_torque; });
    return refusal_of(Kind::torque_above,
                      {MessageId::power_torque_above,
                       {given[0], given[1], limit_text(load::max_torque)},
                       {MessageId::more_than_strongest_cords}},
                      {MessageId::give_speed_or_more, {number_text(speed)}}, Input::speed,
                      Refused::beyond_limit, speed);
  }
  if (torque(kw, rpm) < load::min_torque) {
    const double power = nudged(load::min_torque / torque(1, rpm), HUGE_VAL,
                                [&](double p) { return torque(p, rpm) >= load::min_torque; });
    return refusal_of(Kind::torque_below,
                      {MessageId::power_torque_below,
                       {given[0], given[1], limit_text(load::min_torque)},
                       {MessageId::less_than_any_drive_sized}},
                      {MessageId::give_power_or_more, {number_text(power)}}, Input::power,
                      Refused::beyond_limit, power);
  }
  return std::nullopt;
}

Answer<ChosenTables, LoadRefusal> choose_tables(const Profile& profile, const TableChoice& choice) {
  // The user's rows as load/user_tables.h reads them: the speed rising from 0, the force above 0.
  double rpm_before = -1;
  for (const load::ToothForceRow& row : choice.tooth_force) {
    if (!(row.rpm > rpm_before && std::isfinite(row.rpm) && row.force > 0 &&
          std::isfinite(row.force))) {
      return refusal_of(Kind::unknown_table, MessageId::tooth_force_rows_not_taken,
                        MessageId::give_rows_rising, Input::table, Refused::beyond_limit);
    }
    rpm_before = row.rpm;
  }
  ChosenTables chosen;
  chosen.table =
      choice.name.empty() ? load::default_table(profile) : load::find_table(profile, choice.name);
  if (!chosen.table && choice.name.empty()) {
    return refusal_of(Kind::no_tooth_force,
                      {MessageId::no_tooth_force_published, {std::string(profile.name)}},
                      MessageId::give_makers_table, Input::table);
  }
  if (!chosen.table) {
    std::vector<std::string_view> shipped;
    for (const load::LoadTable& table : load::shipped_tables()) {
      if (table.profile == &profile) shipped.push_back(table.name);
    }
    return refusal_of(
        Kind::unknown_table, {MessageId::no_such_table, {choice.name, std::string(profile.name)}},
        {MessageId::use_table, {list_argument(shipped)}}, Input::table, Refused::beyond_limit);
  }
  chosen.tooth_force = choice.tooth_force;
  chosen.file = choice.file;
  if (!chosen.users() && chosen.table->tooth_force.empty()) {
    return refusal_of(Kind::no_tooth_force,
                      {MessageId::no_tooth_force_published, {std::string(profile.name)}},
                      MessageId::give_makers_table, Input::table);
  }
  return chosen;
}

namespace {

// The load's values held to their limits, in the order a front end reads them: the power or the
// torque, the speed, the power, the torque it makes, the peak, the factor.
std::optional<LoadRefusal> load_refusal(const LoadRequest& request, TakenLoad& taken) {
  if (request.power.has_value() == request.torque.has_value()) {
    return refusal_of(Kind::power_or_torque,
                      {request.power ? MessageId::power_and_torque : MessageId::power_or_torque},
                      MessageId::give_power_or_torque, Input::power);
  }
  if (auto refusal = limit_refusal(Input::speed, request.rpm)) return refusal;
  if (request.power) {
    if (auto refusal = power_refusal(*request.power, request.rpm)) return refusal;
    taken.load.torque = load::torque_from_power(*request.power, request.rpm);
  } else {
    if (auto refusal = limit_refusal(Input::torque, *request.torque)) return refusal;
    taken.load.torque = *request.torque;
  }
  taken.load.driver_rpm = request.rpm;
  if (request.rules.peak_torque != 0) {
    if (auto refusal = limit_refusal(Input::peak_torque, request.rules.peak_torque)) return refusal;
  }
  taken.load.service_factor = load::default_service_factor;
  taken.default_factor = !request.service_factor;
  if (request.service_factor) {
    if (auto refusal = limit_refusal(Input::service_factor, *request.service_factor)) {
      return refusal;
    }
    taken.load.service_factor = *request.service_factor;
  }
  return std::nullopt;
}

}  // namespace

std::optional<LoadRefusal> width_refusal(const ChosenTables& chosen, double width) {
  const auto widths = chosen.table->widths;
  if (std::any_of(widths.begin(), widths.end(),
                  [&](const load::WidthData& data) { return data.belt == width; })) {
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (const load::WidthData& data : widths) names.push_back(number_text(data.belt));
  std::vector<std::string_view> views(names.begin(), names.end());
  return refusal_of(Kind::width_not_in,
                    {MessageId::not_a_table_width,
                     {number_text(width), std::string(chosen.table->profile->name),
                      std::string(chosen.table->name)}},
                    {MessageId::give_widths, {list_argument(views)}}, Input::belt_width,
                    Refused::beyond_limit, widths.front().belt);
}

namespace {

// The speed at which the tooth force of the table falls to nothing, and what to give.
LoadRefusal sizing_refusal(const drive::Drive& drive, const ChosenTables& chosen,
                           load::Sizing sizing) {
  LoadRefusal refusal;
  refusal.kind = Kind::sizing;
  switch (sizing.refusal) {
    case load::Refusal::none:
    case load::Refusal::no_tooth_force:  // the table's choice refuses it first
      refusal.reason = {MessageId::no_tooth_force_published, {std::string(drive.profile->name)}};
      refusal.remedy = MessageId::give_makers_table;
      refusal.concerns = Input::table;
      break;
    case load::Refusal::width_not_standard:  // width_refusal refuses it first
      refusal = *width_refusal(chosen, sizing.width.belt);
      refusal.kind = Kind::sizing;
      break;
    case load::Refusal::speed_beyond_table:
      refusal.remedy_value = load::fastest_driver_rpm(drive, chosen.tables());
      refusal.reason = {MessageId::tooth_force_fallen,
                        {rounded_text(sizing.small_rpm, 1)},
                        {the_pulley(drive), chosen.named()}};
      refusal.remedy = refusal.remedy_value > 0 ? Message{MessageId::drive_at_or_less_or_force,
                                                          {number_text(refusal.remedy_value)}}
                                                : Message{MessageId::lower_speed_or_force};
      refusal.concerns = Input::speed;
      break;
    case load::Refusal::not_finite:
      refusal.reason = {MessageId::load_too_large_to_hold,
                        {number_text(sizing.tooth_force)},
                        {the_pulley(drive)}};
      refusal.remedy = MessageId::give_makers_tooth_force;
      refusal.concerns = Input::power;
      break;
  }
  refusal.sizing = std::move(sizing);
  return refusal;
}

// The driver speed at which the belt runs at `limit` m/s: v = π·d1·n1/60000, held to a
// whole speed at which it does not run faster.
double fastest_for_speed(const drive::Drive& drive, double limit) {
  double rpm = std::floor(limit * 60000 / (std::numbers::pi * drive.first.pitch_diameter));
  while (rpm > 0 && load::belt_speed(drive, {1, rpm, 1}) > limit) --rpm;
  return rpm;
}

LoadRefusal rule_refusal(const drive::Drive& drive, const load::Load& load,
                         const ChosenTables& chosen, load::RuledSizing ruled) {
  if (ruled.refusal == load::RuleRefusal::sizing) {
    return sizing_refusal(drive, chosen, std::move(ruled.sizing));
  }
  LoadRefusal refusal;
  refusal.concerns = Input::speed;
  if (ruled.refusal == load::RuleRefusal::too_fast) {
    refusal.kind = Kind::too_fast;
    refusal.remedy_value = fastest_for_speed(drive, ruled.speed_limit);
    refusal.reason = {MessageId::belt_faster_than_allowed,
                      {rounded_text(ruled.speed, 2), number_text(ruled.speed_limit),
                       std::string(drive.profile->name)}};
    refusal.remedy = {MessageId::drive_at_or_less_or_smaller, {number_text(refusal.remedy_value)}};
  } else {
    refusal.kind = Kind::beyond_table;
    refusal.sizing.small_rpm = load::pair_load(drive, load, chosen.tables()).small_rpm;
    refusal.reason = {MessageId::turns_above_table,
                      {rounded_text(refusal.sizing.small_rpm, 1)},
                      {the_pulley(drive), chosen.named()}};
    refusal.remedy = MessageId::continue_table_or_force;
  }
  return refusal;
}

std::string newtons(double force) {
  return fixed_text(force, 1);
}

// A row's warnings, the method's then the rules', as messages. The rules' `extrapolated` is
// the method's speed_above_table; a width asked for that carries the running pull but not the
// peak has the peak's warning alone.
void add_warnings(const drive::Drive& drive, const SizedDrive& sized,
                  const load::RuledSizing& ruled, std::size_t row, std::vector<Warning>& warnings) {
  const load::Sizing& sizing = ruled.sizing;
  const load::MakerRules& rules = *sized.rules;
  const std::string width = number_text(sizing.width.belt);
  const auto add = [&](Message message) {
    const bool said = std::any_of(warnings.begin(), warnings.end(),
                                  [&](const Warning& w) { return w.message == message; });
    if (!said) warnings.push_back({std::move(message), row});
  };
  const bool peak_only = sizing.margin >= 0 && sizing.cords_carry;
  for (load::Warning warning : sizing.warnings) {
    switch (warning) {
      case load::Warning::no_width_carries:
        add({MessageId::no_width_carries_pull,
             {std::string(drive.profile->name), newtons(sizing.pull), width,
              newtons(sizing.capacity)},
             {sized.tables.named(), pulleys_of(drive),
              sizing.cords_carry ? Message{}
                                 : Message{MessageId::its_cords, {newtons(ruled.cord_limit)}}}});
        break;
      case load::Warning::width_too_weak:
        if (!peak_only) {
          add({MessageId::warning_with_advice,
               {},
               {{MessageId::width_asked_too_weak,
                 {width, newtons(sizing.pull), newtons(sizing.capacity),
                  newtons(ruled.cord_limit)}},
                MessageId::give_wider_belt}});
        }
        break;
      case load::Warning::speed_above_table:
        add({MessageId::speed_above_table_continued,
             {rounded_text(sizing.small_rpm, 1)},
             {the_pulley(drive), sized.tables.named()}});
        break;
      case load::Warning::no_mass:
        add({MessageId::no_mass_published,
             {std::string(drive.profile->name), std::string(sized.tables.table->name)}});
        break;
    }
  }
  for (load::RuleWarning warning : ruled.warnings) {
    switch (warning) {
      case load::RuleWarning::extrapolated:  // said by speed_above_table
        break;
      case load::RuleWarning::welded_borrowed:
        add({MessageId::welded_rule_borrowed, {std::string(rules.welded_borrowed)}});
        break;
      case load::RuleWarning::peak_too_weak:
        add({MessageId::warning_with_advice,
             {},
             {{MessageId::peak_not_carried,
               {newtons(ruled.peak_pull), width, newtons((ruled.peak_margin + 1) * ruled.peak_pull),
                newtons(ruled.cord_limit), newtons(sizing.pretension)}},
              MessageId::give_wider_belt_or_larger_pulleys}});
        break;
      case load::RuleWarning::small_pulley:
        add({MessageId::below_makers_smallest,
             {std::to_string(rules.min_pulley_teeth), std::string(rules.name),
              std::string(rules.min_pulley_source)},
             {the_pulley(drive)}});
        break;
    }
  }
}

// The far end of the window is reached by some profile's belts; when not, the refusal says the
// farthest centre distance they reach.
std::optional<LoadRefusal> reach_refusal(const load::DesignRequest& request) {
  const Profile* longest = nullptr;
  for (const load::ProfileBelt& profile : request.profiles) {
    if (!longest || profile.profile->pitch > longest->pitch) longest = profile.profile;
  }
  const double farthest = drive::longest_centre(longest->pitch);
  if (request.centre_max <= farthest) return std::nullopt;
  const std::string most = rounded_text(farthest, 6);
  LoadRefusal refusal =
      refusal_of(Kind::window_beyond,
                 {MessageId::centre_beyond_longest_belt,
                  {number_text(request.centre_max), most, std::to_string(drive::max_belt_teeth),
                   std::string(longest->name)}},
                 {MessageId::give_window_up_to, {most}}, Input::centre, Refused::beyond_limit);
  refusal.remedy_value = farthest;
  return refusal;
}

std::optional<LoadRefusal> search_refusal(const DesignQuery& query, load::DesignRequest& request) {
  if (auto refusal = centre_window_refusal(query.centre_min, query.centre_max)) return refusal;
  request.centre_min = query.centre_min;
  request.centre_max = query.centre_max;
  if (query.ratio_tolerance) {
    if (auto refusal = limit_refusal(Input::ratio_tolerance, *query.ratio_tolerance)) {
      return refusal;
    }
    request.ratio_tolerance = *query.ratio_tolerance;
  }
  if (query.count) {
    if (auto refusal = limit_refusal(Input::count, static_cast<double>(*query.count))) {
      return refusal;
    }
    request.count = *query.count;
  }
  const auto& belts = query.belts;
  for (std::size_t i = 0; i < belts.size(); ++i) {
    if (belts[i] < 1 || belts[i] > drive::max_belt_teeth || (i > 0 && belts[i] <= belts[i - 1])) {
      return refusal_of(Kind::above_limit,
                        {MessageId::belts_not_taken, {std::to_string(drive::max_belt_teeth)}},
                        MessageId::give_belts_rising, Input::belt, Refused::beyond_limit);
    }
  }
  request.belts = query.belts;
  request.small_pulleys = query.small_pulleys;
  return std::nullopt;
}

}  // namespace

load::BeltTables ChosenTables::tables() const {
  // A user's table is named by no shipped name: it takes the rules of its widths' profile's
  // default table (load::maker_rules).
  if (users()) return {"", tooth_force, table->widths};
  return {table->name, table->tooth_force, table->widths};
}

Message ChosenTables::named() const {
  if (users()) return {MessageId::your_table, {file}};
  return {MessageId::the_table, {std::string(table->name)}};
}

std::optional<LoadRefusal> limit_refusal(Input input, double value) {
  if (input == Input::ratio_tolerance) {
    if (value >= 0 && value <= load::max_ratio_tolerance) return std::nullopt;
    return refusal_of(Kind::above_limit,
                      {MessageId::not_a_tolerance,
                       {number_text(value * 100), limit_text(load::max_ratio_tolerance * 100)}},
                      MessageId::give_tolerance_such_as, input, Refused::beyond_limit);
  }
  if (input == Input::count) {
    if (value >= 1 && value <= static_cast<double>(load::max_count)) return std::nullopt;
    return refusal_of(
        Kind::above_limit,
        {MessageId::not_a_count, {number_text(value), std::to_string(load::max_count)}},
        MessageId::give_how_many_drives, input, Refused::beyond_limit);
  }
  const Limits& limits = limits_of(input);
  const bool above = !(value <= limits.most);
  if (!above && !(value > 0)) {
    return refusal_of(Kind::below_limit, {MessageId::value_not_above_zero, {number_text(value)}},
                      MessageId::give_above_zero, input, Refused::beyond_limit);
  }
  const bool below = value < limits.least;
  if (!above && !below) return std::nullopt;
  const double limit = above ? limits.most : limits.least;
  const std::string number = limit_text(limit);
  const Message why = above ? limits.above : limits.below;
  LoadRefusal refusal =
      refusal_of(above ? Kind::above_limit : Kind::below_limit,
                 {above ? MessageId::value_above : MessageId::value_below,
                  {number_text(value), number, limits.unit},
                  {why}},
                 {above ? MessageId::give_limit_or_less : MessageId::give_limit_or_more, {number}},
                 input, Refused::beyond_limit);
  refusal.remedy_value = limit;
  return refusal;
}

Answer<double, LoadRefusal> design_ratio(const DesignQuery& query) {
  if (query.ratio.has_value() == query.driven_rpm.has_value()) {
    return refusal_of(Kind::ratio_or_driven,
                      {query.ratio ? MessageId::ratio_and_driven : MessageId::ratio_or_driven},
                      MessageId::give_ratio_or_driven, Input::ratio);
  }
  if (query.ratio) {
    if (auto refusal = limit_refusal(Input::ratio, *query.ratio)) return std::move(*refusal);
    return *query.ratio;
  }
  const double n1 = query.load.rpm;
  const double n2 = *query.driven_rpm;
  const auto taken = [&](double speed) {
    const double made = n1 / speed;
    return made >= load::min_ratio && made <= load::max_ratio;
  };
  if (taken(n2)) return n1 / n2;
  // The driven speeds that make a ratio within the limits, each held to one that does.
  const double slowest = nudged(n1 / load::max_ratio, HUGE_VAL, taken);
  const double fastest = nudged(n1 / load::min_ratio, 0, taken);
  return refusal_of(Kind::driven_outside,
                    {MessageId::driven_ratio_outside,
                     {number_text(n2), number_text(n1), limit_text(load::min_ratio),
                      limit_text(load::max_ratio)}},
                    {MessageId::give_driven_from, {number_text(slowest), number_text(fastest)}},
                    Input::driven_speed, Refused::beyond_limit);
}

std::optional<LoadRefusal> centre_window_refusal(double centre_min, double centre_max) {
  if (centre_min <= centre_max) return std::nullopt;
  return refusal_of(
      Kind::window_reversed,
      {MessageId::window_reversed, {number_text(centre_min), number_text(centre_max)}},
      MessageId::give_smaller_first, Input::centre, Refused::beyond_limit);
}

Answer<SizedDrive, LoadRefusal> size_drive(const drive::Drive& drive,
                                           std::span<const drive::Row> rows,
                                           const LoadRequest& request) {
  SizedDrive sized;
  if (auto refusal = load_refusal(request, sized.load)) return std::move(*refusal);
  auto chosen = choose_tables(*drive.profile, request.tables);
  if (!chosen) return chosen.refusal();
  sized.tables = std::move(*chosen);
  if (request.belt_width) {
    if (auto refusal = width_refusal(sized.tables, *request.belt_width)) return std::move(*refusal);
  }
  const load::BeltTables tables = sized.tables.tables();
  sized.rules = &load::maker_rules(*drive.profile, tables.name);
  for (const drive::Row& row : rows) {
    load::RuledSizing ruled = load::size_ruled(drive, row, sized.load.load, tables, *sized.rules,
                                               request.rules, request.belt_width);
    if (ruled.refusal != load::RuleRefusal::none) {
      return rule_refusal(drive, sized.load.load, sized.tables, std::move(ruled));
    }
    add_warnings(drive, sized, ruled, sized.ruled.size(), sized.warnings);
    sized.sizings.push_back(ruled.sizing);
    sized.ruled.push_back(std::move(ruled));
  }
  return sized;
}

Answer<DesignAnswer, LoadRefusal> design_drives(const DesignQuery& query) {
  DesignAnswer answer;
  if (auto refusal = load_refusal(query.load, answer.load)) return std::move(*refusal);
  const auto ratio = design_ratio(query);
  if (!ratio) return ratio.refusal();
  answer.ratio = *ratio;
  load::DesignRequest request;
  if (auto refusal = search_refusal(query, request)) return std::move(*refusal);
  request.load = answer.load.load;
  request.rules = query.load.rules;
  request.ratio = answer.ratio;
  answer.ratio_tolerance = request.ratio_tolerance;
  for (const Profile& profile : profile_table) {
    if (query.profile && &profile != query.profile) continue;
    auto chosen = choose_tables(profile, query.load.tables);
    if (!chosen) {
      // Searching every profile, one without a table is left out, and said so.
      if (query.profile) return chosen.refusal();
      answer.warnings.push_back({{MessageId::profile_left_out,
                                  {std::string(profile.name)},
                                  {message_of(chosen.refusal())}}});
      continue;
    }
    answer.tables.push_back(std::move(*chosen));
  }
  if (answer.tables.empty()) {
    return refusal_of(Kind::no_tooth_force,
                      query.load.tables.name.empty() ? MessageId::no_profile_has_table
                                                     : MessageId::no_profile_has_named_table,
                      MessageId::give_a_profile, Input::profile);
  }
  std::vector<load::ProfileBelt> profiles;
  for (const ChosenTables& chosen : answer.tables) {
    profiles.push_back({chosen.table->profile, chosen.tables()});
  }
  request.profiles = profiles;
  std::optional<LoadRefusal> refusal = reach_refusal(request);
  if (!refusal) {
    answer.design = load::design(request);
    if (!answer.design.candidates.empty()) return answer;
    refusal = answer.design.any_in_window
                  ? refusal_of(Kind::none_carries, MessageId::no_width_carries_any,
                               MessageId::allow_larger_pulleys, Input::power)
                  : refusal_of(Kind::none_fits, MessageId::no_drive_fits_window,
                               MessageId::widen_window, Input::centre);
  }
  refusal->warnings = std::move(answer.warnings);
  return std::move(*refusal);
}

std::vector<std::string> load_row_texts(const load::Sizing& sizing, const Profile& profile) {
  using drawing::fixed_text;
  const BeltWidth* face = find_width(profile, sizing.width.belt);
  return {std::to_string(sizing.counted_teeth),
          fixed_text(sizing.tooth_force, 2),
          fixed_text(sizing.pull, 1),
          std::isfinite(sizing.required_width) ? fixed_text(sizing.required_width, 2) : "-",
          real_to_text(sizing.width.belt),
          face && face->face > 0 ? real_to_text(face->face) : "-",
          fixed_text(sizing.capacity, 1),
          fixed_text(sizing.margin * 100, 1),
          sizing.cords_carry ? "ok" : "over",
          fixed_text(sizing.pretension, 1),
          fixed_text(sizing.shaft_load, 1),
          fixed_text(sizing.belt_speed, 2),
          fixed_text(sizing.span, 2),
          sizing.span_frequency > 0 ? fixed_text(sizing.span_frequency, 1) : "-"};
}

std::vector<std::string> candidate_row_texts(const load::Candidate& candidate) {
  const drive::Drive& drive = candidate.drive;
  std::vector<std::string> cells = {
      std::string(drive.profile->name), std::to_string(drive.first.teeth),
      std::to_string(drive.second.teeth),
      drawing::fixed_text(double(drive.second.teeth) / drive.first.teeth, 4)};
  for (std::string& cell : drive_row_texts(candidate.row)) cells.push_back(std::move(cell));
  for (std::string& cell : load_row_texts(candidate.sizing, *drive.profile)) {
    cells.push_back(std::move(cell));
  }
  return cells;
}

TensionCard tension_card(const drive::Row& row, const load::RuledSizing& ruled,
                         const Profile& profile) {
  const load::Sizing& sizing = ruled.sizing;
  const std::string width = drawing::number_text(sizing.width.belt);
  TensionCard card{
      {MessageId::card_title,
       {std::string(profile.name), std::to_string(row.belt_teeth), width},
       {ruled.belt_type == load::BeltType::endless ? MessageId::card_welded_endless
                                                   : MessageId::card_open_length}},
      {{MessageId::card_width, {MessageId::card_millimetres, {width}}},
       {MessageId::card_span, {MessageId::card_span_value, {fixed_text(sizing.span, 1)}}},
       {MessageId::card_pretension, {MessageId::card_per_strand, {newtons(sizing.pretension)}}}},
      MessageId::card_how};
  if (!(sizing.width.mass > 0)) {
    card.lines.push_back({MessageId::card_mass, MessageId::card_mass_unpublished});
    return card;
  }
  const load::FrequencyWindow window =
      load::span_frequency_window(sizing.pretension, sizing.width.mass, sizing.span);
  card.lines.push_back({MessageId::card_mass,
                        {MessageId::card_mass_value,
                         {drawing::number_text(sizing.width.mass),
                          drawing::number_text(sizing.width.mass * 1000)}}});
  card.lines.push_back(
      {MessageId::card_frequency,
       {MessageId::card_frequency_value,
        {fixed_text(window.target, 1), fixed_text(window.low, 1), fixed_text(window.high, 1),
         real_to_text(std::round(100 * (window.high / window.target - 1)))}}});
  return card;
}

}  // namespace tandrel
