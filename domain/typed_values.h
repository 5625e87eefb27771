// What a user types, read as the window reads it: a tooth count, a length, a length that may be
// negative, each a value or a refusal whose message says why and what to type instead (rendered
// in the front end's language, domain/messages.h); and the window's five texts for a count typed
// in UTF-8. Texts are UTF-8; the numbers are read from their code page 936 form by the
// calculation's own reader, so a count means here what it means in the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/answer.h"
#include "calc/profiles.h"
#include "calc/window_numbers.h"
#include "solid/pulley_solid.h"

namespace tandrel {

struct ToothCount {
  std::int32_t value;
  std::string text;  // code page 936, as given: what the window's tooth-count box would hold
};

// A whole number of teeth, at least 1. The whole text must be the number (blanks around it
// allowed), so that a typo is not silently cut short. Refused (Refused::beyond_limit) with
// `concerns`: MessageId::tooth_count_not_number, _not_whole, _below_one, _too_large.
//   "21" -> 21,  "２１" -> 21,  "21.0" -> 21,  " 21 " -> 21
//   "20.5", "0", "-3", "abc", "21x", "" -> refused: "tooth count '20.5' is not a whole number:
//   give a whole number of teeth, such as 21"
Answer<ToothCount> read_tooth_count(std::string_view utf8, Input concerns = Input::teeth);

// How many drives a search lists: a whole number from 1 to load::max_count; `what` names it in
// the message (Input::count).
//   ("12", "--count") -> 12;  "0", "2.5", "abc", "1001" -> refused: "--count 'abc' is not a whole
//   number from 1 to 1000: give how many drives"
Answer<std::size_t> read_drive_count(std::string_view utf8, std::string_view what);

// A length in millimetres, zero or more; `what` names it in the message ("--kerf"), which
// offers `example`, a value it takes.
//   "0.15" -> 0.15,  "０．１５" -> 0.15,  "8" -> 8;  "-1", "abc", "1e999" -> refused
Answer<double> read_length(std::string_view utf8, std::string_view what, Input concerns,
                           std::string_view example = "0.15");

// A length that may be negative (a printing allowance): the sign read here, the number as by
// read_length.  "-0.1" -> -0.1,  "0.2" -> 0.2;  "--0.1", "abc" -> refused
Answer<double> read_signed_length(std::string_view utf8, std::string_view what, Input concerns);

// A value above zero in `unit` ("kW", "rpm", "N·m"; "millimetres" and "" (a number) are
// worded in the message's language); `what` names it in the message, which offers `example`.
//   ("0.75", "--power", "kW") -> 0.75;  "0", "-1", "abc", "1e999" -> refused:
//   "--power '0' is not above zero: give kW, such as 0.75"
Answer<double> read_positive(std::string_view utf8, std::string_view what, std::string_view unit,
                             Input concerns, std::string_view example = "0.75");

// A value of a load's `input` above zero and within the domain's limits for it
// (domain/load_answers.h: limit_refusal), read as read_positive reads it in its unit with an
// example the domain takes (Input::power kW 0.75, speed rpm 1400, torque and peak_torque N·m 5,
// service_factor 1.4, ratio 2.5); a text too large to hold is above the limit too. Refused with
// `what` and the text as given named.
//   ("1e308", "--rpm", Input::speed) -> refused,
//   "--rpm '1e308' is above 100000 rpm, faster than any toothed belt runs: give 100000 or less"
Answer<double> read_limited(std::string_view utf8, std::string_view what, Input input);

// A hub typed as DIAMETER:LENGTH, each a length in millimetres as read_length reads it, `what`
// naming it in the messages ("--hub"), which offer the profile's usual hub. Refused
// (Input::hub) for a text without its colon, or a half that is no length.
//   ("14:10", "--hub") -> {14, 10};  "13" -> "--hub '13' is not a diameter and a length: give
//   DIAMETER:LENGTH in mm, such as 14:10" (T5)
Answer<solid::Hub> read_hub_size(std::string_view utf8, std::string_view what,
                                 const Profile& profile);

// The value of a text that is one number (blanks around it allowed), read as the window reads
// it, with its code page 936 form in `cp936`; nothing for any other text.
std::optional<double> read_number(std::string_view utf8, std::string& cp936);

// Why a name is not a profile, listing the profile table's names:
//   render(unknown_profile_message("T6"), Language::english)
//     -> "unknown profile 'T6': use T2.5, T5, T10 or T20"
Message unknown_profile_message(std::string_view given);

// The window's five texts (UTF-8) for a tooth-count text typed in UTF-8, as window_texts gives
// them for its code page 936 form: "２１" gives the results of 21. Refused with the window's
// information text for an empty count, and as read_tooth_count refuses a text that has no code
// page 936 form.
//   typed_window_texts(*find_profile("T5"), "２１")->texts[1] -> "32.423"
Answer<WindowNumbers> typed_window_texts(const Profile& profile, std::string_view utf8);

}  // namespace tandrel
