// The belt drive as the page asks the domain for it (domain/drive_answers.h,
// domain/load_answers.h): its rows, warnings and picture, the rows sized for a load, and the
// design search. Rows are arrays of cells, each as the companion's table writes it, under the
// columns the page names in its language; warnings and refusals are {concerns, message, remedy}.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "domain/tandrel.h"
#include "web/page_answers.h"

namespace tandrel::web {
namespace {

using emscripten::val;

// The columns of a drive's rows, as the page names them.
val drive_columns() {
  return texts_of(std::vector<std::string>{"beltTeeth", "length", "centre", "wrap", "teethInMesh"});
}

// A drive's weakness, shown as a warning: few teeth in mesh concern the centre distance, a
// small pulley its tooth count.
val drive_warning(const DriveWarning& warning) {
  const Input concerns =
      warning.what.kind == drive::Warning::Kind::few_teeth_in_mesh ? Input::centre : Input::teeth;
  return notice(concerns, shown({MessageId::warning, {shown(warning.text)}}));
}

// A drive of two pulleys by a centre distance (`by` "centre", `value` in mm) or a belt ("belt",
// `value` its teeth): {columns, rows: [[belt teeth, length, centre, wrap, teeth in mesh] ...],
// warnings, svg} or a refusal.
val belt_drive(const std::string& profile_name, int z1, int z2, const std::string& by,
               double value) {
  const Profile* profile = find_profile(profile_name);
  if (!profile) return refused(Refusal{unknown_profile_message(profile_name), "", Input::profile});
  const auto answer = by == "centre" ? drive_for_centre(*profile, z1, z2, value)
                                     : drive_for_belt(*profile, z1, z2, static_cast<int>(value));
  if (!answer) return refused(answer.refusal());
  std::vector<val> rows;
  for (const drive::Row& row : answer->rows) rows.push_back(texts_of(drive_row_texts(row)));
  std::vector<val> warnings;
  for (const DriveWarning& warning : answer->warnings) warnings.push_back(drive_warning(warning));
  val result = val::object();
  result.set("columns", drive_columns());
  result.set("rows", array_of(rows));
  result.set("warnings", array_of(warnings));
  result.set("svg", drive_svg(*answer));
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tandrel_drive) {
  emscripten::function("beltDrive", &belt_drive);
}

}  // namespace tandrel::web
