// How rows are shown: a table aligned for the terminal, or tab-separated lines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "cli/calculator.h"

namespace tandrel::cli {

// Buffered UTF-8 output to a C stream, in blocks of a mebibyte; stdout is flushed before anything
// goes to stderr. A failed write is remembered (and what follows it dropped), for the caller to
// report after its last flush.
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

  bool failed() const { return error_number_ != 0; }
  // Why the first failed write failed (errno), or 0.
  int error_number() const { return error_number_; }

 private:
  void write_out();

  std::FILE* stream_;
  std::string buffer_;
  int error_number_ = 0;
};

// The window's labels, in the order of a row.
extern const Row table_header;

using ColumnWidths = std::array<size_t, 6>;

// The helpers below take rows of any width (a Row and its ColumnWidths, or another table's).

// Widens `widths` so that `row` fits.
void fit_columns(std::span<const std::string> row, std::span<size_t> widths);

// A table line: each cell right-aligned in its column by display width, two blanks apart.
std::string table_line(std::span<const std::string> row, std::span<const size_t> widths);

// `text` followed by blanks up to `columns` display columns (at least one blank).
std::string padded(std::string_view text, std::size_t columns);

// A TSV line: the cells tab-separated (UTF-8), ended by a newline.
std::string tsv_line(std::span<const std::string> row);

// The pulley table's TSV line without a string per line: the six cells of the calculator's last
// run, tab-separated, straight into `out`.
void write_tsv_line(const Calculator& calculator, Output& out);

// One option's help in lines of at most `width` characters after the indent, broken between
// words; the following lines stand `indent` spaces in, under its description.
std::string help_line(const std::string& text, std::size_t indent = 20, std::size_t width = 88);

}  // namespace tandrel::cli
