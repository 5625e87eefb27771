// Writing a result in one piece: a file appears whole under its name or not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tandrel::cli {

// Writes `contents` to a new file beside `path` (same folder), flushes and closes it, checks
// every step, then renames it to `path`, replacing a file of that name. On any failure the
// temporary file is removed, `path` is left as it was, and the message says what went wrong
// and what to do. `path` is UTF-8.
std::optional<std::string> write_file_in_one_piece(const std::string& path,
                                                   std::string_view contents);

// Writes `contents` to standard output and flushes it; a message when that fails (a full disk,
// a closed pipe).
std::optional<std::string> write_standard_output(std::string_view contents);

}  // namespace tandrel::cli
