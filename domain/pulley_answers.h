// Questions about one pulley: the window's five texts, its drawing, its files.
// See domain/tandrel.h for the whole API and how to call it.
#pragma once

#include <string>
#include <string_view>

#include "calc/answer.h"
#include "calc/message.h"
#include "calc/profiles.h"
#include "calc/window_numbers.h"
#include "domain/hub_fixing.h"
#include "drawing/pulley_drawing.h"

namespace tandrel {

// The window's five results for a tooth-count text, exactly as the window shows them: dj, da,
// df, br, hg as texts and as numbers. `teeth` is what the tooth-count box would hold, in code
// page 936 ("21", "21.0", "-5" and the full-width "２１" all give results, as in the window).
// Refused only for an empty count, with the window's own information text, in UTF-8.
//   window_texts(*find_profile("T5"), "21")->texts -> {"33.423", "32.423", "28.523", "3.32",
//   "1.95"} window_texts(*find_profile("T5"), "").refusal().reason -> the text "请输入齿数"
Answer<WindowNumbers> window_texts(const Profile& profile, std::string_view teeth);

// The same for a whole tooth count (any int, also 0 or negative: the window computes those).
//   window_texts(*find_profile("T20"), 25)->outside_diameter -> 156.155
Answer<WindowNumbers> window_texts(const Profile& profile, int teeth);

// The pulley's drawing: the exact outline of its grooves built on the window's da, df and br
// (with the profile's rb and rt), the cutter's path for a kerf, the bore and the pitch circle, as
// plain elements (drawing/pulley_drawing.h, drawing/elements.h). Refused, with the reason and
// what to give instead, when the grooves cannot be constructed (too few teeth, more than
// drawing::max_drawn_teeth), or the kerf or bore do not fit the pulley.
//   pulley_drawing(*find_profile("T5"), 24, {.kerf = 0.15, .bore = 8})  -> a drawing
//   render(pulley_drawing(*find_profile("T5"), 1).refusal(), Language::english)
//     -> "the root circle is not inside the outside circle: the smallest T5 pulley that can be
//         drawn has 6 teeth"
Answer<drawing::PulleyDrawing> pulley_drawing(const Profile& profile, int teeth,
                                              const drawing::Cut& cut = {});

// The same with the hub's fixing (domain/hub_fixing.h): the bore of `hub` with its keyway or
// flat, and its set screws. Refused, besides the above, with hub_shape's refusals and a keyway
// or flat the kerf cannot cut.
//   pulley_drawing(*find_profile("T10"), 24, 0, {.bore = 12, .key = true, .set_screws = 2})
Answer<drawing::PulleyDrawing> pulley_drawing(const Profile& profile, int teeth, double kerf,
                                              const HubFixing& hub);

// The files of a pulley drawing, as the companion writes them (UTF-8 text, "\n" line ends).
// DXF R2000 in millimetres for CAM and CAD (layers OUTLINE, BORE, PITCH); SVG at true scale
// for people, with a title block and one groove enlarged.
enum class DrawingFormat { dxf, svg };
std::string drawing_file(const drawing::PulleyDrawing& drawing, DrawingFormat format);

// The fewest teeth a pulley of this profile can have and still be drawn (its grooves fit):
// T2.5 10, T5 6, T10 5, T20 4. Every count from there up to drawing::max_drawn_teeth draws.
int smallest_drawable_teeth(const Profile& profile);

// Whether belt makers allow this small a pulley (profile.usual_minimum_teeth: T2.5 10, T5 10,
// T10 12, T20 15); below it a pulley is drawn and a drive computed, with a warning.
// The warning is a message (domain/messages.h renders it):
//   "T5 with 8 teeth is below the 10 teeth belt makers allow for T5 without back-bending"
bool below_usual_minimum(const Profile& profile, int teeth);
Message below_usual_minimum_message(const Profile& profile, int teeth);

// "T5 with 21 teeth", "T5 with 1 tooth": how messages name a pulley.
using drawing::pulley_name;

}  // namespace tandrel
