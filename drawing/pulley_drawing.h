// Everything a pulley drawing shows, as plain elements: the part's outline, the cutter's path
// for a kerf, the bore and the pitch circle. The DXF and SVG writers only walk this.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calc/answer.h"
#include "calc/profiles.h"
#include "calc/window_numbers.h"
#include "drawing/bore_shape.h"
#include "drawing/pulley_outline.h"
#include "drawing/set_screws.h"

namespace tandrel::drawing {

struct Cut {
  double kerf = 0;  // the cutter's width; 0 draws the part itself
  double bore = 0;  // diameter; 0 for none
};

// What the drawing is of, for its title: profile, tooth count and the window's five texts.
struct PulleyLabels {
  std::string profile;  // "T5"
  int teeth = 0;
  std::array<std::string, 5> values;  // dj, da, df, br, hg
};

struct PulleyDrawing {
  PulleyDimensions dimensions;
  Cut cut;
  PulleyLabels labels;
  double pitch_diameter = 0;
  PulleyOutline nominal;            // the part as it is to come out
  Contour cutter_path;              // nominal.contour moved kerf/2 away from the material
  std::optional<Circle> bore;       // the bore as it is to come out
  std::optional<Circle> bore_path;  // moved kerf/2 into the hole
  Circle pitch_circle;
  // A bore with a keyway or a flat (drawing/bore_shape.h) in place of the round one above, and
  // its path for the cutter; the set screws' directions round the hub (drawing/set_screws.h).
  std::optional<BoreShape> shaped_bore;
  Contour shaped_bore_path;
  std::vector<SetScrewDirection> set_screws;
};

struct DrawingResult {
  std::optional<PulleyDrawing> drawing;
  Refusal refusal;
};

// The construction's numbers: da, df and br as the window shows them, rb and rt of the profile.
PulleyDimensions pulley_dimensions(int teeth, const WindowNumbers& numbers, const Profile& profile);

// Refuses, with the reason, a kerf or bore that is negative or not a number, a kerf that leaves
// a floor rounding no radius (kerf >= 2 rb), a bore that leaves no material inside the root
// circle, a bore the cutter cannot enter (not larger than the kerf), and every refusal of
// construct_outline.
DrawingResult draw_pulley(const PulleyDimensions& dimensions, double pitch_diameter, const Cut& cut,
                          PulleyLabels labels);

// The pulley of `teeth` teeth with the window's numbers for it, drawn: the one way every pulley
// drawing is assembled (the drawing command, the drive's picture). Its refusal always has a
// remedy: below the smallest drawable count it names that count.
DrawingResult draw_pulley(const Profile& profile, int teeth, const Cut& cut = {});

// Gives the drawing's bore the shape `bore` (of the drawing's bore diameter; a round one stays
// the circles) and its set screws. Refuses a keyway or flat the kerf cannot cut
// (bore_cutter_path).
std::optional<Refusal> shape_bore(PulleyDrawing& drawing, const std::optional<BoreShape>& bore,
                                  std::vector<SetScrewDirection> set_screws);

// The fewest teeth whose grooves can be constructed: every count from there up to
// max_drawn_teeth can be (T2.5 10, T5 6, T10 5, T20 4).
int smallest_drawable_teeth(const Profile& profile);

// "T5 with 21 teeth", "T5 with 1 tooth": how messages name a pulley.
std::string pulley_name(const Profile& profile, int teeth);

}  // namespace tandrel::drawing
