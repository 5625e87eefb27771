#include "cli/drive_load.h"

#include <algorithm>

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

std::optional<DriveLoad> read_drive_load(const CommandLine& line, const Profile& profile,
                                         std::string& error) {
  std::optional<LoadInput> input = read_load_input(line, error);
  if (!input) return std::nullopt;
  const auto user_rows = read_tooth_force_option(line, error);
  if (!user_rows) return std::nullopt;
  std::optional<BeltTables> tables = belt_tables(line, profile, &*user_rows, error);
  if (!tables) return std::nullopt;
  bool given = false;
  const std::optional<double> width = read_belt_width(line, *tables, given, error);
  if (given && !width) return std::nullopt;
  return DriveLoad{std::move(*input), std::move(*tables), width};
}

std::optional<SizedDrive> size_rows(const drive::Drive& drive, std::span<const drive::Row> rows,
                                    const DriveLoad& load, std::string& error) {
  auto sized =
      size_drive(drive, rows, load.input.load, load.tables.belt(), load.width, load.input.rules);
  if (!sized) {
    error = load_refusal_message(sized.refusal(), drive, load.tables);
    return std::nullopt;
  }
  return std::move(*sized);
}

std::string drive_load_table(const drive::Drive& drive, std::span<const drive::Row> rows,
                             std::span<const load::Sizing> sizings, const DriveLoad& load) {
  std::vector<std::vector<std::string>> lines;
  std::vector<std::string> header(drive_header.begin(), drive_header.end());
  for (std::string_view cell : load_header()) header.emplace_back(cell);
  lines.push_back(header);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    lines.push_back(joined(drive_row_texts(rows[i]), load_cells(sizings[i], *drive.profile)));
  }
  std::vector<size_t> widths(header.size());
  for (const auto& line : lines) fit_columns(line, widths);
  // The drive's own caption first, as without the load.
  const std::string plain = drive_table(drive, {});
  std::string text =
      plain.substr(0, plain.find('\n') + 1) + load_caption(load.input, drive, load.tables);
  for (const auto& line : lines) text += table_line(line, widths);
  return text;
}

std::string drive_load_tsv(std::span<const drive::Row> rows, std::span<const load::Sizing> sizings,
                           const Profile& profile) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    text += tsv_line(joined(drive_row_texts(rows[i]), load_cells(sizings[i], profile)));
  }
  return text;
}

std::vector<std::string> load_warnings(const drive::Drive& drive, const SizedDrive& sized,
                                       const BeltTables& tables) {
  std::vector<std::string> messages;
  const auto add = [&](std::string message) {
    if (!message.empty() &&
        std::find(messages.begin(), messages.end(), message) == messages.end()) {
      messages.push_back(std::move(message));
    }
  };
  for (const LoadWarning& warning : sized.warnings) {
    add(load_warning_message(warning, sized, drive, tables));
  }
  return messages;
}

}  // namespace tandrel::cli
