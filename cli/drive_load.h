// `tandrel-calc drive ... --power KW --rpm N`: the drive's rows sized for a load.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/load_report.h"
#include "drive/drive.h"

namespace tandrel::cli {

// The load options read, --belt-width with them (nothing, with `error`, when they cannot be
// taken).
std::optional<LoadInput> read_drive_load(const CommandLine& line, const Profile& profile,
                                         std::string& error);

// Each row sized (domain/load_answers.h); a refusal message in `error` (and no sizings) when
// the load cannot be sized.
std::optional<SizedDrive> size_rows(const drive::Drive& drive, std::span<const drive::Row> rows,
                                    const LoadInput& load, std::string& error);

// The caption, the header and the rows (the drive's columns, then the load's), or TSV lines.
std::string drive_load_table(const drive::Drive& drive, std::span<const drive::Row> rows,
                             const SizedDrive& sized, const LoadInput& load);
std::string drive_load_tsv(std::span<const drive::Row> rows, std::span<const load::Sizing> sizings,
                           const Profile& profile);

}  // namespace tandrel::cli
