// Numbers in the files: the shortest text that reads back as the same double, independent of
// the locale.   0.15 -> "0.15",  -0.0 -> "0",  1e-20 -> "1e-20",  2.5 -> "2.5"
#pragma once

#include <string>

namespace tandrel::drawing {

std::string number_text(double x);

// Appends number_text(x) to `out` without a temporary string.
void append_number(std::string& out, double x);

// Fixed decimals for tables: (149.1500366, 3) -> "149.150", (450, 3) -> "450.000".
std::string fixed_text(double x, int places);

// Fixed decimals for labels: (31.8309, 2) -> "31.83", (2, 2) -> "2" (trailing zeros dropped).
std::string rounded_text(double x, int places);

}  // namespace tandrel::drawing
