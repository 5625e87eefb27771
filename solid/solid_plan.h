// What a printable pulley is made of and where its parts lie: the plan a user's options give
// (solid/printed_pulley.h), checked once and laid out into the radii and heights that both the
// mesh (solid/pulley_solid.h) and the exact boundary (solid/pulley_brep.h) are built on, so
// that the two refuse the same requests and describe the same part.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/answer.h"
#include "drawing/bore_shape.h"
#include "drawing/pulley_outline.h"
#include "drawing/set_screws.h"
#include "solid/bore_cut.h"
#include "solid/nut_pocket.h"

namespace tandrel::solid {

struct Flanges {
  int count = 2;  // 0, 1 (on the bed) or 2
  double diameter = 0;
  double thickness = 0;  // of the rim
};

struct Hub {
  double diameter = 0;
  double length = 0;  // above what it stands on, its flare included
};

struct SolidPlan {
  drawing::PulleyDimensions dimensions;  // the pulley as drawn, before the fit
  double face_width = 0;
  Flanges flanges;
  std::optional<Hub> hub;
  double bore = 0;            // diameter, before the fit
  double set_screw_hole = 0;  // diameter before the fit; 0 for none (needs a hub)
  int set_screw_thread = 0;   // M3 -> 3: how much wall the thread needs
  // Printed holes come out small and grooves narrow: the bore and the set-screw hole grow by
  // `fit`, every groove flank and floor moves fit/2 into the material.
  double fit = 0;
  double tolerance = 0.01;  // the largest distance between a true arc and its facets
  // The bore's hub keyway (its DIN 6885-1 key's b and t2) or D-flat (from the flat to the far
  // side), before the fit; 0 for none. Both face +Y.
  double key_width = 0;
  double key_depth = 0;
  double flat = 0;
  int set_screws = 1;  // how many holes round the hub (drawing/set_screws.h), with a hole
  bool nuts = false;   // a captive nut's pocket for each, open to the hub's top face
  double min_wall = drawing::default_min_wall;  // the wall a nut pocket's remedy keeps
};

// Where the parts of the solid lie, for a report and for tests.
struct SolidHeights {
  double body_bottom = 0;
  double body_top = 0;
  double flange_top = 0;   // the top of the second flange (its rim), or body_top
  double top = 0;          // the whole solid's height
  double set_screw_z = 0;  // the hole's centre
};

// One set screw's hole, and its nut's pocket: along `direction` from the axis, at set_screw_z.
struct ScrewPlace {
  drawing::SetScrewDirection direction;
  bool over_cut = false;  // over the keyway's floor or the flat, which it meets; else the circle
  double reach = 0;       // how far the bore reaches towards it
  std::optional<NutPocket> nut;
};

// The radii and heights every part is placed by.
struct Layout {
  double outside = 0;      // the toothed body's outside radius after the fit
  double root = 0;         // its root radius after the fit
  double flange_foot = 0;  // where the second flange's flare and a wide hub's flare start
  double bore = 0;
  double flange = 0;
  double hub = 0;
  double hole = 0;  // the set-screw hole's radius
  SolidHeights z;
  double hub_bottom = 0;    // what the hub stands on
  double hub_cylinder = 0;  // where its flare ends
  // A hub as wide as the second flange stands on that flange's 45-degree foot, which then
  // flares on up to the hub: there is no second flange's rim of its own.
  bool second_flange = false;
  BoreCut cut;  // the bore as printed
  std::vector<ScrewPlace> screws;
};

// The plan checked and laid out: the radii and heights, the outline moved by the fit, and that
// outline's points within the plan's tolerance (every arc divided into equal chords).
struct LaidOut {
  Layout at;
  drawing::Contour outline;
  std::vector<drawing::Point> points;
};

// Refuses, with the reason: an outline that cannot be constructed, a fit that closes the tip or
// floor roundings, a bore that leaves no material inside the root circle, a hub narrower than
// the bore, a bore that leaves too little wall under the set screw, a set-screw hole as wide as
// the bore or taller than the hub, grooves that lean past the axis, numbers that are not
// lengths, a solid beyond the limits of solid/limits.h, and what solid/screw_layout.h refuses
// of the keyway, the flat, the set screws and their nuts.
std::optional<Refusal> lay_out_solid(const SolidPlan& plan, LaidOut& laid_out);

// The solid's size and the room its parts leave, worked out from the plan without building it:
// for the limits and their remedies.
struct SolidExtent {
  SolidHeights heights;
  double across = 0;        // the widest diameter: flange, body or hub
  double hub_bottom = 0;    // what the hub stands on (the top without a hub)
  double widest_hub = 0;    // the widest hub the flanges, the flare and the set-screw hole allow
  double shortest_hub = 0;  // the shortest its flare and the set-screw hole allow
};
SolidExtent solid_extent(const SolidPlan& plan);

// What a fit that closes the grooves' roundings gives instead: "give a fit from -0.79 mm to
// 1.19 mm".
Message fit_remedy(const drawing::PulleyDimensions& dimensions);

// The angle a chord of a circle of `radius` may span to stay within `tolerance` of it.
double facet_step(double tolerance, double radius);

}  // namespace tandrel::solid
