// Tandrel's domain: every question a front end (the window's companion `tandrel-calc`, the web
// page) asks about T-profile synchronous pulleys, their belt drives and the printable pulley,
// answered in one place. Portable standard C++: no Windows header, no printing, no
// locale; every answer is a value, or a refusal that says why and what to ask instead.
//
// Link the library `tandrel_domain` and include this header.
//
// 1. Profiles. The four profiles T2.5, T5, T10 and T20 and every fact of each (pitch, the groove
//    rows of the window's calculation, the groove corners rb and rt, the usual minimum teeth)
//    are rows of `profile_table` (calc/profiles.h). Find one by its exact name:
//
//      const tandrel::Profile* t5 = tandrel::find_profile("T5");  // nullptr for "t5", "T7"
//      tandrel::profile_names_text()  -> "T2.5, T5, T10 or T20", for messages
//
// 2. The window's five texts, exactly as the window shows them (domain/pulley_answers.h):
//
//      tandrel::Answer<tandrel::WindowNumbers> numbers = tandrel::window_texts(*t5, "21");
//      numbers->texts            -> {"33.423", "32.423", "28.523", "3.32", "1.95"} (dj da df br hg)
//      numbers->root_diameter    -> 28.523
//
//    A table of many counts of one profile reuses one tandrel::WindowRun (calc/window_numbers.h).
//
//    What a user types (UTF-8) is read as the window reads it (domain/typed_values.h), each
//    value or a refusal whose message says what to type, in the front end's language:
//
//      tandrel::typed_window_texts(*t5, "２１")->texts[1]     -> "32.423" (full-width digits)
//      tandrel::read_tooth_count("21.0")->value               -> 21
//      auto kerf = tandrel::read_length("-1", "--kerf", tandrel::Input::kerf);
//      tandrel::render(kerf.refusal(), tandrel::Language::chinese)
//        -> "--kerf '-1' 为负数：请给出零或更大的毫米数"
//
// 3. A pulley's drawing and its files (domain/pulley_answers.h):
//
//      auto drawing = tandrel::pulley_drawing(*t5, 24, {.kerf = 0.15, .bore = 8});
//      if (!drawing) return show(tandrel::render(drawing.refusal(), language));
//      std::string dxf = tandrel::drawing_file(*drawing, tandrel::DrawingFormat::dxf);
//      drawing->nominal.contour  -> the outline as lines and arcs (drawing/elements.h)
//
//      tandrel::smallest_drawable_teeth(*t5)  -> 6: fewer teeth and the grooves do not fit
//      tandrel::below_usual_minimum(*t5, 8)   -> true: belt makers ask for 10 or more
//
// 4. A belt drive of two pulleys (domain/drive_answers.h):
//
//      auto drive = tandrel::drive_for_centre(*t5, 20, 40, 150);
//      drive->rows  -> belt 90 teeth, 450 mm, centre 149.150036618 mm, wrap 167.75°, 9 in mesh;
//                      belt 91 teeth, 455 mm, centre 151.664 mm ...
//      drive->drive.touch_limit  -> 46.7465: a centre at or below it is refused
//      tandrel::drive_limits(*t5, 20, 40)->shortest_belt  -> 50, before any choice
//      auto belt = tandrel::drive_for_belt(*t5, 20, 40, 90);
//      std::string svg = tandrel::drive_svg(*belt);
//      for (const tandrel::Warning& w : belt->warnings) show(render(w.message, language), w.row);
//      tandrel::drive_row_texts(belt->rows[0])  -> {"90", "450.000", "149.150", "167.75", "9"}:
//                                                 a row as the companion and the page show it
//
// Numbers as text: read a user's number as the window does with text_to_real (calc/convert.h);
// write one with drawing::fixed_text or drawing::number_text (drawing/number_text.h).
//
// 5. The printable pulley and its files (domain/solid_answers.h), every option not given taken
//    from the profile's defaults (solid/printed_pulley.h):
//
//      auto part = tandrel::printed_pulley(*t5, 20, {}, tandrel::SolidFormat::threemf);
//      if (!part) return show(tandrel::render(part.refusal(), language));  // .concerns: the input
//      to change part->bytes                -> the whole 3MF file (STL and STEP likewise)
//      part->plan.face_width      -> 15: for the usual 10 mm T5 belt
//      part->warnings             -> below the usual minimum: built all the same
//      tandrel::solid_option_refusal(*t5, {.hub = false, .set_screw = 4})->concerns
//                                 -> Input::set_screw: "a set screw needs a hub: give a hub, or
//                                    no set screw" (printed_pulley refuses it first)
//
//    The hub's fixing (8. below) is asked of the same call: a keyway, two set screws and a
//    captive nut's pocket for each, and the least wall its warnings hold the part to:
//
//      auto keyed = tandrel::printed_pulley(*t5, 30, {.hub_size = solid::Hub{24, 14},
//          .bore = 10, .key = true, .set_screws = 2, .nuts = true}, tandrel::SolidFormat::step);
//      keyed->warnings -> each wall below min_wall with the value that meets it, and a part
//                         wider than most print beds (warning_with_advice)
//
// 6. Messages are values (calc/message.h), rendered in English or Chinese from one table
//    (domain/messages.h); a front end renders them in its user's language:
//
//      tandrel::render(tandrel::below_usual_minimum_message(*t5, 8), tandrel::Language::chinese)
//        -> "T5 带轮 8 齿，少于带厂商在无反向弯曲时为 T5 允许的最少 10 齿"
//
// Every refusal (calc/answer.h) says what it concerns (Input::bore, Input::teeth ...), why, what
// to give instead where a value would do, and its kind: Refused::cannot_exist,
// Refused::beyond_limit (a value beyond what the domain ever takes), Refused::not_written.
//
// 7. A load (domain/load_answers.h), asked with the user's values; what is not given takes
//    load/'s defaults (load/sizing.h: service factor 1.4, a welded endless belt, the profile's
//    default table), and every value is held to load/'s limits:
//
//      tandrel::LoadRequest load{.power = 0.75, .rpm = 1400};  // or .torque; .service_factor ...
//      auto sized = tandrel::size_drive(belt->drive, belt->rows, load);
//      sized->sizings[0].width.belt  -> the narrowest width that carries (welded endless by
//                                       default: 6 teeth in mesh, half the cords' limit)
//      sized->warnings               -> Warning{message, row}: the method's and the rules' alike
//      tandrel::load_row_texts(sized->sizings[0], *t5)  -> {"6", "15.22", ...}: as shown
//      tandrel::read_limited("1e308", "--rpm", tandrel::Input::speed)  -> the same refusal, for
//        a value typed: "--rpm '1e308' is above 100000 rpm, faster than any toothed belt runs: ..."
//      load.rpm = 1e308;  size_drive(...).refusal()
//        -> concerns Input::speed, Refused::beyond_limit, remedy "give 100000 or less",
//           remedy_value 100000: a value the domain takes
//
//      tandrel::DesignQuery query{.load = load, .ratio = 2.5, .centre_min = 300,
//                                 .centre_max = 400};  // every profile with a tooth force
//      auto found = tandrel::design_drives(query);  // best first, or why none is found
//      found->design.candidates[0]  -> T5 on 99 and 243 teeth (ratio within 2 %), a belt of
//                                      319, 10 mm wide
//      tandrel::candidate_row_texts(found->design.candidates[0])  -> {"T5", "99", "243", ...}
//      found->warnings              -> "T10 left out: no T10 tooth-force table is published ..."
//      found.refusal().concerns     -> Input::centre (none fits the window) or Input::power
//
// 8. How the hub holds the shaft (domain/hub_fixing.h), one request for the drawing and the
//    solid: the bore, a keyway to DIN 6885-1 or a D-flat, and 0 to 3 set screws:
//
//      auto hub = tandrel::hub_shape({.bore = 12, .key = true, .set_screws = 2}, df);
//      hub->bore->key->b         -> 4: the 4 x 4 key's keyway, its floor at 6 + 1.8
//      hub->set_screws           -> over the keyway (90°) and beside it (0°)
//      tandrel::hub_shape({.bore = 5, .key = true}, df).refusal()
//        -> "DIN 6885-1 has no key for a bore of 5 mm: the smallest keyed bore is 6 mm"
//      auto drawing = tandrel::pulley_drawing(*t5, 20, 0, {.bore = 8, .key = true});
//      tandrel::keyway_in_hub(*t5, *hub->bore, hub_diameter, df)  -> the hub's wall kept, or why
//                                                                   not with a bore that keeps it
//
//    Its workshop drawing (domain/workshop_answers.h), the section of the part the solid builds:
//
//      auto sheet = tandrel::workshop_sheet(*t5, 20, {.bore = 8, .key = true}, "C45");
//      *sheet  -> the SVG: front view, section A-A, da's band, bore H7, keyway JS9, title block
#pragma once

#include "calc/answer.h"
#include "calc/convert.h"
#include "calc/profiles.h"
#include "calc/window_numbers.h"
#include "domain/drive_answers.h"
#include "domain/hub_fixing.h"
#include "domain/load_answers.h"
#include "domain/messages.h"
#include "domain/pulley_answers.h"
#include "domain/quoted.h"
#include "domain/solid_answers.h"
#include "domain/typed_values.h"
#include "domain/workshop_answers.h"
#include "drawing/number_text.h"
