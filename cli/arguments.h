// Reading the values of a subcommand's arguments: tooth counts, lengths and profiles as the
// window reads them (the domain's readers, domain/typed_values.h), with a message saying what to
// do when one cannot be taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/answer.h"
#include "calc/profiles.h"
#include "domain/solid_answers.h"
#include "domain/typed_values.h"

namespace tandrel::cli {

// The domain's readers (domain/typed_values.h), their refusal in the companion's language in
// `error`:
//   read_tooth_count("20.5", error) -> nothing, "tooth count '20.5' is not a whole number: ..."
//   read_length("0.15", "--kerf", error) -> 0.15;  read_signed_length("-0.1", "--fit", error)
std::optional<ToothCount> read_tooth_count(std::string_view utf8, std::string& error);
std::optional<double> read_length(std::string_view utf8, std::string_view what, std::string& error,
                                  std::string_view example = "0.15");
std::optional<double> read_signed_length(std::string_view utf8, std::string_view what,
                                         std::string& error);

// The domain's readers of a value above zero and of a value within its limits
// (domain/typed_values.h), their refusal in the companion's language in `error`:
//   read_positive("0", "--power", "kW", error) -> nothing,
//     "--power '0' is not above zero: give kW, such as 0.75"
//   read_limited("1e308", "--rpm", Input::speed, error) -> nothing,
//     "--rpm '1e308' is above 100000 rpm, faster than any toothed belt runs: give 100000 or less"
std::optional<double> read_positive(std::string_view utf8, std::string_view what,
                                    std::string_view unit, std::string& error,
                                    std::string_view example = "0.75");
std::optional<double> read_limited(std::string_view utf8, std::string_view what, Input input,
                                   std::string& error);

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
