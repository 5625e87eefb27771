#include "domain/typed_values.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "calc/convert.h"
#include "calc/full_width.h"
#include "domain/load_answers.h"
#include "domain/messages.h"
#include "domain/pulley_answers.h"
#include "domain/quoted.h"
#include "drawing/number_text.h"
#include "encoding/cp936.h"
#include "solid/printed_pulley.h"

namespace tandrel {
namespace {

// A load's value's unit and an example of it, for the message when its text is no number.
std::pair<std::string_view, std::string> load_value_words(Input input) {
  switch (input) {
    case Input::power:
      return {"kW", "0.75"};
    case Input::speed:
    case Input::driven_speed:
      return {"rpm", "1400"};
    case Input::torque:
    case Input::peak_torque:
      return {"N·m", "5"};
    case Input::service_factor:
      return {"", drawing::number_text(load::default_service_factor)};
    default:
      return {"", "2.5"};  // the ratio
  }
}

// A value the user typed that the domain never takes: the front end treats it as a bad value.
Refusal bad_value(Message reason, Input concerns) {
  return Refusal{std::move(reason), "", concerns, Refused::beyond_limit};
}

}  // namespace

std::optional<double> read_number(std::string_view utf8, std::string& cp936) {
  if (encoding::utf8_to_cp936(utf8, cp936) != encoding::Conversion::ok) return std::nullopt;
  // A NUL would end the text in the window; here it would hide what follows it.
  if (cp936.find('\0') != std::string::npos) return std::nullopt;
  if (!is_one_number(fold_full_width(cp936))) return std::nullopt;
  return text_to_real(cp936);
}

Answer<double> read_positive(std::string_view utf8, std::string_view what, std::string_view unit,
                             Input concerns, std::string_view example) {
  std::string cp936;
  const std::optional<double> value = read_number(utf8, cp936);
  MessageId why = MessageId::value_not_number_give;
  if (!value) {
    why = MessageId::value_not_number_give;
  } else if (!std::isfinite(*value)) {
    why = MessageId::value_too_large_give;
  } else if (!(*value > 0)) {
    why = MessageId::value_not_above_zero_give;
  } else {
    return *value;
  }
  const Message unit_words = unit.empty() ? Message(MessageId::unit_a_number)
                             : unit == "millimetres"
                                 ? Message(MessageId::unit_millimetres)
                                 : Message(MessageId::unit_in, {std::string(unit)});
  return bad_value({why, {std::string(what), quoted(utf8), std::string(example)}, {unit_words}},
                   concerns);
}

Answer<double> read_limited(std::string_view utf8, std::string_view what, Input input) {
  // The limit's refusal with the value named as given: "--rpm '1e308' is above ...".
  const auto named = [&](const LoadRefusal& refusal) -> Refusal {
    const MessageId id = refusal.reason.id == MessageId::value_above
                             ? MessageId::option_value_above
                             : MessageId::option_value_below;
    const std::vector<std::string>& args = refusal.reason.args;
    return {{id, {std::string(what), quoted(utf8), args.at(1), args.at(2)}, refusal.reason.inner},
            refusal.remedy,
            input,
            Refused::beyond_limit};
  };
  // Too large to hold is above the limit too.
  std::string cp936;
  if (const std::optional<double> number = read_number(utf8, cp936)) {
    const auto refusal = limit_refusal(input, *number);
    if (refusal && refusal->kind == LoadRefusal::Kind::above_limit) return named(*refusal);
  }
  const auto [unit, example] = load_value_words(input);
  Answer<double> value = read_positive(utf8, what, unit, input, example);
  if (!value) return value;
  if (const auto refusal = limit_refusal(input, *value)) return named(*refusal);
  return value;
}

Answer<ToothCount> read_tooth_count(std::string_view utf8, Input concerns) {
  std::string cp936;
  const std::optional<double> value = read_number(utf8, cp936);
  MessageId why = MessageId::tooth_count_not_number;
  if (!value) {
    why = MessageId::tooth_count_not_number;
  } else if (*value != std::floor(*value) && std::isfinite(*value)) {
    why = MessageId::tooth_count_not_whole;
  } else if (*value < 1) {
    why = MessageId::tooth_count_below_one;
  } else if (*value > std::numeric_limits<std::int32_t>::max()) {
    why = MessageId::tooth_count_too_large;
  } else {
    return ToothCount{static_cast<std::int32_t>(*value), std::move(cp936)};
  }
  return bad_value({why, {quoted(utf8)}}, concerns);
}

Answer<std::size_t> read_drive_count(std::string_view utf8, std::string_view what) {
  std::string cp936;
  const std::optional<double> value = read_number(utf8, cp936);
  if (value && *value >= 1 && *value <= static_cast<double>(load::max_count) &&
      *value == std::floor(*value)) {
    return static_cast<std::size_t>(*value);
  }
  return Refusal{{MessageId::not_a_count,
                  {std::string(what) + " " + quoted(utf8), std::to_string(load::max_count)}},
                 MessageId::give_how_many_drives,
                 Input::count,
                 Refused::beyond_limit};
}

Answer<double> read_length(std::string_view utf8, std::string_view what, Input concerns,
                           std::string_view example) {
  std::string cp936;
  const std::optional<double> value = read_number(utf8, cp936);
  std::vector<std::string> args{std::string(what), quoted(utf8), std::string(example)};
  MessageId why = MessageId::length_not_number;
  if (!value) {
    why = MessageId::length_not_number;
  } else if (!std::isfinite(*value)) {
    why = MessageId::length_too_large;
  } else if (*value < 0) {
    why = MessageId::length_negative;
  } else {
    return *value == 0 ? 0 : *value;  // -0 is 0
  }
  return bad_value({why, std::move(args)}, concerns);
}

Answer<double> read_signed_length(std::string_view utf8, std::string_view what, Input concerns) {
  const bool negative = !utf8.empty() && utf8.front() == '-';
  Answer<double> length = read_length(negative ? utf8.substr(1) : utf8, what, concerns);
  if (length && negative) *length = -*length;
  return length;
}

Answer<solid::Hub> read_hub_size(std::string_view utf8, std::string_view what,
                                 const Profile& profile) {
  const solid::Hub usual = solid::default_hub(profile, profile.hub.bore);
  const std::string diameter_example = drawing::number_text(usual.diameter);
  const std::size_t colon = utf8.find(':');
  if (colon == std::string_view::npos) {
    return Refusal{
        {MessageId::hub_not_pair, {std::string(what), quoted(utf8)}},
        {MessageId::give_hub_pair_such_as, {diameter_example, drawing::number_text(usual.length)}},
        Input::hub,
        Refused::beyond_limit};
  }
  const std::string name(what);
  const auto diameter =
      read_length(utf8.substr(0, colon), name + " DIAMETER", Input::hub, diameter_example);
  if (!diameter) return diameter.refusal();
  const auto length = read_length(utf8.substr(colon + 1), name + " LENGTH", Input::hub,
                                  drawing::number_text(usual.length));
  if (!length) return length.refusal();
  return solid::Hub{*diameter, *length};
}

Message unknown_profile_message(std::string_view given) {
  std::vector<std::string_view> names;
  for (const Profile& profile : profile_table) names.push_back(profile.name);
  return {MessageId::unknown_profile, {quoted(given), list_argument(names)}};
}

Answer<WindowNumbers> typed_window_texts(const Profile& profile, std::string_view utf8) {
  std::string cp936;
  if (encoding::utf8_to_cp936(utf8, cp936) != encoding::Conversion::ok) {
    return read_tooth_count(utf8).refusal();  // says why the text cannot be a count
  }
  Answer<WindowNumbers> numbers = window_texts(profile, cp936);
  if (numbers) {
    for (std::string& text : numbers->texts) text = encoding::cp936_to_utf8(text);
  }
  return numbers;
}

}  // namespace tandrel
