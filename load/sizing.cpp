#include "load/sizing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/turns.h"
#include "drive/belt.h"
#include "load/belt_rules.h"

namespace tandrel::load {

double torque_from_power(double kilowatts, double rpm) {
  return kilowatts * 1000 * 60 / (2 * std::numbers::pi * rpm);
}

double strand_force(const WidthData& width, const Demand& demand) {
  return demand.pull + demand.pretension + centrifugal_tension(width.mass, demand.speed);
}

bool carries(const WidthData& width, const Demand& demand) {
  const double cords = width.allowable_tension * demand.cord_fraction;
  return demand.per_cm * width.belt / 10 >= demand.pull && strand_force(width, demand) <= cords &&
         demand.peak_per_cm * width.belt / 10 >= demand.peak_pull &&
         demand.peak_pull + demand.pretension <= cords;
}

const WidthData* narrowest_carrying(std::span<const WidthData> widths, const Demand& demand) {
  for (const WidthData& width : widths) {
    if (carries(width, demand)) return &width;
  }
  return nullptr;
}

const WidthData* narrowest_carrying(std::span<const WidthData> widths, double pull, double per_cm) {
  return narrowest_carrying(widths, {pull, per_cm, 0, 0, 1, 0, 0});
}

PairLoad pair_load(const drive::Drive& drive, const Load& load, const BeltTables& tables) {
  PairLoad pair;
  if (tables.tooth_force.empty() || tables.widths.empty()) {
    pair.refusal = Refusal::no_tooth_force;
    return pair;
  }
  const drive::Pulley& driver = drive.first;
  const double small_teeth = std::min(drive.first.teeth, drive.second.teeth);
  pair.pull = 2000 * load.torque * load.service_factor / driver.pitch_diameter;
  pair.small_rpm = load.driver_rpm * driver.teeth / small_teeth;
  pair.tooth_force = tooth_force_at(tables.tooth_force, pair.small_rpm, pair.above_table);
  if (!(pair.tooth_force > 0)) pair.refusal = Refusal::speed_beyond_table;
  return pair;
}

double fastest_driver_rpm(const drive::Drive& drive, const BeltTables& tables) {
  const auto has_force = [&](double rpm) {
    return pair_load(drive, {1, rpm, 1}, tables).refusal == Refusal::none;
  };
  // The force falls with speed: the last whole speed with some, by halving.
  double slow = 0;
  double fast = max_rpm + 1;
  if (!has_force(slow)) return 0;
  while (fast - slow > 1) {
    const double middle = std::floor((slow + fast) / 2);
    (has_force(middle) ? slow : fast) = middle;
  }
  return slow;
}

double belt_speed(const drive::Drive& drive, const Load& load) {
  return std::numbers::pi * drive.first.pitch_diameter * load.driver_rpm / 60000;
}

Demand row_demand(const PairLoad& pair, const drive::Row& row, double speed, const Method& method) {
  const double counted = std::min(row.teeth_in_mesh, method.limits.max_counted_teeth);
  if (!method.full_strand) return {pair.pull, pair.tooth_force * counted, 0, 0, 1, 0, 0};
  return {pair.pull,
          pair.tooth_force * counted,
          pretension(method.pretension, pair.pull, row.belt_teeth),
          speed,
          method.limits.cord_fraction,
          method.peak_pull,
          method.peak_tooth_force * counted};
}

Sizing size_row(const drive::Drive& drive, const drive::Row& row, const Load& load,
                const BeltTables& tables, const Method& method, std::optional<double> width) {
  Sizing sizing;
  const PairLoad pair = pair_load(drive, load, tables);
  sizing.refusal = pair.refusal;
  sizing.pull = pair.pull;
  sizing.small_rpm = pair.small_rpm;
  sizing.tooth_force = pair.tooth_force;
  if (pair.refusal != Refusal::none) return sizing;
  if (pair.above_table) sizing.warnings.push_back(Warning::speed_above_table);
  sizing.counted_teeth = std::min(row.teeth_in_mesh, method.limits.max_counted_teeth);
  const double per_cm = sizing.tooth_force * sizing.counted_teeth;
  sizing.required_width = per_cm > 0 ? 10 * sizing.pull / per_cm : HUGE_VAL;
  sizing.belt_speed = belt_speed(drive, load);
  const Demand demand = row_demand(pair, row, sizing.belt_speed, method);

  const WidthData* chosen = nullptr;
  if (width) {
    const auto it = std::find_if(tables.widths.begin(), tables.widths.end(),
                                 [&](const WidthData& w) { return w.belt == *width; });
    if (it == tables.widths.end()) {
      sizing.refusal = Refusal::width_not_standard;
      return sizing;
    }
    chosen = &*it;
    if (!carries(*chosen, demand)) sizing.warnings.push_back(Warning::width_too_weak);
  } else {
    chosen = narrowest_carrying(tables.widths, demand);
    if (!chosen) {
      chosen = &tables.widths.back();
      sizing.warnings.push_back(Warning::no_width_carries);
    }
  }
  finish_sizing(sizing, drive, row, load, *chosen,
                method.full_strand ? demand.pretension : sizing.pull / 2,
                strand_force(*chosen, demand), chosen->allowable_tension * demand.cord_fraction);
  return sizing;
}

Sizing size_row(const drive::Drive& drive, const drive::Row& row, const Load& load,
                const BeltTables& tables, std::optional<double> width) {
  return size_row(drive, row, load, tables, Method{}, width);
}

void finish_sizing(Sizing& sizing, const drive::Drive& drive, const drive::Row& row,
                   const Load& load, const WidthData& width, double fv, double strand,
                   double cord_limit) {
  const double per_cm = sizing.tooth_force * sizing.counted_teeth;
  sizing.width = width;
  sizing.capacity = per_cm * width.belt / 10;
  sizing.margin = sizing.capacity / sizing.pull - 1;
  sizing.cords_carry = strand <= cord_limit;
  sizing.pretension = fv;
  const double half_wrap = row.wrap * std::numbers::pi / 360;
  sizing.shaft_load = 2 * sizing.pretension * std::sin(half_wrap);
  sizing.belt_speed = belt_speed(drive, load);
  sizing.span = row.centre * std::cos(row.span_angle);
  if (width.mass > 0) {
    sizing.span_frequency =
        drawing::square_root(sizing.pretension / width.mass) / (2 * sizing.span / 1000);
  } else {
    sizing.warnings.push_back(Warning::no_mass);
  }
  // The one check before any of it is shown: a number that overflowed is no answer.
  for (double value : {sizing.pull, sizing.small_rpm, sizing.tooth_force, sizing.capacity,
                       sizing.margin, sizing.pretension, sizing.shaft_load, sizing.belt_speed,
                       sizing.span, sizing.span_frequency, strand}) {
    if (!std::isfinite(value)) sizing.refusal = Refusal::not_finite;
  }
}

}  // namespace tandrel::load
