#include "cli/output.h"

#include <algorithm>
#include <cerrno>
#include <iterator>

#include "cli/platform.h"
#include "encoding/cp936.h"

namespace tandrel::cli {

const Row table_header = {"齿数", "节径dj", "外径da", "底径df", "槽底宽br", "全齿深hg"};

namespace {

constexpr std::size_t kBlock = std::size_t{1} << 20;

bool is_wide(char32_t c) {
  struct Span {
    char32_t first, last;
  };
  // East Asian Wide and Fullwidth blocks that a CP936 text can contain.
  static constexpr Span wide[] = {
      {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF},
      {0x4E00, 0x9FFF}, {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
      {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6}, {0x20000, 0x3FFFD},
  };
  return std::any_of(std::begin(wide), std::end(wide),
                     [c](const Span& s) { return c >= s.first && c <= s.last; });
}

// Columns a UTF-8 text takes in a terminal: 2 for East Asian wide and full-width characters.
size_t display_width(std::string_view utf8) {
  size_t width = 0;
  char32_t code_point = 0;
  for (size_t i = 0; i < utf8.size();) {
    if (encoding::next_code_point(utf8, i, code_point)) {
      width += is_wide(code_point) ? 2u : 1u;
    } else {
      ++i, ++width;  // a stray byte shows as one replacement character
    }
  }
  return width;
}

}  // namespace

void Output::write(std::string_view text) {
  buffer_.append(text);
  if (buffer_.size() >= kBlock) write_out();
}

void Output::write(char c) {
  buffer_.push_back(c);
}

void Output::write_out() {
  if (!buffer_.empty() && !failed()) {
    errno = 0;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) != buffer_.size()) {
      error_number_ = errno != 0 ? errno : EIO;
      quit_if_reader_gone(stream_, error_number_);
    }
  }
  buffer_.clear();
}

void Output::flush() {
  write_out();
  if (failed()) return;
  errno = 0;
  if (std::fflush(stream_) != 0) {
    error_number_ = errno != 0 ? errno : EIO;
    quit_if_reader_gone(stream_, error_number_);
  }
}

void fit_columns(std::span<const std::string> row, std::span<size_t> widths) {
  for (size_t i = 0; i < row.size(); ++i) {
    const size_t width = display_width(row[i]);
    if (width > widths[i]) widths[i] = width;
  }
}

std::string table_line(std::span<const std::string> row, std::span<const size_t> widths) {
  std::string line;
  for (size_t i = 0; i < row.size(); ++i) {
    if (i > 0) line += "  ";
    const size_t width = display_width(row[i]);
    if (width < widths[i]) line.append(widths[i] - width, ' ');
    line += row[i];
  }
  line += '\n';
  return line;
}

std::string padded(std::string_view text, std::size_t columns) {
  const size_t width = display_width(text);
  return std::string(text) + std::string(width < columns ? columns - width : 1, ' ');
}

std::string tsv_line(std::span<const std::string> row) {
  std::string line;
  for (size_t i = 0; i < row.size(); ++i) {
    if (i > 0) line += '\t';
    line += row[i];
  }
  line += '\n';
  return line;
}

void write_tsv_line(const Calculator& calculator, Output& out) {
  for (std::size_t i = 0; i < table_header.size(); ++i) {
    if (i > 0) out.write('\t');
    const std::string_view cell = calculator.cell(i);
    // The results are always ASCII; a tooth count read from a text may not be.
    if (encoding::is_ascii(cell)) {
      out.write(cell);
    } else {
      out.write(encoding::cp936_to_utf8(cell));
    }
  }
  out.write('\n');
}

std::string help_line(const std::string& text, std::size_t indent_width, std::size_t width) {
  const std::string indent(indent_width, ' ');
  std::string out;
  std::size_t line_start = 0;
  std::size_t last_space = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') last_space = i;
    if (i - line_start >= width && last_space != std::string::npos && last_space > line_start) {
      out += text.substr(line_start, last_space - line_start) + "\n" + indent;
      line_start = last_space + 1;
    }
  }
  return out + text.substr(line_start) + "\n";
}

}  // namespace tandrel::cli
