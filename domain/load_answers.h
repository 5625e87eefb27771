// Questions about a load: a drive's rows sized for it, and the search for the drives that carry
// it. A front end gives its inputs as values (LoadRequest, DesignQuery); what it leaves out
// takes load/'s defaults, and every value is held to load/'s limits here (load/sizing.h,
// load/search.h). Refusals and warnings are messages (calc/message.h). See domain/tandrel.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calc/answer.h"
#include "drive/drive.h"
#include "load/search.h"
#include "load/sizing.h"

namespace tandrel {

// Which tables a profile is sized with: a shipped table by name, or the profile's default; the
// user's own tooth force in place of the table's, with the table's widths, cords and mass.
struct TableChoice {
  std::string name;                              // "BRECO" (ASCII case ignored); empty: default
  std::vector<load::ToothForceRow> tooth_force;  // the user's (load/user_tables.h); empty: none
  std::string file;                              // where the user's came from, for messages
};

// A load as the user gives it at the driving pulley, Z1. Exactly one of power and torque.
struct LoadRequest {
  std::optional<double> power;           // kW, up to load::max_kilowatts
  std::optional<double> torque;          // N·m, load::min_torque to load::max_torque
  double rpm = 0;                        // of Z1, above 0 and up to load::max_rpm
  std::optional<double> service_factor;  // load::default_service_factor when not given
  load::RuleOptions rules;               // belt type, extrapolation, peak torque (as the torque)
  TableChoice tables;
  std::optional<double> belt_width;  // mm, one of the table's; the narrowest that carries if not
};

// The tables chosen for one profile.
struct ChosenTables {
  const load::LoadTable* table = nullptr;        // the shipped table: widths, cords and mass
  std::vector<load::ToothForceRow> tooth_force;  // the user's, when given
  std::string file;                              // the user's file, when given
  bool users() const { return !tooth_force.empty(); }
  // The tables as load/ sizes with them; `name` is the shipped table's or the user's file.
  load::BeltTables tables() const;
  // The table as messages name it: "the ELATECH table", or "your table 'FILE'".
  Message named() const;
};

// The load as it was taken: the torque (from the power where that was given) and the factor.
struct TakenLoad {
  load::Load load;
  bool default_factor = true;  // the service factor was not given
};

// Why a load has no answer: reason, remedy, the input it concerns and whether a value is beyond
// what the domain takes (Refused::beyond_limit) or the drive cannot carry it. `kind` and the
// numbers after it are for front ends that word the remedy in their own terms.
struct LoadRefusal : Refusal {
  enum class Kind {
    power_or_torque,  // neither or both of power and torque given
    ratio_or_driven,  // neither or both of ratio and driven speed given
    above_limit,      // a value above its limit (`limit`); concerns says which
    below_limit,      // a value below its limit
    torque_above,     // the power at that speed is a torque above load::max_torque
    torque_below,     // ... below load::min_torque
    driven_outside,   // the driven speed makes a ratio outside load::min_ratio..max_ratio
    window_reversed,  // the centre window's near end above its far end
    unknown_table,    // no shipped table of that name for the profile, or the user's rows not
                      // rising from 0 in rpm with forces above 0
    no_tooth_force,   // no tooth force is published for the profile and none was given
    width_not_in,     // the belt width asked for is not one of the table's
    sizing,           // a row's sizing is refused: sizing.refusal says why
    too_fast,         // the belt runs faster than its maker allows the profile
    beyond_table,     // above the table's last row, and extrapolation not asked for
    window_beyond,    // the window reaches past half the longest belt of the profiles searched
    none_fits,        // no drive of the ratio has a belt in the window
    none_carries,     // drives fit the window, but no width carries the load on any
  };
  Kind kind = Kind::sizing;
  load::Sizing sizing{};  // kind sizing: the refused row's sizing
  // The value a remedy gives: the limit of above_limit and below_limit; the speed to give for
  // torque_above, the power for torque_below; the fastest driver speed for too_fast and
  // speed_beyond_table (0: none); the farthest centre for window_beyond.
  double remedy_value = 0;
  // Said all the same, before the refusal: the profiles a search left out, and why.
  std::vector<Warning> warnings;
};

// The checks size_drive and design_drives make, one at a time, for a front end that reads its
// inputs one by one and says what is wrong with the first: a value held to its limits (speed
// and driven speed in rpm, power in kW, torque and peak torque in N·m, the service factor, the
// ratio; the ratio tolerance as a fraction; the count of drives), a power at a speed (its limits,
// then the torque it makes), the tables of a profile, a belt width of the tables.
//   limit_refusal(Input::speed, 1e308) -> "1e+308 is above 100000 rpm, faster than any toothed
//                                          belt runs: give 100000 or less", beyond_limit
//   power_refusal(1000, 1) -> a torque above 1000000 N·m: remedy_value, the speed at which the
//                             power is not (9.5493 rpm)
std::optional<LoadRefusal> limit_refusal(Input input, double value);
std::optional<LoadRefusal> power_refusal(double kw, double rpm);
Answer<ChosenTables, LoadRefusal> choose_tables(const Profile& profile, const TableChoice& choice);
std::optional<LoadRefusal> width_refusal(const ChosenTables& chosen, double width);

// A drive's rows sized for a load by its table's maker's rules (load/ruled_sizing.h): one
// sizing a row, in the rows' order, each with its warnings and the rules' own columns.
struct SizedDrive {
  std::vector<load::Sizing> sizings;
  std::vector<load::RuledSizing> ruled;  // the same rows: belt type, speed, strand, peak
  std::vector<Warning> warnings;         // row by row, each message once
  const load::MakerRules* rules = nullptr;
  TakenLoad load;
  ChosenTables tables;
};

// Each row of a drive sized for the load by its table's maker's rules (a welded endless belt
// unless told); refused for a value beyond its limit or at the first row the method or the
// rules refuse.
//   size_drive(T5 50/125, belt of 230, {.power = 0.75, .rpm = 1400})
//     -> ze 6 (welded endless), Ft 180.0 N, the teeth need 19.7 mm: the 25 mm belt
Answer<SizedDrive, LoadRefusal> size_drive(const drive::Drive& drive,
                                           std::span<const drive::Row> rows,
                                           const LoadRequest& request);

// A search for drives (load/search.h): the load, the ratio (or the driven speed), the centre
// window and which profiles; what is not given takes load::DesignRequest's defaults.
struct DesignQuery {
  LoadRequest load;                       // its belt_width is not taken: the search chooses
  std::optional<double> ratio;            // n1/n2, load::min_ratio to load::max_ratio; or
  std::optional<double> driven_rpm;       // n2, making such a ratio
  double centre_min = 0;                  // mm, the window (both ends taken)
  double centre_max = 0;                  // mm
  const Profile* profile = nullptr;       // null: every profile with a tooth-force table
  std::optional<double> ratio_tolerance;  // fraction, 0 to load::max_ratio_tolerance
  std::optional<std::size_t> count;       // drives listed, 1 to load::max_count
  std::vector<std::int32_t> belts;        // only these belts (rising, each once); empty: any
  bool small_pulleys = false;
};

// The ratio a query asks for, given or made by the driven speed at the load's speed; and the
// centre window held the right way round: design_drives' own checks, for a front end that
// reads its inputs one by one.
//   design_ratio({.load = {.rpm = 1400}, .driven_rpm = 560}) -> 2.5
Answer<double, LoadRefusal> design_ratio(const DesignQuery& query);
std::optional<LoadRefusal> centre_window_refusal(double centre_min, double centre_max);

struct DesignAnswer {
  load::Design design;  // its candidates best first
  TakenLoad load;
  double ratio = 1;
  double ratio_tolerance = 0;
  std::vector<ChosenTables> tables;  // one per profile searched, in the profile table's order
  std::vector<Warning> warnings;     // the profiles left out, and why
};

// The drives that carry a load, best first; refused for a value beyond its limit, when the
// window reaches past the belts of the profiles searched (Refused::beyond_limit, concerns the
// centre), when none fits the window (the centre), or when none carries the load (the power).
//   0.75 kW at 1400 rpm, ratio 2.5 ± 2 %, centre 300 to 400 mm, T5, open-length belts
//     -> T5 50/123, belt of 228 first
Answer<DesignAnswer, LoadRefusal> design_drives(const DesignQuery& query);

// A sized row as the companion's table and the page show it: ze, Fspez N/cm, Ft N, need mm,
// width mm, face mm ("-" where none is published), capacity N, margin %, cords ("ok" or "over"),
// Fv N, shaft N, v m/s, span mm, span Hz ("-" without a mass).
//   {"6", "15.22", "450.0", "49.28", "50", "-", "456.6", "1.5", "ok", "225.0", ...}
std::vector<std::string> load_row_texts(const load::Sizing& sizing, const Profile& profile);

// A drive the search found, as shown: profile, Z1, Z2, ratio (4 decimals), then its row's cells
// (drive_row_texts) and its sizing's (load_row_texts).
//   {"T5", "100", "250", "2.5000", "323", "1615.000", ...}
std::vector<std::string> candidate_row_texts(const load::Candidate& candidate);

// The tension card of a sized row: what a sonic tension meter is set to (mass per metre,
// width, span), the target pretension, the window of the span's frequency ±10 % around it, and
// how to measure. Lines of a label and its value, to be shown one under another.
//   T5 50/125 on a belt of 230, 0.75 kW at 1400 rpm, welded endless
//     -> "Tension card, T5 belt of 230 teeth, 25 mm wide (welded endless)"
//        width 25 mm; span length 346.1 mm; pretension Fv 90.0 N per strand;
//        mass per metre 0.053 kg/m (53 g/m ...); frequency 59.5 Hz, between 53.6 and 65.5 Hz
struct TensionCard {
  struct Line {
    Message label;
    Message value;
  };
  Message title;
  std::vector<Line> lines;
  Message how;  // how to measure
};
TensionCard tension_card(const drive::Row& row, const load::RuledSizing& ruled,
                         const Profile& profile);

}  // namespace tandrel
