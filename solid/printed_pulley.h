// The printable pulley for a profile and a tooth count, with the options a user gives and the
// profile's defaults for the rest: the one place that takes the pulley's numbers from the
// calculation (the window's da, df and br) and the profile table.
//
//   PulleyOptions options;                 // defaults: usual belt, two flanges, hub, M3 ...
//   options.fit = 0.2;
//   PlanResult r = printed_pulley_plan(*find_profile("T5"), 20, "20", options);
//   if (r.plan) { SolidResult s = build_solid(*r.plan); ... }
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/profiles.h"
#include "solid/pulley_solid.h"

namespace tandrel::solid {

// Metric set screws and the tap drill their hole is printed for (ISO 2306): the thread is cut
// into the print with a tap.
struct SetScrewSize {
  int thread;  // M3 -> 3
  double tap_drill;
};

// The size for M`thread`, or nullptr when it is not one of M3, M4, M5.
const SetScrewSize* set_screw_size(int thread);

// Every size, thinnest first: what --help and the messages list.
std::span<const SetScrewSize> set_screw_sizes();

struct PulleyOptions {
  std::optional<double> belt_width;  // default: the profile's usual belt
  int flanges = 2;
  bool hub = true;
  std::optional<Hub> hub_size;   // default: the profile's wall around the bore, its length
  std::optional<double> bore;    // default: the profile's usual shaft
  std::optional<int> set_screw;  // M3 -> 3, 0 for none; default: the profile's
  double fit = 0;
  double tolerance = 0.01;
  // How the hub holds the shaft (the domain checks them, domain/hub_fixing.h): a hub keyway or
  // a flat, how many set screws (default one, where there is a set screw), a captive nut's
  // pocket for each, and the least wall a warning holds the part to.
  bool key = false;
  double flat = 0;
  std::optional<int> set_screws;
  bool nuts = false;
  double min_wall = drawing::default_min_wall;
};

struct PlanResult {
  std::optional<SolidPlan> plan;
  // Why not, with what to give instead where a value would do (no_pulley: the calculation's own
  // text as given).
  Refusal refusal;
  // The calculation's own message (no pulley for that tooth-count text), a value beyond its
  // limit (solid/limits.h) whatever the rest, or a solid larger than the largest as a whole.
  enum class Kind { no_pulley, beyond_limit, too_large } kind = Kind::no_pulley;
};

// `teeth` is the tooth-count text the calculation reads (code page 936), `count` its value.
// Values beyond the limits of solid/limits.h are refused here, each with the largest value
// this pulley takes; build_solid refuses the rest.
PlanResult printed_pulley_plan(const Profile& profile, int count, std::string_view teeth,
                               const PulleyOptions& options);

// The defaults for a profile, as --help states them.
Hub default_hub(const Profile& profile, double bore);

}  // namespace tandrel::solid
