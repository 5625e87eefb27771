#include "domain/drive_answers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "calc/convert.h"
#include "domain/pulley_answers.h"
#include "drawing/number_text.h"
#include "drive/drive_svg.h"

namespace tandrel {
namespace {

using Kind = DriveRefusal::Kind;

// The pulley's grooves are constructed as for its drawing; a pulley too large to draw is built
// all the same (the grooves only fit better as it grows).
std::optional<DriveRefusal> pulley_refusal(const Profile& profile, std::int32_t teeth) {
  if (teeth > drawing::max_drawn_teeth) return std::nullopt;
  drawing::DrawingResult drawn = drawing::draw_pulley(profile, teeth);
  if (drawn.drawing) return std::nullopt;
  DriveRefusal refusal;
  refusal.kind = Kind::pulley_cannot_be_made;
  refusal.reason = {MessageId::pulley_cannot_be_made,
                    {std::string(profile.name), std::to_string(teeth)},
                    {std::move(drawn.refusal.reason)}};
  refusal.remedy = std::move(drawn.refusal.remedy);
  refusal.concerns = Input::teeth;
  return refusal;
}

std::optional<DriveRefusal> pulleys_refusal(const Profile& profile, std::int32_t z1,
                                            std::int32_t z2) {
  if (auto refusal = pulley_refusal(profile, std::min(z1, z2))) return refusal;
  return pulley_refusal(profile, std::max(z1, z2));
}

Message few_teeth_in_mesh_text(const drive::Drive& drive, const drive::Warning& warning) {
  const std::int32_t small = std::min(drive.first.teeth, drive.second.teeth);
  Message head{MessageId::few_teeth_in_mesh,
               {std::to_string(warning.belt_teeth), std::to_string(warning.teeth),
                std::to_string(small), std::to_string(warning.limit)}};
  if (drive::most_teeth_in_mesh(drive) >= warning.limit) {
    return {MessageId::warning_with_advice,
            {},
            {std::move(head), MessageId::lengthen_centre_or_enlarge}};
  }
  // Half the smaller pulley is in mesh at most, at a 180° wrap.
  const std::string enough = std::to_string(2 * warning.limit);
  const MessageId advice = drive.first.teeth == drive.second.teeth
                               ? MessageId::equal_pulleys_need_larger
                               : MessageId::wrap_below_half_enlarge;
  return {MessageId::warning_with_advice, {}, {std::move(head), Message{advice, {enough}}}};
}

Message warning_text(const drive::Drive& drive, const drive::Warning& warning) {
  switch (warning.kind) {
    case drive::Warning::Kind::few_teeth_in_mesh:
      return few_teeth_in_mesh_text(drive, warning);
    case drive::Warning::Kind::small_pulley:
      return {MessageId::pulley_below_usual_minimum,
              {std::to_string(warning.teeth), std::to_string(warning.limit),
               std::string(drive.profile->name)}};
  }
  return {};
}

Message pulleys_of(const drive::Drive& drive) {
  return {MessageId::pulleys_of,
          {std::to_string(drive.first.teeth), std::to_string(drive.second.teeth)}};
}

// The plain words of a plan's refusal; a front end may word the remedy its own way by kind.
DriveRefusal plan_refusal(const drive::Drive& drive, drive::Refusal why, double centre,
                          std::int32_t belt_teeth) {
  const std::string limit = real_to_text(drive.touch_limit);
  const std::string most = std::to_string(drive::max_belt_teeth);
  DriveRefusal refusal;
  refusal.drive = drive;
  switch (why) {
    case drive::Refusal::none:
    case drive::Refusal::pulleys_touch:
      refusal.kind = Kind::pulleys_touch;
      refusal.concerns = Input::centre;
      refusal.reason = {
          MessageId::pulleys_would_touch, {real_to_text(centre), limit}, {pulleys_of(drive)}};
      refusal.remedy = {MessageId::give_centre_above, {limit}};
      break;
    case drive::Refusal::belt_too_short:
      refusal.kind = Kind::belt_too_short;
      refusal.concerns =
          drive::shortest_belt(drive) > drive::max_belt_teeth ? Input::teeth : Input::belt;
      if (drive::shortest_belt(drive) > drive::max_belt_teeth) {
        refusal.reason = {MessageId::no_belt_fits, {most}, {pulleys_of(drive)}};
        refusal.remedy = MessageId::use_smaller_pulleys;
      } else {
        refusal.reason = {
            MessageId::belt_too_short, {std::to_string(belt_teeth)}, {pulleys_of(drive)}};
        refusal.remedy = {MessageId::give_belt_or_more,
                          {std::to_string(drive::shortest_belt(drive))}};
      }
      break;
    case drive::Refusal::belt_too_long:
      refusal.kind = Kind::belt_too_long;
      refusal.concerns = belt_teeth > 0 ? Input::belt : Input::centre;
      refusal.reason = {MessageId::drive_needs_longer_belt, {most}};
      refusal.remedy = belt_teeth > 0 ? Message{MessageId::give_belt_or_fewer, {most}}
                                      : Message{MessageId::give_smaller_centre};
      break;
  }
  return refusal;
}

Answer<DriveAnswer, DriveRefusal> answer_of(const drive::Drive& drive, drive::Plan plan,
                                            double centre, std::int32_t belt_teeth) {
  if (plan.refusal != drive::Refusal::none) {
    return plan_refusal(drive, plan.refusal, centre, belt_teeth);
  }
  DriveAnswer answer{drive, std::move(plan.rows), {}, 0};
  for (const drive::Warning& warning : plan.warnings) {
    const auto row = std::find_if(answer.rows.begin(), answer.rows.end(), [&](const drive::Row& r) {
      return r.belt_teeth == warning.belt_teeth;
    });
    const bool of_a_row =
        warning.kind == drive::Warning::Kind::few_teeth_in_mesh && row != answer.rows.end();
    answer.warnings.push_back(
        {warning_text(drive, warning),
         of_a_row ? static_cast<std::size_t>(row - answer.rows.begin()) : no_row});
  }
  if (belt_teeth == 0) {
    for (std::size_t i = 1; i < answer.rows.size(); ++i) {
      if (std::abs(answer.rows[i].centre - centre) <
          std::abs(answer.rows[answer.drawn_row].centre - centre)) {
        answer.drawn_row = i;
      }
    }
  }
  return answer;
}

}  // namespace

Answer<DriveLimits, DriveRefusal> drive_limits(const Profile& profile, std::int32_t z1,
                                               std::int32_t z2) {
  if (auto refusal = pulleys_refusal(profile, z1, z2)) return std::move(*refusal);
  const drive::Drive drive = drive::make_drive(profile, z1, z2);
  return DriveLimits{drive.touch_limit, drive::shortest_belt(drive), drive::max_belt_teeth,
                     drive::most_teeth_in_mesh(drive)};
}

Answer<DriveAnswer, DriveRefusal> drive_for_centre(const Profile& profile, std::int32_t z1,
                                                   std::int32_t z2, double centre) {
  if (auto refusal = pulleys_refusal(profile, z1, z2)) return std::move(*refusal);
  const drive::Drive drive = drive::make_drive(profile, z1, z2);
  return answer_of(drive, drive::plan_for_centre(drive, centre), centre, 0);
}

Answer<DriveAnswer, DriveRefusal> drive_for_belt(const Profile& profile, std::int32_t z1,
                                                 std::int32_t z2, std::int32_t belt_teeth) {
  if (auto refusal = pulleys_refusal(profile, z1, z2)) return std::move(*refusal);
  const drive::Drive drive = drive::make_drive(profile, z1, z2);
  return answer_of(drive, drive::plan_for_belt(drive, belt_teeth), 0, belt_teeth);
}

drive::DriveDrawing drive_drawing(const DriveAnswer& answer) {
  return drive::draw_drive(answer.drive, answer.rows[answer.drawn_row]);
}

std::string drive_svg(const DriveAnswer& answer) {
  std::string document;
  drive::write_drive_svg(drive_drawing(answer), document);
  return document;
}

std::array<std::string, 5> drive_row_texts(const drive::Row& row) {
  using drawing::fixed_text;
  return {std::to_string(row.belt_teeth), fixed_text(row.length, 3),
          fixed_text(row.centre, drive::centre_decimals), fixed_text(row.wrap, 2),
          std::to_string(row.teeth_in_mesh)};
}

}  // namespace tandrel
