// Reading the values of a subcommand's arguments: tooth counts, lengths and profiles as the
// window reads them (the domain's readers, domain/typed_values.h), with a message saying what to
// do when one cannot be taken.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// A value above zero in `unit`; `what` names it in the message ("--power").
//   ("0.75", "--power", "kW") -> 0.75;  "0", "-1", "abc", "1e999" -> nothing, with `error`
//   "--power '0' is not above zero: give kW, such as 0.75"
std::optional<double> read_positive(std::string_view utf8, std::string_view what,
                                    std::string_view unit, std::string& error,
                                    std::string_view example = "0.75");

// What read_bounded takes: from `least` (above zero when 0) to `most`, why no less and no more
// is taken, and a value it takes for the message when the text is no number.
struct Bounds {
  double least;
  double most;
  std::string_view below;
  std::string_view above;
  std::string_view example;
};

// A value above zero in `unit` (may be empty), within `bounds`, whose limits are round numbers
// of at most 6 decimals (written as tables write them, trailing zeros dropped).
//   ("1e308", "--rpm", "rpm", {0, 100000, "", "faster than any toothed belt runs"}) -> nothing,
//   "--rpm '1e308' is above 100000 rpm, faster than any toothed belt runs: give 100000 or less"
std::optional<double> read_bounded(std::string_view utf8, std::string_view what,
                                   std::string_view unit, const Bounds& bounds, std::string& error);

// The first value from `from` on, stepping by one in the double's last place towards
// `direction`, for which `taken` holds (at most 64 steps): a limit divided out is a bit off
// either way, and a remedy must be a value that is taken.
template <typename Taken>
double nudged(double from, double direction, Taken taken) {
  double value = from;
  for (int step = 0; step < 64 && !taken(value); ++step) value = std::nextafter(value, direction);
  return value;
}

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
// writes them; if not, `error` says both were given, or is `needed` when neither was.
//   (set, "--ratio", set, "--driven-rpm", ...) -> false, with `error`
//   "--ratio and --driven-rpm given together: give one of them"
bool exactly_one_given(const std::string* first, std::string_view first_option,
                       const std::string* second, std::string_view second_option,
                       std::string_view needed, std::string& error);

// "unknown profile 'T6': use T2.5, T5, T10 or T20"
std::string unknown_profile_message(std::string_view given);

}  // namespace tandrel::cli
