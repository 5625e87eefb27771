// The belt drive as the page asks the domain for it (domain/drive_answers.h,
// domain/load_answers.h): its rows, warnings and picture, the rows sized for a load, and the
// design search. Rows are arrays of cells, each as the companion's table writes it, under the
// columns the page names in its language; warnings and refusals are {concerns, message, remedy}.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "domain/tandrel.h"
#include "web/page_answers.h"

namespace tandrel::web {
namespace {

using emscripten::val;

// The columns of a drive's rows (drive_row_texts), of a sized row's (load_row_texts) and the
// search's own first ones (candidate_row_texts), as the page names them.
const std::vector<std::string> drive_columns = {"beltTeeth", "length", "centre", "wrap",
                                                "teethInMesh"};
const std::vector<std::string> load_columns = {
    "ze",     "toothForce", "pull",       "need",      "width",     "face", "capacity",
    "margin", "cords",      "pretension", "shaftLoad", "beltSpeed", "span", "spanFrequency"};
const std::vector<std::string> candidate_columns = {"profile", "z1", "z2", "ratio"};

std::vector<std::string> joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// A warning as the page shows it: "警告：..." / "warning: ...".
val warning_notice(const Warning& warning) {
  return notice(Input::none, shown({MessageId::warning, {shown(warning.message)}}));
}

val notices(std::span<const Warning> warnings) {
  std::vector<val> items;
  for (const Warning& warning : warnings) items.push_back(warning_notice(warning));
  return array_of(items);
}

// The drive the page asks for: by a centre distance (`by` "centre", `value` in mm) or a belt
// ("belt", `value` its teeth).
Answer<DriveAnswer, DriveRefusal> asked_drive(const Profile& profile, int z1, int z2,
                                              const std::string& by, double value) {
  return by == "centre" ? drive_for_centre(profile, z1, z2, value)
                        : drive_for_belt(profile, z1, z2, static_cast<int>(value));
}

val unknown_profile(const std::string& name) {
  return refused(Refusal{unknown_profile_message(name), "", Input::profile});
}

// A drive of two pulleys: {columns, rows: [[belt teeth, length, centre, wrap, teeth in mesh]
// ...], warnings, svg} or a refusal.
val belt_drive(const std::string& profile_name, int z1, int z2, const std::string& by,
               double value) {
  const Profile* profile = find_profile(profile_name);
  if (!profile) return unknown_profile(profile_name);
  const auto answer = asked_drive(*profile, z1, z2, by, value);
  if (!answer) return refused(answer.refusal());
  std::vector<val> rows;
  for (const drive::Row& row : answer->rows) rows.push_back(texts_of(drive_row_texts(row)));
  val result = val::object();
  result.set("columns", texts_of(drive_columns));
  result.set("rows", array_of(rows));
  result.set("warnings", notices(answer->warnings));
  result.set("svg", drive_svg(*answer));
  return result;
}

// A value of the load typed in a field (`given[name]`), read as the domain reads it; named in
// its message as the companion's option is.
Answer<double> load_value(const val& given, const char* name, const char* what, Input input) {
  return read_limited(given[name].as<std::string>(), what, input);
}

// The makers' rules' options typed in the page, each optional: {serviceFactor, peakTorque}
// as texts ("" not given), beltType "endless" (the default) or "open", extrapolate true.
std::optional<Refusal> read_rules(const val& given, LoadRequest& request) {
  const auto text = [&](const char* name) {
    const val field = given[name];
    return field.isString() ? field.as<std::string>() : std::string();
  };
  if (const std::string factor = text("serviceFactor"); !factor.empty()) {
    const auto taken = read_limited(factor, "--service-factor", Input::service_factor);
    if (!taken) return taken.refusal();
    request.service_factor = *taken;
  }
  if (const std::string peak = text("peakTorque"); !peak.empty()) {
    const auto taken = read_limited(peak, "--peak-torque", Input::peak_torque);
    if (!taken) return taken.refusal();
    request.rules.peak_torque = *taken;
  }
  if (text("beltType") == "open") request.rules.belt_type = load::BeltType::open;
  request.rules.extrapolate = given["extrapolate"].isTrue();
  return std::nullopt;
}

// A row's tension card: {title, lines: [{label, value}], how}, in the page's language.
val card_of(const TensionCard& card) {
  std::vector<val> lines;
  for (const TensionCard::Line& line : card.lines) {
    val item = val::object();
    item.set("label", shown(line.label));
    item.set("value", shown(line.value));
    lines.push_back(item);
  }
  val result = val::object();
  result.set("title", shown(card.title));
  result.set("lines", array_of(lines));
  result.set("how", shown(card.how));
  return result;
}

// Whether the page's field `name` holds more than blanks.
bool typed(const val& given, const char* name) {
  const val text = given[name];
  return text.isString() && text.as<std::string>().find_first_not_of(" \t") != std::string::npos;
}

// The drive's rows sized for a load typed in the page ({power (kW), torque (N·m), rpm}, the
// power read unless only a torque is typed, the domain refusing both at once; and the rules'
// options of read_rules): the drive's columns and the load's, the drive's warnings and the
// load's, the picture and each row's tension card; or a refusal, of the drive or of the load
// (the input it concerns: "power", "torque", "speed", "service_factor", "peak_torque").
val sized_drive(const std::string& profile_name, int z1, int z2, const std::string& by,
                double value, const val& given) {
  const Profile* profile = find_profile(profile_name);
  if (!profile) return unknown_profile(profile_name);
  LoadRequest request;
  if (typed(given, "power") || !typed(given, "torque")) {
    const auto power = load_value(given, "power", "--power", Input::power);
    if (!power) return refused(power.refusal());
    request.power = *power;
  }
  if (typed(given, "torque")) {
    const auto torque = load_value(given, "torque", "--torque", Input::torque);
    if (!torque) return refused(torque.refusal());
    request.torque = *torque;
  }
  const auto rpm = load_value(given, "rpm", "--rpm", Input::speed);
  if (!rpm) return refused(rpm.refusal());
  const auto answer = asked_drive(*profile, z1, z2, by, value);
  if (!answer) return refused(answer.refusal());
  request.rpm = *rpm;
  if (const auto refusal = read_rules(given, request)) return refused(*refusal);
  const auto sized = size_drive(answer->drive, answer->rows, request);
  if (!sized) return refused(sized.refusal());
  std::vector<val> rows;
  for (std::size_t i = 0; i < answer->rows.size(); ++i) {
    const auto cells = drive_row_texts(answer->rows[i]);
    rows.push_back(texts_of(
        joined({cells.begin(), cells.end()}, load_row_texts(sized->sizings[i], *profile))));
  }
  std::vector<Warning> warnings = answer->warnings;
  warnings.insert(warnings.end(), sized->warnings.begin(), sized->warnings.end());
  val result = val::object();
  result.set("columns", texts_of(joined(drive_columns, load_columns)));
  result.set("rows", array_of(rows));
  result.set("warnings", notices(warnings));
  result.set("svg", drive_svg(*answer));
  std::vector<val> cards;
  for (std::size_t i = 0; i < answer->rows.size(); ++i) {
    cards.push_back(card_of(tension_card(answer->rows[i], sized->ruled[i], *profile)));
  }
  result.set("tensionCards", array_of(cards));
  return result;
}

// The search the page's fields ask for: {loadKind ("power" or "torque"), load, rpm, speedKind
// ("ratio" or "driven-rpm"), speed, centreMin, centreMax, profile ("" every profile), count (""
// the default)}, each a text as typed, and the rules' options of read_rules. {columns, rows,
// warnings} best first, or a refusal.
val design_drives_for(const val& given) {
  const bool by_power = given["loadKind"].as<std::string>() == "power";
  const auto load = by_power ? load_value(given, "load", "--power", Input::power)
                             : load_value(given, "load", "--torque", Input::torque);
  if (!load) return refused(load.refusal());
  const auto rpm = load_value(given, "rpm", "--rpm", Input::speed);
  if (!rpm) return refused(rpm.refusal());
  DesignQuery query;
  (by_power ? query.load.power : query.load.torque) = *load;
  query.load.rpm = *rpm;
  if (const auto refusal = read_rules(given, query.load)) return refused(*refusal);
  const std::string speed = given["speed"].as<std::string>();
  if (given["speedKind"].as<std::string>() == "ratio") {
    const auto ratio = read_limited(speed, "--ratio", Input::ratio);
    if (!ratio) return refused(ratio.refusal());
    query.ratio = *ratio;
  } else {
    // The driver's own speed (a ratio of 1) is always taken.
    const auto driven = read_positive(speed, "--driven-rpm", "rpm", Input::driven_speed,
                                      drawing::number_text(*rpm));
    if (!driven) return refused(driven.refusal());
    query.driven_rpm = *driven;
  }
  const auto least = read_positive(given["centreMin"].as<std::string>(), "--centre MIN",
                                   "millimetres", Input::centre, "300");
  if (!least) return refused(least.refusal());
  const auto most = read_positive(given["centreMax"].as<std::string>(), "--centre MAX",
                                  "millimetres", Input::centre, "400");
  if (!most) return refused(most.refusal());
  query.centre_min = *least;
  query.centre_max = *most;
  query.profile = find_profile(given["profile"].as<std::string>());
  if (const std::string count = given["count"].as<std::string>(); !count.empty()) {
    const auto drives = read_drive_count(count, "--count");
    if (!drives) return refused(drives.refusal());
    query.count = *drives;
  }
  const auto design = design_drives(query);
  if (!design) return refused(design.refusal());
  std::vector<val> rows;
  for (const load::Candidate& candidate : design->design.candidates) {
    rows.push_back(texts_of(candidate_row_texts(candidate)));
  }
  val result = val::object();
  result.set("columns", texts_of(joined(joined(candidate_columns, drive_columns), load_columns)));
  result.set("rows", array_of(rows));
  result.set("warnings", notices(design->warnings));
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tandrel_drive) {
  emscripten::function("beltDrive", &belt_drive);
  emscripten::function("sizedDrive", &sized_drive);
  emscripten::function("designDrives", &design_drives_for);
}

}  // namespace tandrel::web
