// A message as a value: which message and its numbers, rendered in a language only where it is
// shown (domain/messages.h holds the one table of texts). A front end never parses a message
// back; it asks what a refusal concerns and what to give instead.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tandrel {

enum class Language { english, chinese };

// Every message the domain and its front ends give. The table in domain/messages.cpp holds each
// one's English and Chinese text; the comment names its arguments {1}, {2}, ... in order.
enum class MessageId {
  unknown_profile,         // the name given (quoted), the profile names (a list)
  tooth_count_not_number,  // the text given (quoted)
  tooth_count_not_whole,   // the text given
  tooth_count_below_one,   // the text given
  tooth_count_too_large,   // the text given
  length_not_number,       // the value's name ("--kerf"), the text given, a length it takes
  length_too_large,        // the value's name, the text given, a length it takes
  length_negative,         // the value's name, the text given
  below_usual_minimum,     // the profile, the teeth, the profile's usual minimum teeth
  drawn_all_the_same,      // the warning it follows
  built_all_the_same,      // the warning it follows
  cannot_draw,             // the profile, the teeth, why
  cannot_build,            // the profile, the teeth, why
  choose_other_teeth,      // (a remedy without numbers)
  warning,                 // the warning

  // The drawing: why a pulley's grooves, kerf or bore cannot be drawn, and what to give instead.
  root_not_inside_outside,    //
  groove_wider_than_outside,  //
  flanks_meet,                //
  corner_roundings_overlap,   //
  tip_roundings_overlap,      //
  needs_one_tooth,            //
  drawing_holds_at_most,      // the most teeth a drawing holds
  give_teeth_or_fewer,        // the most teeth
  smallest_drawable,          // the profile, the fewest teeth it can be drawn with
  kerf_not_length,            //
  bore_not_length,            //
  give_zero_or_more_mm,       //
  kerf_leaves_no_radius,      // the kerf, rb (mm)
  give_kerf_below,            // twice rb (mm)
  bore_leaves_no_material,    // the bore, df (mm)
  give_bore_below,            // df (mm)
  bore_not_wider_than_kerf,   // the bore, the kerf (mm)
  give_larger_bore,           //

  // How the hub holds the shaft: the bore's keyway (DIN 6885-1) or flat, its set screws.
  no_key_for_bore,                // the bore (mm)
  smallest_keyed_bore,            // the smallest keyed bore (mm)
  largest_keyed_bore,             // the largest keyed bore (mm)
  keyway_leaves_thin_wall,        // the bore, the key's b, h, the wall left, the minimum wall (mm)
  keyway_reaches_root,            // the bore, the key's b, h, the minimum wall (mm)
  give_keyed_bore_at_most,        // the largest keyed bore that keeps the wall (mm)
  no_room_for_keyway,             //
  root_not_length,                //
  min_wall_not_length,            //
  flat_not_length,                //
  give_more_than_zero_mm,         //
  flat_is_no_flat,                // the flat, the bore (mm)
  flat_past_axis,                 // the flat, the bore (mm)
  give_flat_between,              // half the bore, the bore (mm)
  set_screws_cannot_be_placed,    // the count
  give_set_screws_from_to,        // the fewest, the most
  keyway_needs_bore,              //
  give_bore_of_or_more,           // the smallest bore (mm)
  flat_needs_bore,                //
  give_bore_above,                // the flat (mm)
  set_screws_need_bore,           //
  give_bore_or_no_set_screws,     //
  key_and_flat_together,          //
  give_key_or_flat,               //
  no_fit_for_bore,                // the largest size ISO 286 is tabulated for, the bore (mm)
  tolerances_need_lengths,        //
  narrowest_not_wider_than_kerf,  // the keyway's width or the flat's distance, the kerf (mm)
  keyway_thins_hub,       // the bore, the key's b, h, the hub's wall left, the minimum wall (mm)
  material_not_text,      //
  material_too_long,      // the most characters
  give_material_as_text,  //
  give_material_up_to,    // the most characters

  // The drive: belts too short or too long, pulleys that touch, few teeth in mesh.
  pulley_cannot_be_made,       // the profile, the teeth; inner: why
  pulleys_of,                  // the first pulley's teeth, the second's
  pulleys_would_touch,         // the centre distance, the touching limit (mm); inner: pulleys_of
  give_centre_above,           // the touching limit (mm)
  no_belt_fits,                // the most belt teeth; inner: pulleys_of
  use_smaller_pulleys,         //
  belt_too_short,              // the belt's teeth; inner: pulleys_of
  give_belt_or_more,           // the shortest belt's teeth
  drive_needs_longer_belt,     // the most belt teeth
  give_belt_or_fewer,          // the most belt teeth
  give_smaller_centre,         //
  warning_with_advice,         // inner: the warning, the advice
  few_teeth_in_mesh,           // the belt's teeth, teeth in mesh, the smaller pulley's, the least
  lengthen_centre_or_enlarge,  //
  equal_pulleys_need_larger,   // the teeth that give enough in mesh
  wrap_below_half_enlarge,     // the teeth the smaller pulley needs more than
  pulley_below_usual_minimum,  // the pulley's teeth, the usual minimum, the profile
  // The companion's words for the same refusals, naming what its command line takes.
  given_belt_too_short,            // the belt as given; inner: pulleys_of
  give_belt_option_or_more,        // the shortest belt's teeth
  give_centre_at_least,            // the least centre distance (mm)
  given_centre_needs_longer_belt,  // the centre as given, the most belt teeth
  give_centre_at_most,             // the most centre distance (mm)
  given_belt_too_long,             // the belt as given, the most belt teeth
  give_belt_option_or_fewer,       // the most belt teeth

  // The solid: fit, hub, bore, set screw and flanges that do not go together (lengths in mm).
  fit_closes_tip_roundings,        // the fit, rt
  fit_closes_floor_roundings,      // the fit, rb
  fit_closes_bore,                 // the fit, the bore
  give_larger_bore_only,           //
  fit_closes_set_screw_hole,       // the fit, the hole
  hub_narrower_than_bore,          // the hub, the bore
  give_wider_hub_or_smaller_bore,  //
  hub_no_longer_than_flare,        // the hub's length, the flare's
  give_hub_long_or_more,           // the shortest hub
  give_hub_long_or_narrower,       // the shortest hub, the widest
  wall_under_set_screw,            // the bore, the wall, the thread (M), the wall it needs
  hole_as_wide_as_bore,            // the hole, the bore
  give_bore_or_smaller_screw,      // the smallest bore
  hub_too_short_for_hole,          // the hub's length, the straight length the hole needs
  give_bore_up_to,                 // the largest bore
  flange_not_above_teeth,          // the flange, da
  solid_too_large,                 // across, high, the largest a printed pulley may be
  belt_width_zero,                 //
  give_belt_width_such_as,         // the profile's usual belt width
  bore_zero,                       //
  give_shaft_such_as,              // the profile's usual bore
  hub_size_zero,                   // the hub's diameter, its length
  give_hub_such_as,                // the profile's usual hub: diameter, length
  hub_not_pair,                    // the value's name ("--hub"), the text given
  give_hub_pair_such_as,           // the profile's usual hub: diameter, length
  give_hub_or_no_set_screw,        //
  nut_needs_set_screw,             //
  give_set_screw_or_no_nut,        //
  // The solid's values beyond its limits, the remedies listed, the plan's own numbers.
  length_mm,  // the length's number
  no_finite_length,
  tolerance_outside,      // the finest; inner: the tolerance, the coarsest (length_mm)
  give_range,             // the least; inner: the most (length_mm)
  fit_beyond_largest,     // inner: the fit, the largest (length_mm)
  give_fit_from,          // the least and the most fit (mm)
  hub_long_beyond,        // inner: the hub's length, the largest solid (length_mm)
  belt_wide_beyond,       // inner: the belt's width, the largest solid (length_mm)
  bore_beyond,            // inner: the bore, the largest solid (length_mm)
  hub_across_beyond,      // inner: the hub, the largest solid (length_mm)
  give_hub_up_to_across,  // the widest hub (mm)
  give_hub_up_to_long,    // the longest hub (mm)
  give_belt_up_to_wide,   // the widest belt (mm)
  give_narrower_belt_shorter_hub,
  would_be_across,     // across (mm); inner: the largest solid (length_mm)
  would_be_high,       // high (mm); inner: the largest solid (length_mm)
  give_at_most_teeth,  // the most teeth
  give_what,           // inner: what to give
  listed_with,         // inner: the list so far, the next
  or_none,             // inner: the remedies, the last a set screw
  or_no_set_screw,     // inner: the remedies
  no_set_screw,
  a_bore_up_to,      // the largest bore (mm)
  a_hub_of_or_more,  // the smallest hub (mm)
  a_set_screw_of,    // the thread (M)
  face_not_length,
  bore_not_length_above_zero,
  fit_not_within_limit,
  tolerance_outside_mm,  // the finest, the coarsest (mm)
  flanges_zero_to_two,
  flange_not_length,
  hub_not_length,
  hole_not_length,
  set_screw_needs_hub,
  grooves_lean_past_axis,
  give_more_teeth,
  mesh_beyond_limits,   //
  cannot_compress_3mf,  //
  write_stl_instead,    //

  // Load sizing and the design search: values beyond their limits, the tables, the rows that
  // cannot be sized, the warnings on sized rows and the search's refusals.
  the_tooth_pulley,      // the teeth
  the_table,             // the table's name
  your_table,            // the user's file, as named
  value_above,           // the value, the limit, its unit (" rpm" or nothing); inner: why
  value_below,           // the value, the limit, its unit; inner: why
  value_not_above_zero,  // the value
  give_above_zero,
  give_limit_or_less,  // the limit
  give_limit_or_more,  // the limit
  faster_than_any_belt_runs,
  more_than_any_belt_carries,
  less_than_any_drive_sized,
  more_than_strongest_cords,
  factors_start_at_one,
  beyond_makers_factors,
  more_than_one_stage,
  power_torque_above,  // the power (kW), the speed (rpm), the largest torque; inner: why
  power_torque_below,  // the power (kW), the speed (rpm), the smallest torque; inner: why
  give_speed_or_more,  // the slowest speed taken (rpm)
  give_power_or_more,  // the least power taken (kW)
  power_or_torque,
  power_and_torque,
  give_power_or_torque,
  no_such_table,             // the name given, the profile
  use_table,                 // the profile's tables (a list)
  no_tooth_force_published,  // the profile
  give_makers_table,
  give_makers_tooth_force,
  not_a_table_width,   // the width (mm), the profile, the table
  give_widths,         // the table's widths (a list)
  tooth_force_fallen,  // the smaller pulley's speed; inner: the_tooth_pulley, the table named
  drive_at_or_less_or_force,  // the fastest driver speed (rpm)
  lower_speed_or_force,
  load_too_large_to_hold,       // the tooth force (N/cm); inner: the_tooth_pulley
  belt_faster_than_allowed,     // the belt's speed, the maker's limit (m/s), the profile
  drive_at_or_less_or_smaller,  // the fastest driver speed (rpm)
  turns_above_table,  // the smaller pulley's speed; inner: the_tooth_pulley, the table named
  continue_table_or_force,
  no_width_carries_pull,  // the profile, the pull, the widest (mm), its capacity (N); inner: the
                          // table named, pulleys_of, its_cords or nothing
  its_cords,              // the cords' limit (N)
  width_asked_too_weak,   // the width (mm), the pull, the teeth's capacity, the cords' limit (N)
  give_wider_belt,
  speed_above_table_continued,  // the smaller pulley's speed; inner: the_tooth_pulley, the table
                                // named
  no_mass_published,            // the profile, the widths' table
  welded_rule_borrowed,         // the maker's note (load/shipped_tables.cpp)
  peak_not_carried,  // the peak pull, the width (mm), the teeth's and the cords' capacity, Fv (N)
  give_wider_belt_or_larger_pulleys,
  below_makers_smallest,       // the maker's smallest (teeth), the maker, the source; inner:
                               // the_tooth_pulley
  centre_beyond_longest_belt,  // the far end, the farthest centre (mm), the most belt teeth, the
                               // profile
  give_window_up_to,           // the farthest centre (mm)
  ratio_or_driven,
  ratio_and_driven,
  give_ratio_or_driven,
  driven_ratio_outside,  // the driven speed, the driver's (rpm), the least and the most ratio
  give_driven_from,      // the slowest and the fastest driven speed (rpm)
  // The tension card.
  card_title,             // the profile, the belt's teeth, its width (mm); inner: the belt type
  card_welded_endless,    //
  card_open_length,       //
  card_width,             //
  card_span,              //
  card_pretension,        //
  card_mass,              //
  card_frequency,         //
  card_millimetres,       // a length (mm)
  card_span_value,        // the span (mm)
  card_per_strand,        // Fv (N)
  card_mass_value,        // kg/m, g/m
  card_mass_unpublished,  //
  card_frequency_value,   // the target, the lowest, the highest (Hz), the window (%)
  card_how,               //
  window_reversed,        // the near end, the far end (mm)
  give_smaller_first,
  not_a_tolerance,  // the tolerance (%), the largest (%)
  give_tolerance_such_as,
  not_a_count,  // the count, the most drives listed
  give_how_many_drives,
  profile_left_out,  // the profile; inner: why (a refusal as one message)
  no_profile_has_table,
  no_profile_has_named_table,
  give_a_profile,
  no_width_carries_any,
  allow_larger_pulleys,
  no_drive_fits_window,
  widen_window,
  tooth_force_rows_not_taken,
  give_rows_rising,
  belts_not_taken,  // the most belt teeth
  give_belts_rising,
  // The companion's words for the same refusals and warnings, naming its options.
  option_value_above,         // the option, its text (quoted), the limit, its unit; inner: why
  option_value_below,         // the option, its text (quoted), the limit, its unit; inner: why
  option_power_torque_above,  // the power's text (quoted), the speed, the largest torque; inner:
                              // why
  option_power_torque_below,  // the power's text (quoted), the speed, the smallest torque; inner:
                              // why
  give_option_or_more,        // the option, the value
  give_rpm_option_or_less_or_smaller,  // the fastest driver speed (rpm)
  give_extrapolate_or_file,
  give_rpm_option_or_less_or_file,  // the fastest driver speed (rpm)
  lower_speed_or_file,
  give_makers_tooth_force_option,
  give_makers_table_option,
  table_option_unknown,      // the name given, the profile, the profile's tables (a list)
  belt_width_option_not_in,  // the width as given, the profile, the table
  give_list,                 // the values (a list)
  give_wider_belt_width_option,
  give_wider_belt_width_or_larger,
  centre_max_option_beyond,  // as centre_beyond_longest_belt
  give_max_up_to,            // the farthest centre (mm)
  widen_window_options,
  driven_rpm_option_outside,  // the driven speed's text (quoted), the driver's, the least and most
                              // ratio
  centre_option_reversed,     // the window as given (quoted)
  tolerance_option_not_percentage,  // the text given (quoted), the largest (%)
  give_profile_option,
  // The bore's keyway or flat, the set screws round the hub and their captive nuts.
  flat_past_axis_after_fit,  // the fit, the flat
  give_fit_at_least,         // the least fit
  hole_wider_than_keyway,    // the hole, the keyway's width
  hole_wider_than_flat,      // the hole, the flat's width
  give_thinner_set_screw,    // the thread (M)
  give_keyed_bore_at_least,  // the smallest bore
  give_flat_at_most,         // the largest flat
  holes_meet,                // how many set screws, the hole, the bore
  give_set_screws_up_to,     // how many set screws
  nut_below_straight_hub,    // the thread (M), the straight hub it needs
  nut_does_not_fit,          // the thread (M), the pocket's width, its thickness
  give_hub_at_least,         // the smallest hub
  nut_pockets_meet,          // how many, the thread (M)
  // The solid's warnings: walls below the minimum, a part larger than print beds.
  thin_bore_to_root,       // the wall, the minimum wall
  thin_hub_wall,           // the wall, the minimum wall
  thin_nut_wall,           // the thread (M), the wall, the minimum wall
  give_min_wall_up_to,     // the thinnest wall
  flange_wider_than_beds,  // the flange diameter, most beds
  solid_wider_than_beds,   // the diameter, most beds

  // The companion's command line.
  unknown_option,                // the option (quoted)
  unknown_option_before_equals,  // the option (quoted)
  option_given_twice,            // the option ("--bore")
  option_takes_no_value,         // the option
  option_takes_separate_values,  // the option
  option_needs_value,            // the option
  option_needs_values,           // the option, how many
  too_many_arguments,            // the operands' names
  word_is_a_command,             // the word (quoted), the command
  unknown_command,               // the word (quoted), the command meant
  options_given_together,        // the one option, the other
  // The companion's command line: values that are no number, file names, what is needed.
  value_not_number_give,      // the option, its text (quoted), an example; inner: the unit
  value_too_large_give,       // the option, its text (quoted), an example; inner: the unit
  value_not_above_zero_give,  // the option, its text (quoted), an example; inner: the unit
  unit_millimetres,
  unit_a_number,
  unit_in,             // the unit's symbol ("rpm")
  needs_file_name,     // the option; inner: what to name it
  writes_svg_only,     // the option, the name given (quoted); inner: what to name it
  cannot_tell_format,  // the name given (quoted); inner: what to name it
  name_svg_or_stdout,
  name_dxf_svg_or_stdout,
  name_3mf_stl_step,
  operands_needed,  // the operands' names (a list)
  power_torque_needed,
  rpm_needed,
  centre_belt_needed,
  ratio_driven_needed,
  centre_window_needed,
  centre_given_twice,
  centre_not_min_max,  // the text given (quoted)
  belt_type_unknown,   // the text given (quoted)
  tooth_force_needs_profile,
  header_is_for_tsv,
  belt_width_is_for_drive,
  tension_card_not_tsv,
  tension_card_needs_load,
  belt_option_value,  // inner: what is wrong with the count
  // A text as given, in no table: the window's own texts, or one not yet in the table.
  as_given,  // the text
};

struct Message {
  MessageId id = MessageId::as_given;
  std::vector<std::string> args;
  std::vector<Message> inner;  // messages within this one, {i1}, {i2}...: rendered in its language

  Message() = default;
  Message(MessageId which, std::vector<std::string> numbers = {},  // NOLINT: an id is a message
          std::vector<Message> within = {})
      : id(which), args(std::move(numbers)), inner(std::move(within)) {}
  Message(std::string text) : args{std::move(text)} {}  // NOLINT: a text as given
  Message(const char* text) : args{text} {}             // NOLINT: a text as given

  bool operator==(const Message&) const = default;

  // No message: the remedy of a refusal that has none.
  bool empty() const { return id == MessageId::as_given && (args.empty() || args[0].empty()); }
};

}  // namespace tandrel
