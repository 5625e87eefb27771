// A row sized by its maker's rules (belt_rules.h): the belt type's teeth in mesh and cord share,
// the maker's pretension, the belt's speed against the maker's limit, the table's range, and a
// peak torque carried at the table's slowest row. The peak: BRECO, "Safety Factors" (a start-up
// torque of a three-phase motor "can be 2 - 2.5 times the running torque"; "Check belt loading
// conditions a) or b) at n = 0 rpm"), scribd.com/document/604613677/Safety.
//
// The README's drive, T5 50/125, belt of 230, 0.75 kW at 1400 rpm, K 1.4, ELATECH:
//   open:    ze 12, 10 mm (182.6 N, 1.5 %), Fv 90 N, strand 180 + 90 + 0.021·5.83² = 270.7 N
//   endless: ze 6, the teeth need 19.7 mm: 25 mm (228.3 N), cords 450 N
#pragma once

#include <optional>
#include <vector>

#include "load/belt_rules.h"
#include "load/sizing.h"

namespace tandrel::load {

struct RuleOptions {
  BeltType belt_type = default_belt_type;
  bool extrapolate = false;  // size above the table's last row (its last segment continued)
  double peak_torque = 0;    // N·m at the driver (start-up, stall, shock); 0: none
};

enum class RuleRefusal {
  none,
  sizing,        // the sizing's own refusal (sizing.refusal says which)
  too_fast,      // the belt runs faster than the maker allows the profile
  beyond_table,  // the speed is above the table's last row and extrapolation was not asked for
};

enum class RuleWarning {
  extrapolated,     // above the table's last row, its last segment continued, as asked
  welded_borrowed,  // the table's source gives no welded-belt rule: another maker's is used
  peak_too_weak,    // the chosen width does not carry the peak (with its own margin below 0)
  small_pulley,     // a pulley below the maker's minimum (rules.min_pulley_teeth)
};

struct RuledSizing {
  RuleRefusal refusal = RuleRefusal::none;
  Sizing sizing;  // every column of the method, by these rules
  BeltType belt_type = BeltType::endless;
  MeshLimits limits{};               // teeth in mesh counted and cord share used
  PretensionRule pretension_rule{};  // the maker's, as sizing.pretension applied it
  double speed = 0;                  // v, m/s
  double speed_limit = 0;            // the maker's, m/s; 0: none
  double centrifugal = 0;            // m·v², N
  double strand_force = 0;           // Ft + Fv + m·v², N
  double cord_limit = 0;             // FTzul·share of the chosen width, N
  double peak_pull = 0;              // N (no service factor); 0 without a peak torque
  double peak_tooth_force = 0;       // Fspez at the table's slowest row, N/cm
  double peak_margin = 0;            // Fspez·ze·b/peak pull − 1 (the teeth at the slowest row)
  std::vector<RuleWarning> warnings;
};

// The Method these rules and options give a pair's load.
Method rule_method(const drive::Drive& drive, const BeltTables& tables, const MakerRules& rules,
                   const RuleOptions& options);

// Whether the pair may be sized at all: RuleRefusal::none, too_fast or beyond_table.
RuleRefusal pair_refusal(const drive::Drive& drive, const Load& load, const BeltTables& tables,
                         const MakerRules& rules, const RuleOptions& options);

RuledSizing size_ruled(const drive::Drive& drive, const drive::Row& row, const Load& load,
                       const BeltTables& tables, const MakerRules& rules,
                       const RuleOptions& options, std::optional<double> width = std::nullopt);

}  // namespace tandrel::load
