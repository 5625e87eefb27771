// Reading the values of a subcommand's arguments: tooth counts, lengths and profiles as the
// window reads them, with a message saying what to do when one cannot be taken.
// Arguments are UTF-8; the numbers are read from their code page 936 text by the calculation's
// own reader, so a count means here what it means in the window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/answer.h"
#include "calc/profiles.h"
#include "domain/solid_answers.h"

namespace tandrel::cli {

struct ToothCount {
  std::int32_t value;
  std::string text;  // code page 936, as given: what the window's tooth-count box would hold
};

// A whole number of teeth, at least 1. The whole text must be the number (blanks around it
// allowed), so that a typo is not silently cut short.
//   "21" -> 21,  "２１" -> 21,  "21.0" -> 21,  " 21 " -> 21
//   "20.5", "0", "-3", "abc", "21x", "" -> nothing, with `error` saying why and what to do
std::optional<ToothCount> read_tooth_count(std::string_view utf8, std::string& error);

// A length in millimetres, zero or more; `what` names it in the message ("--kerf"), which
// offers `example`, a value the option takes.
//   "0.15" -> 0.15,  "０．１５" -> 0.15,  "8" -> 8;  "-1", "abc", "1e999" -> nothing
std::optional<double> read_length(std::string_view utf8, std::string_view what, std::string& error,
                                  std::string_view example = "0.15");

// A length that may be negative (a printing allowance): the sign read here, the number as by
// read_length.  "-0.1" -> -0.1,  "0.2" -> 0.2;  "--0.1", "abc" -> nothing
std::optional<double> read_signed_length(std::string_view utf8, std::string_view what,
                                         std::string& error);

// A value above zero in `unit`; `what` names it in the message ("--power").
//   ("0.75", "--power", "kW") -> 0.75;  "0", "-1", "abc", "1e999" -> nothing, with `error`
//   "--power '0' is not above zero: give kW, such as 0.75"
std::optional<double> read_positive(std::string_view utf8, std::string_view what,
                                    std::string_view unit, std::string& error,
                                    std::string_view example = "0.75");

// A value of `input` (Input::speed, power, torque ...) in `unit` (may be empty), above zero and
// within the domain's limits for it (domain/load_answers.h: limit_refusal); `what` names it in
// the message, which offers `example` when the text is no number.
//   ("1e308", "--rpm", Input::speed, "rpm") -> nothing,
//   "--rpm '1e308' is above 100000 rpm, faster than any toothed belt runs: give 100000 or less"
std::optional<double> read_limited(std::string_view utf8, std::string_view what, Input input,
                                   std::string_view unit, std::string_view example,
                                   std::string& error);

// A refusal of a value (domain/load_answers.h) in the companion's words: the option `what` and
// its text as given named.
std::string value_refusal_text(const Refusal& refusal, std::string_view what,
                               std::string_view utf8);

// The profile of that name in any case ("t5" is T5; blanks count), or nothing with the
// message below.
const Profile* read_profile(std::string_view utf8, std::string& error);

// The same for a code page 936 text: "t2.5" -> T2.5, "T2.5 " -> nullptr.
const Profile* find_profile_in_any_case(std::string_view cp936);

enum class FileFormat { dxf, svg };

// The format an output name asks for by its ending, in any case; "-" is standard output, which
// takes SVG. `option` names it in the messages ("-o"); with `svg_only` a .dxf name is refused.
//   "a.dxf" -> dxf,  "A.SVG" -> svg,  "-" -> svg;  "", "a.png", "a" -> nothing, with `error`
std::optional<FileFormat> read_file_format(std::string_view path, std::string_view option,
                                           bool svg_only, std::string& error);

using tandrel::SolidFormat;

// The solid format an output name asks for by its ending, in any case.
//   "a.3mf" -> threemf,  "A.STL" -> stl,  "a.step", "A.Stp" -> step;  "", "-", "a.obj" -> nothing,
//   with `error`
std::optional<SolidFormat> read_solid_format(std::string_view path, std::string& error);

// Whether exactly one of two options was given (each nullptr when absent), named as the user
// writes them; if not, `error` says both were given, or is the message `needed` when neither was.
//   (set, "--ratio", set, "--driven-rpm", ...) -> false, with `error`
//   "--ratio and --driven-rpm given together: give one of them"
bool exactly_one_given(const std::string* first, std::string_view first_option,
                       const std::string* second, std::string_view second_option, MessageId needed,
                       std::string& error);

// "unknown profile 'T6': use T2.5, T5, T10 or T20"
std::string unknown_profile_message(std::string_view given);

}  // namespace tandrel::cli
