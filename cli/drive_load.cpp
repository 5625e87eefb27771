#include "cli/drive_load.h"

#include "cli/drive_report.h"
#include "cli/output.h"

namespace tandrel::cli {
namespace {

std::vector<std::string> joined(std::span<const std::string> first,
                                std::span<const std::string> second) {
  std::vector<std::string> cells(first.begin(), first.end());
  cells.insert(cells.end(), second.begin(), second.end());
  return cells;
}

}  // namespace

std::optional<LoadInput> read_drive_load(const CommandLine& line, const Profile& profile,
                                         std::string& error) {
  std::optional<LoadInput> input = read_load_input(line, error);
  if (!input || !read_tooth_force_option(line, *input, error)) return std::nullopt;
  const std::optional<ChosenTables> tables = read_tables(*input, profile, error);
  if (!tables) return std::nullopt;
  bool given = false;
  input->request.belt_width = read_belt_width(line, *tables, given, error);
  if (given && !input->request.belt_width) return std::nullopt;
  return input;
}

std::optional<SizedDrive> size_rows(const drive::Drive& drive, std::span<const drive::Row> rows,
                                    const LoadInput& load, std::string& error) {
  auto sized = size_drive(drive, rows, load.request);
  if (!sized) {
    error = load_refusal_text(sized.refusal());
    return std::nullopt;
  }
  return std::move(*sized);
}

std::string drive_load_table(const drive::Drive& drive, std::span<const drive::Row> rows,
                             const SizedDrive& sized, const LoadInput& load) {
  const std::vector<load::Sizing>& sizings = sized.sizings;
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> header(drive_header.begin(), drive_header.end());
  for (std::string_view cell : load_header()) header.emplace_back(cell);
  lines.push_back(header);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    lines.push_back(joined(drive_row_texts(rows[i]), load_row_texts(sizings[i], *drive.profile)));
  }
  std::vector<size_t> widths(header.size());
  for (const auto& line : lines) fit_columns(line, widths);
  // The drive's own caption first, as without the load.
  const std::string plain = drive_table(drive, {});
  std::string text = plain.substr(0, plain.find('\n') + 1) + load_caption(load, drive, sized);
  for (const auto& line : lines) text += table_line(line, widths);
  return text;
}

std::string drive_load_tsv(std::span<const drive::Row> rows, std::span<const load::Sizing> sizings,
                           const Profile& profile) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    text += tsv_line(joined(drive_row_texts(rows[i]), load_row_texts(sizings[i], profile)));
  }
  return text;
}

}  // namespace tandrel::cli
