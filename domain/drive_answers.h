// Questions about a belt drive: two pulleys of one profile and the whole-tooth belts that fit
// them at a centre distance, or the centre distance of a belt. See domain/tandrel.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/answer.h"
#include "calc/profiles.h"
#include "drive/drive.h"
#include "drive/drive_drawing.h"

namespace tandrel {

// Why there is no drive. `reason` and `remedy` are plain words for any front end; `kind` and
// `drive` let a front end word the remedy in its own terms (the companion names its options).
struct DriveRefusal : Refusal {
  enum class Kind {
    pulley_cannot_be_made,  // a pulley's grooves cannot be constructed (as for its drawing)
    pulleys_touch,          // the centre distance is at or below drive.touch_limit
    belt_too_short,         // the belt is shorter than drive::shortest_belt(drive)
    belt_too_long,          // more than drive::max_belt_teeth teeth (also for a centre distance)
  };
  Kind kind = Kind::pulley_cannot_be_made;
  drive::Drive drive{};  // the pulleys as asked for (unset for pulley_cannot_be_made)
};

struct DriveAnswer {
  // Both pulleys (tooth count, pitch diameter z·p/π, the window's da), the belt's pitch and the
  // touching limit (da1 + da2)/2, at or below which the pulleys would touch.
  drive::Drive drive;
  // The belts, shortest first: teeth, pitch length, exact centre distance, wrap and teeth in mesh
  // on the smaller pulley.
  std::vector<drive::Row> rows;
  // A weak drive, still given: fewer teeth in mesh than the belt makers ask for on a row (with
  // the advice that helps: a longer centre distance only where it can), a pulley below its
  // profile's usual minimum (the drive as a whole).
  std::vector<Warning> warnings;
  // The row a picture shows: for a centre distance, the belt nearest it.
  std::size_t drawn_row = 0;
};

// What bounds a drive of two pulleys before any centre distance or belt is chosen: the centre
// distance at or below which the pulleys touch, the shortest belt that clears it, the longest
// belt taken, and the most teeth in mesh on the smaller pulley any belt gives (half its teeth at
// most, and fewer unless the pulleys are equal).
//   drive_limits(*find_profile("T5"), 20, 40)
//     -> touch_limit 46.7465, shortest_belt 50, longest_belt 100000, most_teeth_in_mesh 9
struct DriveLimits {
  double touch_limit;
  std::int32_t shortest_belt;  // above longest_belt when no belt fits
  std::int32_t longest_belt;
  std::int32_t most_teeth_in_mesh;
};
Answer<DriveLimits, DriveRefusal> drive_limits(const Profile& profile, std::int32_t z1,
                                               std::int32_t z2);

// The whole belts around a centre distance (mm): the next shorter and the next longer; a
// centre within half a unit of the last printed decimal (drive::centre_decimals) of a belt's
// exact centre distance is that belt alone, so a printed centre given back lists its belt.
//   drive_for_centre(*find_profile("T5"), 20, 40, 150)     -> belts of 90 (C 149.150) and 91
//   drive_for_centre(*find_profile("T5"), 20, 40, 149.150) -> the belt of 90 alone
//   drive_for_centre(*find_profile("T5"), 20, 40, 10)      -> refused: the pulleys would touch
Answer<DriveAnswer, DriveRefusal> drive_for_centre(const Profile& profile, std::int32_t z1,
                                                   std::int32_t z2, double centre);

// The belt of `belt_teeth` teeth at its exact centre distance.
//   drive_for_belt(*find_profile("T5"), 20, 40, 90)->rows[0].centre -> 149.150036618...
//   drive_for_belt(*find_profile("T5"), 1, 20, 50) -> refused: a 1-tooth T5 pulley cannot be made
Answer<DriveAnswer, DriveRefusal> drive_for_belt(const Profile& profile, std::int32_t z1,
                                                 std::int32_t z2, std::int32_t belt_teeth);

// A row as the companion's table and the page show it: belt teeth, pitch length (3 decimals),
// centre distance (drive::centre_decimals), wrap in degrees (2 decimals), teeth in mesh.
//   {"90", "450.000", "149.150", "167.75", "9"}
std::array<std::string, 5> drive_row_texts(const drive::Row& row);

// The drive's picture at true scale (both pulleys drawn as pulley_drawing draws them, the belt's
// pitch line, the centre distance and the wrap marked) as plain elements, and as an SVG sheet.
drive::DriveDrawing drive_drawing(const DriveAnswer& answer);
std::string drive_svg(const DriveAnswer& answer);

}  // namespace tandrel
