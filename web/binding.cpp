// What the page asks of the domain (domain/tandrel.h), through embind: the window's five texts
// and the reading of each field, the pulley's files, the printable pulley's summary and files,
// the profiles and set screws for its lists, and the language its messages are rendered in. The
// belt drive, its load and the design search are in drive_binding.cpp. Every answer is a plain
// object: the value, or {refusal: {concerns, message, remedy}}, `concerns` naming the input (the
// page's field) to change. The page holds no calculation of its own and reads no message's words.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "domain/tandrel.h"
#include "solid/printed_pulley.h"
#include "web/page_answers.h"

namespace tandrel::web {
namespace {

using emscripten::val;

// {texts: [dj, da, df, br, hg] or null, message}: the texts the window shows for the profile
// and the tooth-count text (UTF-8), or why there are none (the information box's text, or why
// the text cannot be a count).
val window_results(const std::string& profile_name, const std::string& teeth) {
  val result = val::object();
  result.set("texts", val::null());
  result.set("message", std::string());
  const Profile* profile = find_profile(profile_name);
  if (!profile) return result;  // the window leaves its results empty for a name not in the list
  const auto numbers = typed_window_texts(*profile, teeth);
  if (!numbers) {
    result.set("message", shown(numbers.refusal().reason));
  } else {
    result.set("texts", texts_of(numbers->texts));
  }
  return result;
}

// A field's text read by the domain's readers (domain/typed_values.h): {value}, or {message}
// when it cannot be taken. `kind` names the field as the messages name it: "teeth", "belt",
// "fit", "flat", or a length ("kerf", "bore", "centre", "belt-width", "tolerance", "min-wall").
val read_field(const std::string& kind, const std::string& text) {
  const bool count = kind == "teeth" || kind == "belt";
  const std::string what = "--" + kind;
  val result = val::object();
  if (count) {
    const auto teeth = read_tooth_count(text, kind == "belt" ? Input::belt : Input::teeth);
    if (teeth) {
      result.set("value", teeth->value);
    } else {
      // The belt's count is named as the drive's option names it.
      const Message& why = teeth.refusal().reason;
      result.set("message",
                 shown(kind == "belt" ? Message{MessageId::belt_option_value, {}, {why}} : why));
    }
    return result;
  }
  // A D-flat is a length above zero, offered as the companion offers it.
  const auto length = kind == "fit"    ? read_signed_length(text, what, Input::fit)
                      : kind == "flat" ? read_positive(text, what, "mm", Input::bore, "4.5")
                                       : read_length(text, what, Input::none);
  if (length) {
    result.set("value", *length);
  } else {
    result.set("message", shown(length.refusal().reason));
  }
  return result;
}

// The hub's field, DIAMETER:LENGTH, read for the profile: {diameter, length} or {message}.
val read_hub(const std::string& profile_name, const std::string& text) {
  val result = val::object();
  const Profile* profile = find_profile(profile_name);
  if (!profile) return result;
  const auto hub = read_hub_size(text, "--hub", *profile);
  if (hub) {
    result.set("diameter", hub->diameter);
    result.set("length", hub->length);
  } else {
    result.set("message", refusal_text(hub.refusal()));
  }
  return result;
}

// The page offers only the profile table's names; another is refused as the companion says it.
val unknown_profile(const std::string& name) {
  return refused(Refusal{unknown_profile_message(name), "", Input::profile});
}

// A number the page passes, or nothing for a field left empty (undefined or null).
std::optional<double> given_number(const val& options, const char* name) {
  const val value = options[name];
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  return value.as<double>();
}

// A box the page ticks: false when not given.
bool given_flag(const val& options, const char* name) {
  const val value = options[name];
  return !value.isUndefined() && !value.isNull() && value.as<bool>();
}

// The pulley drawing as a file, the companion's bytes: "dxf" or "svg" the outline (with the
// kerf), "sheet" the workshop drawing (SVG); `hub`: {key, flat, setScrews, material}, the bore's
// fixing and the sheet's material, each left out for none. {file, warnings} or a refusal whose
// message frames the reason as "cannot draw ..." (a value beyond its limit as it is).
val pulley_file(const std::string& profile_name, int teeth, double kerf, double bore,
                const std::string& format, const val& hub) {
  const Profile* profile = find_profile(profile_name);
  if (!profile) return unknown_profile(profile_name);
  const HubFixing fixing{bore, given_flag(hub, "key"), given_number(hub, "flat").value_or(0),
                         static_cast<int>(given_number(hub, "setScrews").value_or(0))};
  Answer<std::string> file = Refusal{};
  if (format == "sheet") {
    const val material = hub["material"];
    file = workshop_sheet(*profile, teeth, fixing,
                          material.isString() ? material.as<std::string>() : std::string());
  } else if (const auto drawing = pulley_drawing(*profile, teeth, kerf, fixing)) {
    file = drawing_file(*drawing, format == "dxf" ? DrawingFormat::dxf : DrawingFormat::svg);
  } else {
    file = drawing.refusal();
  }
  if (!file && file.refusal().refused == Refused::beyond_limit) return refused(file.refusal());
  if (!file) {
    return refused(
        file.refusal(),
        shown({MessageId::cannot_draw,
               {std::string(profile->name), std::to_string(teeth), refusal_text(file.refusal())}}));
  }
  std::vector<std::string> warnings;
  if (below_usual_minimum(*profile, teeth)) {
    warnings.push_back(shown({MessageId::warning,
                              {shown({MessageId::drawn_all_the_same,
                                      {shown(below_usual_minimum_message(*profile, teeth))}})}}));
  }
  val result = val::object();
  result.set("file", *file);
  result.set("warnings", texts_of(warnings));
  return result;
}

// The solid's options from the page's fields: {beltWidth, flanges, hub (false for none),
// hubDiameter, hubLength, bore, setScrew ("" usual, "none", "M3" ...), fit, tolerance, and how
// the hub holds the shaft: key, flat, setScrews (a count), nuts, minWall}, the numbers read by
// the page's fields, empty ones left out for the profile's defaults.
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
  options.key = given_flag(o, "key");
  options.flat = given_number(o, "flat").value_or(options.flat);
  if (const auto screws = given_number(o, "setScrews"))
    options.set_screws = static_cast<int>(*screws);
  options.nuts = given_flag(o, "nuts");
  options.min_wall = given_number(o, "minWall").value_or(options.min_wall);
  return options;
}

// What was built, each length as the companion's summary writes it: {beltWidth, faceWidth,
// flanges, flangeDiameter, hubDiameter, hubLength (absent without a hub), setScrew ("M3", or ""
// for none), setScrewHole, setScrews (how many), nuts, keyway (its width, or ""), flat (or ""),
// bore, fit, height, pieces (triangles, or the STEP solid's faces)}.
val solid_summary(const Profile& profile, const solid::PulleyOptions& options,
                  const SolidFile& file) {
  using drawing::number_text;
  using drawing::rounded_text;
  const solid::SolidPlan& plan = file.plan;
  val summary = val::object();
  summary.set("beltWidth", number_text(options.belt_width.value_or(profile.usual_width)));
  summary.set("faceWidth", number_text(plan.face_width));
  summary.set("flanges", plan.flanges.count);
  summary.set("flangeDiameter", rounded_text(plan.flanges.diameter, 3));
  if (plan.hub) {
    summary.set("hubDiameter", number_text(plan.hub->diameter));
    summary.set("hubLength", number_text(plan.hub->length));
  }
  summary.set("setScrew",
              plan.set_screw_thread > 0 ? "M" + std::to_string(plan.set_screw_thread) : "");
  summary.set("setScrewHole", number_text(plan.set_screw_hole));
  summary.set("setScrews", plan.set_screw_thread > 0 ? plan.set_screws : 0);
  summary.set("nuts", plan.nuts);
  summary.set("keyway", plan.key_width > 0 ? number_text(plan.key_width) : "");
  summary.set("flat", plan.flat > 0 ? number_text(plan.flat) : "");
  summary.set("bore", number_text(plan.bore));
  summary.set("fit", number_text(plan.fit));
  summary.set("height", rounded_text(file.height, 3));
  summary.set("pieces", static_cast<double>(file.pieces));
  return summary;
}

// The printable pulley ("stl", "3mf" or "step"; `teeth_text` the count as typed, UTF-8):
// {summary, warnings, bytes: the file's bytes (a Uint8Array)}; or a refusal, its message framed
// as "cannot build ..." where the solid cannot exist.
val printed_pulley_file(const std::string& profile_name, int teeth, const std::string& teeth_text,
                        const val& given, const std::string& format) {
  const Profile* profile = find_profile(profile_name);
  if (!profile) return unknown_profile(profile_name);
  const SolidFormat kind = format == "stl"    ? SolidFormat::stl
                           : format == "step" ? SolidFormat::step
                                              : SolidFormat::threemf;
  const auto count = read_tooth_count(teeth_text);
  const solid::PulleyOptions options = solid_options(given);
  const auto file =
      printed_pulley(*profile, teeth, options, kind, count ? std::string_view(count->text) : "");
  if (!file) {
    const Refusal& refusal = file.refusal();
    if (refusal.refused != Refused::cannot_exist) return refused(refusal);
    return refused(
        refusal,
        shown({MessageId::cannot_build,
               {std::string(profile->name), std::to_string(teeth), refusal_text(refusal)}}));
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
  result.set("summary", solid_summary(*profile, options, *file));
  result.set("warnings", texts_of(warnings));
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

// What the hub's fields offer: {setScrews: the most set screws round a hub, minWall: the
// least wall warned of when none is given (the companion's default)}.
val hub_fixing_offer() {
  val offer = val::object();
  offer.set("setScrews", drawing::most_set_screws);
  offer.set("minWall", drawing::number_text(drawing::default_min_wall));
  return offer;
}

// The page's language, "zh" or "en": every message from then on is in it, from the domain's
// one table (domain/messages.h).
void set_language(const std::string& code) {
  set_page_language(code == "zh" ? Language::chinese : Language::english);
}

}  // namespace

EMSCRIPTEN_BINDINGS(tandrel) {
  emscripten::function("windowResults", &window_results);
  emscripten::function("readField", &read_field);
  emscripten::function("readHub", &read_hub);
  emscripten::function("pulleyFile", &pulley_file);
  emscripten::function("printedPulley", &printed_pulley_file);
  emscripten::function("setLanguage", &set_language);
  emscripten::function("profileNames", &profile_names_list);
  emscripten::function("setScrewNames", &set_screw_names);
  emscripten::function("hubFixingOffer", &hub_fixing_offer);
}

}  // namespace tandrel::web
