#include "load/ruled_sizing.h"

#include <algorithm>

namespace tandrel::load {

Method rule_method(const drive::Drive& drive, const BeltTables& tables, const MakerRules& rules,
                   const RuleOptions& options) {
  Method method;
  method.limits = mesh_limits(rules, options.belt_type);
  method.pretension = rules.pretension;
  method.full_strand = true;
  method.peak_pull = 2000 * options.peak_torque / drive.first.pitch_diameter;
  method.peak_tooth_force = tables.tooth_force.empty() ? 0 : tables.tooth_force.front().force;
  return method;
}

RuleRefusal pair_refusal(const drive::Drive& drive, const Load& load, const BeltTables& tables,
                         const MakerRules& rules, const RuleOptions& options) {
  if (rules.max_speed > 0 && belt_speed(drive, load) > rules.max_speed) {
    return RuleRefusal::too_fast;
  }
  const PairLoad pair = pair_load(drive, load, tables);
  if (pair.refusal == Refusal::none && pair.above_table && !options.extrapolate) {
    return RuleRefusal::beyond_table;
  }
  return RuleRefusal::none;
}

RuledSizing size_ruled(const drive::Drive& drive, const drive::Row& row, const Load& load,
                       const BeltTables& tables, const MakerRules& rules,
                       const RuleOptions& options, std::optional<double> width) {
  RuledSizing ruled;
  ruled.belt_type = options.belt_type;
  ruled.limits = mesh_limits(rules, options.belt_type);
  ruled.pretension_rule = rules.pretension;
  ruled.speed = belt_speed(drive, load);
  ruled.speed_limit = rules.max_speed;
  ruled.refusal = pair_refusal(drive, load, tables, rules, options);
  if (ruled.refusal != RuleRefusal::none) return ruled;

  const Method method = rule_method(drive, tables, rules, options);
  ruled.sizing = size_row(drive, row, load, tables, method, width);
  const Sizing& s = ruled.sizing;
  if (s.refusal != Refusal::none) {
    ruled.refusal = RuleRefusal::sizing;
    return ruled;
  }
  if (std::find(s.warnings.begin(), s.warnings.end(), Warning::speed_above_table) !=
      s.warnings.end()) {
    ruled.warnings.push_back(RuleWarning::extrapolated);
  }
  if (options.belt_type == BeltType::endless && !rules.welded_borrowed.empty()) {
    ruled.warnings.push_back(RuleWarning::welded_borrowed);
  }
  ruled.centrifugal = centrifugal_tension(s.width.mass, ruled.speed);
  ruled.strand_force = s.pull + s.pretension + ruled.centrifugal;
  ruled.cord_limit = s.width.allowable_tension * ruled.limits.cord_fraction;
  ruled.peak_pull = method.peak_pull;
  ruled.peak_tooth_force = method.peak_tooth_force;
  if (ruled.peak_pull > 0) {
    const double capacity = method.peak_tooth_force * s.counted_teeth * s.width.belt / 10;
    ruled.peak_margin = capacity / ruled.peak_pull - 1;
    if (ruled.peak_margin < 0 || ruled.peak_pull + s.pretension > ruled.cord_limit) {
      ruled.warnings.push_back(RuleWarning::peak_too_weak);
    }
  }
  const std::int32_t smallest = std::min(drive.first.teeth, drive.second.teeth);
  if (smallest < rules.min_pulley_teeth) ruled.warnings.push_back(RuleWarning::small_pulley);
  return ruled;
}

}  // namespace tandrel::load
