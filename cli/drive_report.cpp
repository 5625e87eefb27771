#include "cli/drive_report.h"

#include <array>
#include <vector>

#include "calc/profiles.h"
#include "cli/language.h"
#include "cli/output.h"
#include "drawing/number_text.h"

namespace tandrel::cli {
namespace {

using Cells = DriveCells;

}  // namespace

std::string drive_tsv(std::span<const drive::Row> rows) {
  std::string text;
  for (const drive::Row& row : rows) text += tsv_line(drive_row_texts(row));
  return text;
}

std::string drive_table(const drive::Drive& drive, std::span<const drive::Row> rows) {
  const std::int32_t small = std::min(drive.first.teeth, drive.second.teeth);
  std::vector<Cells> lines{drive_header};
  for (const drive::Row& row : rows) lines.push_back(drive_row_texts(row));
  std::array<size_t, 5> widths{};
  for (const Cells& line : lines) fit_columns(line, widths);
  std::string text = std::string(drive.profile->name) + " belt on pulleys of " +
                     std::to_string(drive.first.teeth) + " and " + teeth_text(drive.second.teeth) +
                     "; wrap and teeth in mesh on the " + std::to_string(small) +
                     "-tooth pulley:\n";
  for (const Cells& line : lines) text += table_line(line, widths);
  return text;
}

std::string refusal_message(const DriveRefusal& refusal, const DriveRequest& request) {
  using Kind = DriveRefusal::Kind;
  if (refusal.kind == Kind::pulley_cannot_be_made) return refusal_in_language(refusal);
  const drive::Drive& drive = refusal.drive;
  const std::string given(request.given);
  const Message pulleys{MessageId::pulleys_of,
                        {std::to_string(drive.first.teeth), std::to_string(drive.second.teeth)}};
  const std::string most = std::to_string(drive::max_belt_teeth);
  // Each remedy is a value the command takes; pulleys no belt fits have none but smaller ones.
  const drive::CentreRange centres = drive::centre_range(drive);
  if (drive::shortest_belt(drive) > drive::max_belt_teeth || !(centres.least <= centres.most)) {
    return refusal_in_language(
        {{MessageId::no_belt_fits, {most}, {pulleys}}, MessageId::use_smaller_pulleys});
  }
  switch (refusal.kind) {
    case Kind::pulley_cannot_be_made:
      break;
    case Kind::pulleys_touch:
      return refusal_in_language(
          {{MessageId::pulleys_would_touch,
            {given, drawing::number_text(drive.touch_limit)},
            {pulleys}},
           {MessageId::give_centre_at_least, {drawing::number_text(centres.least)}}});
    case Kind::belt_too_short:
      return refusal_in_language(
          {{MessageId::given_belt_too_short, {given}, {pulleys}},
           {MessageId::give_belt_option_or_more, {std::to_string(drive::shortest_belt(drive))}}});
    case Kind::belt_too_long:
      if (request.by == DriveRequest::By::centre) {
        return refusal_in_language(
            {{MessageId::given_centre_needs_longer_belt, {given, most}},
             {MessageId::give_centre_at_most, {drawing::number_text(centres.most)}}});
      }
      return refusal_in_language({{MessageId::given_belt_too_long, {given, most}},
                                  {MessageId::give_belt_option_or_fewer, {most}}});
  }
  return {};
}

}  // namespace tandrel::cli
