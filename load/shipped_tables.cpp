// The load tables the program ships: the belt makers' published numbers, copied as printed
// (decimal commas read as points), each with where it was read (2026). Makers' tables for the
// same profile differ by up to a third; the output names the one it used.
//
// Fspez is the force one tooth of a belt 1 cm wide carries at the given speed; FTzul the
// tension the steel cords carry (ELATECH "Type M", BRECO "(M)"); the mass is per metre.
#include <iterator>

#include "load/belt_rules.h"
#include "load/tables.h"

namespace tandrel::load {
namespace {

// ELATECH polyurethane belts catalogue, "Technical data T2,5", page 6:
// goodyearrubberproducts.com/2012pdfs/Goodyear_Elatech_Polyurethane_PT_Belt_Division/files/
// assets/seo/page7.html
constexpr ToothForceRow elatech_t2_5_force[] = {
    {0, 12.35},   {20, 12.04},  {40, 11.77},  {60, 11.53},  {80, 11.32},  {100, 11.14},
    {200, 10.45}, {300, 9.95},  {400, 9.55},  {500, 9.23},  {600, 8.96},  {700, 8.72},
    {800, 8.51},  {900, 8.33},  {1000, 8.16}, {1100, 8.01}, {1200, 7.87}, {1300, 7.74},
    {1400, 7.61}, {1440, 7.57}, {1500, 7.50}, {1600, 7.39}, {1700, 7.29}, {1800, 7.20},
    {1900, 7.11}, {2000, 7.02}, {2200, 6.86}, {2400, 6.71}, {2600, 6.57}, {2800, 6.45},
    {3000, 6.33}, {3200, 6.22}, {3400, 6.11}, {3600, 6.02}, {3800, 5.92}, {4000, 5.83},
    {4500, 5.63}, {5000, 5.44}, {5500, 5.28}, {6000, 5.12}, {6500, 4.98}, {7000, 4.85},
    {7500, 4.73}, {8000, 4.62}, {8500, 4.51}, {9000, 4.41}, {9500, 4.31}, {10000, 4.22}};
constexpr WidthData elatech_t2_5_widths[] = {
    {4, 120, 0.004}, {6, 180, 0.007}, {10, 240, 0.011}, {20, 540, 0.022}, {50, 1440, 0.055}};

// ELATECH, "Technical data T5", page 8: .../assets/seo/page9.html
constexpr ToothForceRow elatech_t5_force[] = {
    {0, 24.70},    {20, 24.07},   {40, 23.53},   {60, 23.05},   {80, 22.64},   {100, 22.28},
    {200, 20.90},  {300, 19.89},  {400, 19.10},  {500, 18.45},  {600, 17.91},  {700, 17.44},
    {800, 17.02},  {900, 16.65},  {1000, 16.32}, {1100, 16.01}, {1200, 15.73}, {1300, 15.47},
    {1400, 15.22}, {1440, 15.13}, {1500, 15.00}, {1600, 14.78}, {1700, 14.58}, {1800, 14.39},
    {1900, 14.21}, {2000, 14.03}, {2200, 13.71}, {2400, 13.42}, {2600, 13.14}, {2800, 12.89},
    {3000, 12.65}, {3200, 12.43}, {3400, 12.22}, {3600, 12.03}, {3800, 11.84}, {4000, 11.66},
    {4500, 11.25}, {5000, 10.88}, {5500, 10.55}, {6000, 10.24}, {6500, 9.96},  {7000, 9.70},
    {7500, 9.46},  {8000, 9.23},  {8500, 9.01},  {9000, 8.81},  {9500, 8.62},  {10000, 8.44}};
constexpr WidthData elatech_t5_widths[] = {{10, 360, 0.021},  {16, 570, 0.034},  {25, 900, 0.053},
                                           {32, 1140, 0.067}, {50, 1800, 0.105}, {75, 2700, 0.158},
                                           {100, 3600, 0.210}};

// ELATECH, "Technical data T20", page 12: .../assets/seo/page13.html
constexpr ToothForceRow elatech_t20_force[] = {
    {0, 104.50},   {20, 101.10},  {40, 98.15},   {60, 95.58},   {80, 93.35},   {100, 91.41},
    {200, 83.50},  {300, 77.84},  {400, 73.49},  {500, 69.96},  {600, 66.98},  {700, 64.41},
    {800, 62.15},  {900, 60.13},  {1000, 58.31}, {1100, 56.64}, {1200, 55.11}, {1300, 53.70},
    {1400, 52.38}, {1440, 51.87}, {1500, 51.14}, {1600, 49.98}, {1700, 48.89}, {1800, 47.86},
    {1900, 46.88}, {2000, 45.94}, {2200, 44.20}, {2400, 42.61}, {2600, 41.13}, {2800, 39.77},
    {3000, 38.49}, {3200, 37.29}, {3400, 36.16}, {3600, 35.10}, {3800, 34.09}, {4000, 33.13},
    {4500, 30.92}, {5000, 28.93}, {5500, 27.14}, {6000, 25.49}, {6500, 23.97}};
constexpr WidthData elatech_t20_widths[] = {{25, 3520, 0.18},   {32, 4400, 0.24},
                                            {50, 7040, 0.37},   {75, 10560, 0.55},
                                            {100, 14080, 0.73}, {150, 21120, 1.10}};

// BRECO belt data, "Technical data T2,5": belt-pilot.com/index.php?id=157&L=2
constexpr ToothForceRow breco_t2_5_force[] = {
    {0, 9.03},    {20, 8.72},   {40, 8.48},   {60, 8.28},   {80, 8.10},   {100, 7.95},
    {200, 7.39},  {300, 7.01},  {400, 6.71},  {500, 6.48},  {600, 6.28},  {700, 6.11},
    {800, 5.97},  {900, 5.83},  {1000, 5.71}, {1100, 5.61}, {1200, 5.51}, {1300, 5.41},
    {1400, 5.33}, {1500, 5.25}, {1600, 5.17}, {1700, 5.10}, {1800, 5.04}, {1900, 4.97},
    {2000, 4.91}, {2200, 4.80}, {2400, 4.70}, {2600, 4.65}, {2800, 4.60}, {3000, 4.51},
    {3200, 4.48}, {3400, 4.43}, {3600, 4.36}, {3800, 4.28}, {4000, 4.22}, {4500, 4.15},
    {5000, 4.09}, {5500, 3.95}, {6000, 3.82}, {6500, 3.71}, {7000, 3.60}, {7500, 3.51},
    {8000, 3.42}, {8500, 3.33}, {9000, 3.26}, {9500, 3.18}, {10000, 3.05}};
constexpr WidthData breco_t2_5_widths[] = {{8, 77, 0.010}, {10, 98, 0.015}, {20, 196, 0.030}};

// BRECO belt data, "Technical data T20": belt-pilot.com/index.php?id=160&L=2
constexpr ToothForceRow breco_t20_force[] = {
    {0, 101.5},   {20, 98.1},   {40, 95.3},   {60, 92.8},   {80, 90.7},   {100, 88.7},
    {200, 81.2},  {300, 75.9},  {400, 71.8},  {500, 68.4},  {600, 65.6},  {700, 63.1},
    {800, 60.9},  {900, 59.0},  {1000, 57.2}, {1100, 55.6}, {1200, 54.2}, {1300, 52.8},
    {1400, 51.5}, {1500, 50.3}, {1600, 49.2}, {1700, 48.2}, {1800, 47.2}, {1900, 46.2},
    {2000, 45.3}, {2200, 43.6}, {2400, 42.1}, {2600, 40.7}, {2800, 39.4}, {3000, 38.1},
    {3200, 37.0}, {3400, 35.9}, {3600, 34.9}, {3800, 33.9}, {4000, 33.0}, {4500, 30.8},
    {5000, 28.9}, {5500, 27.2}, {6000, 25.6}, {6500, 24.2}};
constexpr WidthData breco_t20_widths[] = {{25, 3500, 0.184},   {32, 4500, 0.236},
                                          {50, 7000, 0.368},   {75, 10500, 0.552},
                                          {100, 14000, 0.736}, {150, 20000, 1.095}};

// SDP/SI Handbook of Timing Belts and Pulleys (D265), Table 3 "Allowable working tension per
// 1 inch of belt width": T10 urethane with steel cords 1800 N (405 lbf) per inch, taken in
// proportion to the width (the handbook asks for less below 1 inch, where the outer cords are
// not whole loops). sdp-si.com/D265/HTML/D265T015_1.html. No T10 tooth-force table and no mass
// per metre was found published: T10 sizing reads the user's table (--tooth-force) and gives no
// span frequency. Looked for again (BRECO's belt-pilot pages, ELATECH, Synchroflex, Megadyne,
// Ammeraal, Optibelt, Gates, Mulco): BRECO's pages for T2.5, T20 and T3/8" can be read, its T10
// page cannot, and of the catalogues with a T10 page only the contents pages could be read.
constexpr double t10_newtons_per_mm = 1800 / 25.4;
constexpr WidthData sdp_t10_widths[] = {
    {16, 16 * t10_newtons_per_mm, 0}, {25, 25 * t10_newtons_per_mm, 0},
    {32, 32 * t10_newtons_per_mm, 0}, {50, 50 * t10_newtons_per_mm, 0},
    {75, 75 * t10_newtons_per_mm, 0}, {100, 100 * t10_newtons_per_mm, 0}};

constexpr const char* elatech = "ELATECH polyurethane belts catalogue (type M, steel cords)";
constexpr const char* breco = "BRECO belt data (steel cords)";

constexpr LoadTable tables[] = {
    {"ELATECH", &profile_named("T2.5"), elatech, elatech_t2_5_force, elatech_t2_5_widths},
    {"BRECO", &profile_named("T2.5"), breco, breco_t2_5_force, breco_t2_5_widths},
    {"ELATECH", &profile_named("T5"), elatech, elatech_t5_force, elatech_t5_widths},
    {"SDP/SI",
     &profile_named("T10"),
     "SDP/SI handbook D265, Table 3 (cords only)",
     {},
     sdp_t10_widths},
    {"ELATECH", &profile_named("T20"), elatech, elatech_t20_force, elatech_t20_widths},
    {"BRECO", &profile_named("T20"), breco, breco_t20_force, breco_t20_widths},
};

// The rules around each table, in the order of `tables`.
//
// Teeth in mesh and the welded belt: ELATECH, on each of its pages above ("zemax = 12 for
// ELATECH M, zemax = 6 for ELATECH V"), prints a type V (welded endless) cord limit beside
// type M's: on the T2.5 page 60, 90, 120, 270, 720 N against 120, 180, 240, 540, 1440; on the
// T5 page 180, 285, 450, 570, 900, 1350, 1800 against 360, 570, ... 3600: exactly half. BRECO's
// pages give the open-length "(M)" limit only (ze at most 12): its tables take ELATECH's
// welded rule, and say so.
constexpr MeshLimits open_length{12, 1};
constexpr MeshLimits welded{6, 0.5};
constexpr const char* welded_from_elatech =
    "BRECO gives no welded-belt rule: ELATECH's type V rule is taken (6 teeth in mesh, half "
    "the cords' limit)";
// ELATECH's T20 page was not read for its type V column: the rule of its T2.5 and T5 pages.
constexpr const char* welded_t20_elatech =
    "ELATECH's T20 type V column was not checked: the rule of its T2.5 and T5 pages is taken";

constexpr const char* welded_t10_elatech =
    "SDP/SI gives no welded-belt rule: ELATECH's type V rule is taken (6 teeth in mesh, half "
    "the cords' limit)";

// Pretension. BRECO's rule for two shafts, in its drive design guide B 204 ("Sizing of BRECO
// and BRECOFLEX belts", Tensioning): Fv = Ft/3 below 60 belt teeth, Ft/2 from 60 to 150,
// 2·Ft/3 above 150. ja.scribd.com/document/329663207/B204-Power-Torque-Calculations.
// The same bands, readable in full, on BRECO's belt-pilot page "Vorspannkraft"
// (belt-pilot.com/index.php?id=57), per strand of a two-shaft drive: ZB < 60 Fv = 1/3 Fu,
// 60 <= ZB < 150 Fv = 1/2 Fu, ZB > 150 Fv = 2/3 Fu. That page leaves a belt of exactly 150
// teeth in neither band; B 204's "from 60 to 150" puts it in the middle one, and so do we.
// ELATECH's technical-data pages give none: Ft/2 is kept, and said.
constexpr const char* breco_tension = "BRECO B 204, tensioning of two-shaft drives";
constexpr const char* elatech_tension =
    "ELATECH's technical-data pages give no pretension rule: Ft/2 is kept";

// Belt speed. P.I.E.S. catalogue "Polyurethane Timing Belts, Pulleys & Accessories" (the
// Australian agents of Synchroflex and BRECO), page 2, speed range per profile: T2.5 and T5
// 0-80 m/s, T10 0-60 m/s, T20 0-40 m/s. vdocuments.net/polyurethane-timing-belts-pulleys-pies-
// australia-pulleys-a-wholly-australian.html
constexpr const char* pies_speed = "P.I.E.S. polyurethane timing belts catalogue, page 2";

// Smallest pulley. BRECO's pages above, "3. Flexibility", zmin (X) without contraflexure: T2.5
// 15 teeth, T20 15 teeth. ELATECH's T pages were not found to print one: none (the profile's
// usual minimum stays the only bound).
constexpr const char* breco_flex = "BRECO belt data, 3. Flexibility, zmin without contraflexure";

constexpr MakerRules rules[] = {
    {"ELATECH", &profile_named("T2.5"), open_length, welded, "", PretensionRule::half_pull,
     elatech_tension, 80, pies_speed, 0, ""},
    {"BRECO", &profile_named("T2.5"), open_length, welded, welded_from_elatech,
     PretensionRule::breco_bands, breco_tension, 80, pies_speed, 15, breco_flex},
    {"ELATECH", &profile_named("T5"), open_length, welded, "", PretensionRule::half_pull,
     elatech_tension, 80, pies_speed, 0, ""},
    {"SDP/SI", &profile_named("T10"), open_length, welded, welded_t10_elatech,
     PretensionRule::half_pull, "SDP/SI gives no pretension rule: Ft/2 is kept", 60, pies_speed, 0,
     ""},
    {"ELATECH", &profile_named("T20"), open_length, welded, welded_t20_elatech,
     PretensionRule::half_pull, elatech_tension, 40, pies_speed, 0, ""},
    {"BRECO", &profile_named("T20"), open_length, welded, welded_from_elatech,
     PretensionRule::breco_bands, breco_tension, 40, pies_speed, 15, breco_flex},
};
static_assert(std::size(rules) == std::size(tables));

}  // namespace

std::span<const LoadTable> shipped_tables() {
  return tables;
}

std::span<const MakerRules> shipped_rules() {
  return rules;
}

}  // namespace tandrel::load
