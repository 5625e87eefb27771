// Will the belt carry the load, and how wide must it be: the belt makers' method for
// polyurethane T belts (DIN 7721), on one row of a drive.
//
//   Ft = 2000·M·K/d1                 the effective pull, N (M in N·m at the driver, K the service
//                                    factor, d1 the driver's pitch diameter in mm)
//   capacity = Fspez(n)·ze·b         N, b in cm; Fspez from the table at the smaller pulley's
//                                    speed n, ze its teeth in mesh counted as at most 12
//   Ft ≤ FTzul(b)                    the tight strand carries Fv + Ft/2 = Ft
//   Fv = Ft/2 per strand             static pretension: the slack strand keeps its tension
//   Fa = 2·Fv·sin(wrap/2)            the shaft load at rest
//   f = sqrt(Fv/m)/(2·span)          the free span's natural frequency, m the mass per metre
//
// Example (README): 0.75 kW at 1400 rpm, K 1.4, T5 on 20 and 50 teeth, belt of 175 teeth:
// M = 5.116 N·m, d1 = 31.831 mm, Ft = 450.0 N; Fspez(1400) = 15.22 N/cm, ze = 9, so 32.85 mm
// are needed and the 50 mm belt is chosen.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "drive/drive.h"
#include "load/belt_rules.h"
#include "load/tables.h"

namespace tandrel::load {

// The most teeth in mesh the makers let count.
inline constexpr std::int32_t max_counted_teeth = 12;

// What a load may be: beyond these no toothed belt runs, and within them every number of a
// sizing is finite (size_row still refuses one that is not, as the last guard).
// - Speed: the makers' tooth-force tables end at 10 000 rpm (ELATECH T2.5) and their lines fall
//   to no force not far above; 100 000 rpm is beyond any motor that drives a T belt.
// - Power: the strongest shipped belt, T20 150 mm wide, has cords for 21 120 N; even at 100 m/s
//   (more than any polyurethane belt runs) that is 2 112 kW: 10 000 kW is beyond any belt.
// - Torque (given, or from power and speed): those cords on a T20 pulley of 1000 teeth (6.4 m
//   across, ten times the largest stock pulley) carry 67 200 N·m, so 1 000 000 N·m is beyond
//   any belt; 0.000001 N·m (a milligram on a lever of 10 cm) is less than any drive is sized
//   for, and below it the margins would overflow.
// - Service factor: the makers' factors start at 1 (a smooth drive, 8 hours a day) and with
//   every addition for shocks, hours and speeding up stay within 3 (the ContiTech Synchroflex
//   catalogue's "Safety Factors", pages 24 to 27, is where its factors are; BRECO asks for
//   none but on speed-up drives and sizes for the peak load instead, ruled_sizing.h).
//   No readable page states 3 as the top: the copies of the Synchroflex catalogue found show
//   its contents only. BRECO's "Safety factors" page (scribd.com/document/604613677/Safety;
//   belt-pilot.com "Sicherheiten", id=58) asks for none but on speed-up drives, widens the
//   belt by 1.3 for superimposed vibration and counts a motor's start-up torque at 2 to 2.5
//   times its rating; "Timing belt drive selection" (section 24, page T-146 of the SDP/SI
//   handbook's technical section) recommends 1.5 to 2.0 for small pitch drives, "some
//   designs" outside that. 3 stays a bound on input, above all of these.
inline constexpr double max_rpm = 100'000;
inline constexpr double max_kilowatts = 10'000;
inline constexpr double min_torque = 0.000'001;        // N·m
inline constexpr double max_torque = 1'000'000;        // N·m
inline constexpr double default_service_factor = 1.4;  // a motor on a uniform load
inline constexpr double min_service_factor = 1;
inline constexpr double max_service_factor = 3;

// Within the limits above.
struct Load {
  double torque;          // M, N·m at the driver (the first pulley), before the service factor
  double driver_rpm;      // n1 of the first pulley
  double service_factor;  // K
};

// M from power and speed: P·1000/(2π·n/60).   (0.75 kW, 1400 rpm) -> 5.1157 N·m
double torque_from_power(double kilowatts, double rpm);

// The tables one sizing reads: the tooth force (shipped, or the user's) and the widths.
struct BeltTables {
  std::string_view name;  // the table named in the output ("ELATECH", or the user's file)
  std::span<const ToothForceRow> tooth_force;
  std::span<const WidthData> widths;
};

enum class Refusal {
  none,
  no_tooth_force,      // the table has no tooth force (T10): the user must give one
  width_not_standard,  // the width asked for is not one of the table's
  speed_beyond_table,  // above the table, its last rows' line reaches zero force
  not_finite,          // a number of the sizing overflowed (a load outside the limits above)
};

enum class Warning {
  no_width_carries,   // even the widest belt is too weak: it is shown, with a negative margin
  width_too_weak,     // the width asked for does not carry the load (teeth or cords)
  speed_above_table,  // the speed is above the table's last row: its line is continued
  no_mass,            // no mass per metre for this width: no span frequency
};

struct Sizing {
  Refusal refusal = Refusal::none;
  double pull = 0;                 // Ft, N
  double small_rpm = 0;            // the smaller pulley's speed, rpm
  double tooth_force = 0;          // Fspez, N/cm
  std::int32_t counted_teeth = 0;  // ze
  double required_width = 0;       // mm the teeth need: 10·Ft/(Fspez·ze)
  WidthData width{};               // chosen (or asked for)
  double capacity = 0;             // N: Fspez·ze·b/10
  double margin = 0;               // capacity/Ft − 1
  bool cords_carry = false;        // Ft ≤ FTzul
  double pretension = 0;           // Fv per strand, N
  double shaft_load = 0;           // N
  double belt_speed = 0;           // m/s
  double span = 0;                 // free span, mm
  double span_frequency = 0;       // Hz; 0 without a mass
  std::vector<Warning> warnings;
};

// What a load asks of every belt on one pair of pulleys: the pull, the smaller pulley's speed
// and the table's tooth force there (refusal no_tooth_force or speed_beyond_table, or none).
struct PairLoad {
  Refusal refusal = Refusal::none;
  double pull = 0;         // Ft, N
  double small_rpm = 0;    // rpm
  double tooth_force = 0;  // Fspez, N/cm
  bool above_table = false;
};
PairLoad pair_load(const drive::Drive& drive, const Load& load, const BeltTables& tables);

// The fastest whole driver speed, up to max_rpm, at which the table still gives the pair a
// tooth force (pair_load does not refuse it for speed_beyond_table); 0 when none does.
//   T5 on 20 and 50 teeth, ELATECH -> 33444 rpm (its line reaches no force before 33445)
double fastest_driver_rpm(const drive::Drive& drive, const BeltTables& tables);

// The row's load sizing; `width` a width of tables.widths (mm), or the narrowest that carries
// the load (teeth and cords) when not given.
Sizing size_row(const drive::Drive& drive, const drive::Row& row, const Load& load,
                const BeltTables& tables, std::optional<double> width = std::nullopt);

// The narrowest width of `widths` whose teeth and cords carry `pull` with `per_cm` = Fspez·ze,
// or nullptr.
const WidthData* narrowest_carrying(std::span<const WidthData> widths, double pull, double per_cm);

// What one width must carry: the pull on its teeth (Fspez·ze per cm) and, on its cords, the
// strand force Ft + Fv + m·v² within `cord_fraction` of its limit; and a peak pull on the teeth
// at the table's slowest row (peak_per_cm = Fspez there·ze) with Fv on the cords. The method
// above is {pull, per_cm, 0, 0, 1, 0, 0}: the strand carries Ft alone.
struct Demand {
  double pull;           // Ft, N
  double per_cm;         // Fspez·ze, N per cm of width
  double pretension;     // Fv, N, added on the cords
  double speed;          // v, m/s: m·v² added on the cords
  double cord_fraction;  // of FTzul the belt type carries
  double peak_pull;      // N; 0: no peak
  double peak_per_cm;    // N per cm
};
bool carries(const WidthData& width, const Demand& demand);
double strand_force(const WidthData& width, const Demand& demand);  // Ft + Fv + m·v², N
const WidthData* narrowest_carrying(std::span<const WidthData> widths, const Demand& demand);

// How a sizing counts: the default is the method above (open length, 12 teeth in mesh, Ft/2,
// the cords carrying Ft). ruled_sizing.h fills it from a maker's rules.
struct Method {
  MeshLimits limits{max_counted_teeth, 1};
  PretensionRule pretension = PretensionRule::half_pull;
  bool full_strand = false;     // the cords carry Ft + Fv + m·v² and the peak below
  double peak_pull = 0;         // N at the driver, no service factor; 0: none
  double peak_tooth_force = 0;  // Fspez at the table's slowest row, N/cm
};
// The belt's speed, m/s: π·d1·n1/60000.
double belt_speed(const drive::Drive& drive, const Load& load);

// What a row asks of each width under `method` (ze the row's teeth in mesh, counted up to the
// method's limit), given the pair's load.
Demand row_demand(const PairLoad& pair, const drive::Row& row, double speed, const Method& method);

Sizing size_row(const drive::Drive& drive, const drive::Row& row, const Load& load,
                const BeltTables& tables, const Method& method,
                std::optional<double> width = std::nullopt);

// The columns that follow from the chosen width: capacity, margin, whether the cords carry
// (`strand` within `cord_limit`), the pretension `fv`, shaft load, belt speed, span and its
// frequency; then the last guard, refusing a sizing with a number that overflowed.
void finish_sizing(Sizing& sizing, const drive::Drive& drive, const drive::Row& row,
                   const Load& load, const WidthData& width, double fv, double strand,
                   double cord_limit);

}  // namespace tandrel::load
