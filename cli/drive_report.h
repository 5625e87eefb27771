// What `tandrel-calc drive` says: its rows as a table or as TSV and its refusals,
// as UTF-8 texts.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "domain/drive_answers.h"

namespace tandrel::cli {

// A row's cells as the table and the TSV give them (the domain's drive_row_texts), and the
// table's header.
using DriveCells = std::array<std::string, 5>;
inline const DriveCells drive_header = {"belt teeth", "length mm", "centre mm", "wrap °",
                                        "teeth in mesh"};

// The TSV header's names of those cells (--tsv --header), as a line.
inline const DriveCells drive_tsv_names = {"belt_teeth", "length_mm", "centre_mm", "wrap_deg",
                                           "teeth_in_mesh"};

// One line per row: N, length (3 decimals), centre (3 decimals), wrap (2 decimals), in mesh.
std::string drive_tsv(std::span<const drive::Row> rows);

// A caption naming the drive, a header with units, the rows aligned.
std::string drive_table(const drive::Drive& drive, std::span<const drive::Row> rows);

// What the drive was asked for: a centre distance or a belt, and its value as typed.
struct DriveRequest {
  enum class By { centre, belt };
  By by;
  std::string_view given;
};

// Why the drive asked for does not exist and what to give instead, in the command's own terms
// (its options, the value as typed).
std::string refusal_message(const DriveRefusal& refusal, const DriveRequest& request);

}  // namespace tandrel::cli
