// Messages on standard error: "tandrel-calc: what went wrong: what to do"; the values in them
// quoted as the domain quotes them (domain/quoted.h).
#pragma once

#include <string>
#include <string_view>

#include "domain/quoted.h"

namespace tandrel::cli {

// "unknown profile 'T6': use T2.5, T5, T10 or T20" -> "tandrel-calc: unknown profile ..."
void print_error(std::string_view message);

// "T2.5 8 teeth ..." -> "tandrel-calc: warning: T2.5 8 teeth ..."; the command goes on.
void print_warning(std::string_view message);

}  // namespace tandrel::cli
