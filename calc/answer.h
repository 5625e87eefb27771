// What every question to the domain gives back: the value asked for, or a refusal that says
// why it does not exist and what to ask instead. Nothing in the domain prints; a front end
// shows the refusal in its own way (the companion as "tandrel-calc: reason: remedy").
#pragma once

#include <cstddef>
#include <utility>
#include <variant>

#include "calc/message.h"

namespace tandrel {

// The input a refusal concerns, so that a front end can put the message next to its field.
enum class Input {
  none,  // no one input: the file, or the request as a whole
  profile,
  teeth,
  kerf,
  bore,
  hub,
  set_screw,
  flanges,
  belt_width,
  fit,
  tolerance,
  centre,
  belt,
  power,
  speed,  // the driving pulley's, rpm
  ratio,
  size,  // the part's size as a whole: several inputs together, or one beyond every part's limit
  torque,
  peak_torque,
  service_factor,
  table,  // the load tables: a shipped table's name, or the user's tooth force
  driven_speed,
  ratio_tolerance,
  count,     // how many answers to list
  material,  // the workshop sheet's material
};

// Why there is no answer: the result cannot exist for the values given (the usual case), a value
// is beyond what the domain ever takes whatever the rest (a front end treats it as a bad
// value), or the result exists but its file cannot be made.
enum class Refused { cannot_exist, beyond_limit, not_written };

// The reason and remedy are messages (calc/message.h), rendered in a language by the front end:
// render(refusal, language) in domain/messages.h gives "reason: remedy".
struct Refusal {
  Message reason;  // "the root circle is not inside the outside circle"
  Message remedy;  // "the smallest T5 pulley that can be drawn has 6 teeth"; may be empty
  Input concerns = Input::none;
  Refused refused = Refused::cannot_exist;
};

// A warning on an answer given all the same: what it says and, in an answer of rows, the row it
// concerns (no_row: the answer as a whole).
inline constexpr std::size_t no_row = static_cast<std::size_t>(-1);
struct Warning {
  Message message;
  std::size_t row = no_row;
};

// A value or the refusal in its place (`Why` is Refusal or a question's own refusal derived from
// it, which tells front ends more):
//   const Answer<WindowNumbers> numbers = window_texts(profile, "21");
//   if (!numbers) show(render(numbers.refusal(), language));
//   else          show(numbers->texts[0]);
template <typename Value, typename Why = Refusal>
class Answer {
 public:
  Answer(Value value) : content_(std::move(value)) {}    // NOLINT: an answer is its value
  Answer(Why refusal) : content_(std::move(refusal)) {}  // NOLINT: or its refusal

  explicit operator bool() const { return std::holds_alternative<Value>(content_); }
  const Value& operator*() const { return std::get<Value>(content_); }
  const Value* operator->() const { return &std::get<Value>(content_); }
  Value& operator*() { return std::get<Value>(content_); }
  Value* operator->() { return &std::get<Value>(content_); }
  // Only when there is no value.
  const Why& refusal() const { return std::get<Why>(content_); }

 private:
  std::variant<Value, Why> content_;
};

}  // namespace tandrel
