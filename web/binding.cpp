// What the page asks of the domain (domain/tandrel.h), through embind: the pulley's files, the
// belt drive, its rows and its picture, the printable pulley's files, the profiles and set screws
// for its lists, and the language its messages are rendered in. Every answer is a plain object: the
// value, or {refusal: {concerns, message, remedy}}, `concerns` naming the input (the page's
// field) to change. The page holds no calculation of its own and reads no message's words.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "domain/tandrel.h"
#include "solid/printed_pulley.h"
#include "web/companion_bridge.h"

namespace tandrel::web {
namespace {

using emscripten::val;

Language page_language = Language::chinese;

std::string shown(const Message& message) {
  return render(message, page_language);
}

// The input a refusal concerns, as the page names it: "bore", "hub", "set_screw" ...
const char* input_name(Input input) {
  switch (input) {
    case Input::none:
      return "none";
    case Input::profile:
      return "profile";
    case Input::teeth:
      return "teeth";
    case Input::kerf:
      return "kerf";
    case Input::bore:
      return "bore";
    case Input::hub:
      return "hub";
    case Input::set_screw:
      return "set_screw";
    case Input::flanges:
      return "flanges";
    case Input::belt_width:
      return "belt_width";
    case Input::fit:
      return "fit";
    case Input::tolerance:
      return "tolerance";
    case Input::centre:
      return "centre";
    case Input::belt:
      return "belt";
    case Input::power:
      return "power";
    case Input::speed:
      return "speed";
    case Input::ratio:
      return "ratio";
    case Input::size:
      return "size";
    case Input::torque:
      return "torque";
    case Input::peak_torque:
      return "peak_torque";
    case Input::service_factor:
      return "service_factor";
    case Input::table:
      return "table";
    case Input::driven_speed:
      return "driven_speed";
    case Input::ratio_tolerance:
      return "ratio_tolerance";
    case Input::count:
      return "count";
  }
  return "none";
}

// {refusal: {concerns, message, remedy}}; `message` is the whole text the page shows.
val refused(const Refusal& refusal, const std::string& message) {
  val why = val::object();
  why.set("concerns", std::string(input_name(refusal.concerns)));
  why.set("message", message);
  why.set("remedy", shown(refusal.remedy));
  val result = val::object();
  result.set("refusal", why);
  return result;
}

val texts_of(const std::vector<std::string>& lines) {
  val array = val::array();
  for (const std::string& line : lines) array.call<void>("push", line);
  return array;
}

// The page offers only the profile table's names; another is refused as the companion says it.
val unknown_profile(const std::string& name) {
  Refusal refusal;
  refusal.concerns = Input::profile;
  refusal.reason = companion_unknown_profile(name);
  return refused(refusal, shown(refusal.reason));
}

// The pulley drawing as a file ("dxf" or "svg", the companion's bytes): {file, warnings} or a
// refusal whose message is the companion's "cannot draw" text.
val pulley_file(const std::string& profile_name, int teeth, double kerf, double bore,
                const std::string& format) {
  const Profile* profile = find_profile(profile_name);
  if (!profile) return unknown_profile(profile_name);
  const auto drawing = pulley_drawing(*profile, teeth, {.kerf = kerf, .bore = bore});
  if (!drawing) {
    return refused(drawing.refusal(), shown({MessageId::cannot_draw,
                                             {std::string(profile->name), std::to_string(teeth),
                                              render(drawing.refusal(), page_language)}}));
  }
  std::vector<std::string> warnings;
  if (below_usual_minimum(*profile, teeth)) {
    warnings.push_back(shown({MessageId::warning,
                              {shown({MessageId::drawn_all_the_same,
                                      {shown(below_usual_minimum_message(*profile, teeth))}})}}));
  }
  val result = val::object();
  result.set("file",
             drawing_file(*drawing, format == "dxf" ? DrawingFormat::dxf : DrawingFormat::svg));
  result.set("warnings", texts_of(warnings));
  return result;
}

// A drive of two pulleys by a centre distance (`by` "centre", `value` in mm) or a belt ("belt",
// `value` its teeth); `given` is the value as typed, for the refusal's words. {rows: [{beltTeeth,
// length, centre, wrap, teethInMesh}], table, warnings, svg} or a refusal; `table` and the
// refusal's message are the companion's words for now.
val belt_drive(const std::string& profile_name, int z1, int z2, const std::string& by, double value,
               const std::string& given) {
  const Profile* profile = find_profile(profile_name);
  if (!profile) return unknown_profile(profile_name);
  const bool by_centre = by == "centre";
  const auto answer = by_centre ? drive_for_centre(*profile, z1, z2, value)
                                : drive_for_belt(*profile, z1, z2, static_cast<int>(value));
  if (!answer) {
    return refused(answer.refusal(), companion_drive_refusal(answer.refusal(), by_centre, given));
  }
  val rows = val::array();
  for (const drive::Row& row : answer->rows) {
    val cells = val::object();
    cells.set("beltTeeth", row.belt_teeth);
    cells.set("length", row.length);
    cells.set("centre", row.centre);
    cells.set("wrap", row.wrap);
    cells.set("teethInMesh", row.teeth_in_mesh);
    rows.call<void>("push", cells);
  }
  std::vector<std::string> warnings;
  for (const Warning& warning : answer->warnings) {
    warnings.push_back(shown({MessageId::warning, {shown(warning.message)}}));
  }
  val result = val::object();
  result.set("rows", rows);
  result.set("table", companion_drive_table(*answer));
  result.set("warnings", texts_of(warnings));
  result.set("svg", drive_svg(*answer));
  return result;
}

// A number the page passes, or nothing for a field left empty (undefined or null).
std::optional<double> given_number(const val& options, const char* name) {
  const val value = options[name];
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  return value.as<double>();
}

// The solid's options from the page's fields: {beltWidth, flanges, hub (false for none),
// hubDiameter, hubLength, bore, setScrew ("" usual, "none", "M3" ...), fit, tolerance}, the
// numbers read by the page's fields, empty ones left out for the profile's defaults.
solid::PulleyOptions solid_options(const val& o) {
  solid::PulleyOptions options;
  options.belt_width = given_number(o, "beltWidth");
  options.flanges = static_cast<int>(given_number(o, "flanges").value_or(options.flanges));
  options.hub = o["hub"].as<bool>();
  const auto diameter = given_number(o, "hubDiameter");
  const auto length = given_number(o, "hubLength");
  if (diameter && length) options.hub_size = solid::Hub{*diameter, *length};
  options.bore = given_number(o, "bore");
  const std::string screw = o["setScrew"].as<std::string>();
  if (screw == "none") options.set_screw = 0;
  for (const solid::SetScrewSize& size : solid::set_screw_sizes()) {
    if (screw == "M" + std::to_string(size.thread)) options.set_screw = size.thread;
  }
  options.fit = given_number(o, "fit").value_or(options.fit);
  options.tolerance = given_number(o, "tolerance").value_or(options.tolerance);
  return options;
}

// The printable pulley as a file ("stl", "3mf" or "step"; `teeth_text` the count as typed):
// {bytes (Uint8Array), warnings, height, pieces} or a refusal in the companion's words.
val printed_pulley_file(const std::string& profile_name, int teeth, const std::string& teeth_text,
                        const val& options, const std::string& format) {
  const Profile* profile = find_profile(profile_name);
  if (!profile) return unknown_profile(profile_name);
  const SolidFormat kind = format == "stl"    ? SolidFormat::stl
                           : format == "step" ? SolidFormat::step
                                              : SolidFormat::threemf;
  const auto file =
      printed_pulley(*profile, teeth, solid_options(options), kind, window_text(teeth_text));
  if (!file) {
    const Refusal& refusal = file.refusal();
    return refused(refusal, refusal.refused == Refused::cannot_exist
                                ? shown({MessageId::cannot_build,
                                         {std::string(profile->name), std::to_string(teeth),
                                          render(refusal, page_language)}})
                                : render(refusal, page_language));
  }
  std::vector<std::string> warnings;
  for (const Message& warning : file->warnings) {
    warnings.push_back(
        shown({MessageId::warning, {shown({MessageId::built_all_the_same, {shown(warning)}})}}));
  }
  val result = val::object();
  const auto view = emscripten::typed_memory_view(
      file->bytes.size(), reinterpret_cast<const unsigned char*>(file->bytes.data()));
  result.set("bytes", val::global("Uint8Array").new_(view));  // a copy, owned by the page
  result.set("warnings", texts_of(warnings));
  result.set("height", file->height);
  result.set("pieces", static_cast<double>(file->pieces));
  return result;
}

// The profiles' names, in the profile table's order: the page's lists.
val profile_names_list() {
  val names = val::array();
  for (const Profile& profile : profile_table) names.call<void>("push", std::string(profile.name));
  return names;
}

// The set screws of the solid's table: "M3", "M4", "M5".
val set_screw_names() {
  val names = val::array();
  for (const solid::SetScrewSize& size : solid::set_screw_sizes()) {
    names.call<void>("push", "M" + std::to_string(size.thread));
  }
  return names;
}

// The page's language, "zh" or "en": every message from then on is in it, from the domain's
// one table (domain/messages.h).
void set_language(const std::string& code) {
  page_language = code == "zh" ? Language::chinese : Language::english;
  choose_companion_language(page_language);
}

}  // namespace

EMSCRIPTEN_BINDINGS(tandrel) {
  emscripten::function("pulleyFile", &pulley_file);
  emscripten::function("beltDrive", &belt_drive);
  emscripten::function("printedPulley", &printed_pulley_file);
  emscripten::function("setLanguage", &set_language);
  emscripten::function("profileNames", &profile_names_list);
  emscripten::function("setScrewNames", &set_screw_names);
}

}  // namespace tandrel::web
