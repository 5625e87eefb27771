#include "web/page_answers.h"

#include "domain/messages.h"

namespace tandrel::web {
namespace {

using emscripten::val;

Language page_language = Language::chinese;

}  // namespace

void set_page_language(Language language) {
  page_language = language;
}

std::string shown(const Message& message) {
  return render(message, page_language);
}

std::string refusal_text(const Refusal& refusal) {
  return render(refusal, page_language);
}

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
    case Input::material:
      return "material";
  }
  return "none";
}

val notice(Input concerns, const std::string& message, const Message& remedy) {
  val why = val::object();
  why.set("concerns", std::string(input_name(concerns)));
  why.set("message", message);
  why.set("remedy", shown(remedy));
  return why;
}

val refused(const Refusal& refusal) {
  return refused(refusal, refusal_text(refusal));
}

val refused(const Refusal& refusal, const std::string& message) {
  val result = val::object();
  result.set("refusal", notice(refusal.concerns, message, refusal.remedy));
  return result;
}

val texts_of(std::span<const std::string> texts) {
  val array = val::array();
  for (const std::string& text : texts) array.call<void>("push", text);
  return array;
}

val array_of(const std::vector<val>& items) {
  val array = val::array();
  for (const val& item : items) array.call<void>("push", item);
  return array;
}

}  // namespace tandrel::web
