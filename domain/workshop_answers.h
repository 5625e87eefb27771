// The workshop drawing of a pulley: one question, one answer. See domain/tandrel.h.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/answer.h"
#include "calc/profiles.h"
#include "domain/hub_fixing.h"

namespace tandrel {

// The longest material the title block's field shows readably, in characters.
inline constexpr std::size_t longest_material = 40;

// The SVG sheet a machinist works from (drawing/workshop_sheet.h): the front view and the
// section through the axis of the part `tandrel-calc solid` builds for the same request (its
// face width, flanges and hub from the profile's defaults; without a bore, the profile's usual
// shaft), dimensioned with da's ISO 5294 band, the bore's H7, the keyway's JS9 and d + t2,
// the ISO 5294 tolerance block and a title block naming `material` ("" leaves it blank).
// Refused as pulley_drawing and the solid's plan refuse the request, and (Refused::beyond_limit)
// a material that is not plain UTF-8 text or longer than longest_material.
//   workshop_sheet(*find_profile("T5"), 20, {.bore = 8, .key = true, .set_screws = 2}, "C45")
Answer<std::string> workshop_sheet(const Profile& profile, int teeth, HubFixing hub,
                                   std::string_view material);

}  // namespace tandrel
