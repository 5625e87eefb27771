// How rows are shown: a table aligned for the terminal, or tab-separated lines.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/calculator.h"

namespace tandrel::cli {

// Buffered UTF-8 output to a C stream, in blocks of a mebibyte; stdout is flushed before anything
// goes to stderr.
class Output {
 public:
  explicit Output(std::FILE* stream) : stream_(stream) {}
  ~Output() { flush(); }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  void write(std::string_view text);
  void write(char c);
  // Writes what the buffer holds and flushes the stream.
  void flush();

 private:
  void write_out();

  std::FILE* stream_;
  std::string buffer_;
};

// The window's labels, in the order of a row.
extern const Row table_header;

using ColumnWidths = std::array<size_t, 6>;

// Widens `widths` so that `row` fits.
void fit_columns(const Row& row, ColumnWidths& widths);

// A table line: each cell right-aligned in its column by display width, two blanks apart.
std::string table_line(const Row& row, const ColumnWidths& widths);

// A TSV line: the six cells of the calculator's last run, tab-separated, straight into `out`.
void write_tsv_line(const Calculator& calculator, Output& out);

}  // namespace tandrel::cli
