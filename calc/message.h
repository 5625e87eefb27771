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
  hub_as_wide_as_flange,           // the hub, the flange
  give_hub_up_to_or_one_flange,    // the widest hub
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
  mesh_beyond_limits,              //
  cannot_compress_3mf,             //
  write_stl_instead,               //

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

  // No message: the remedy of a refusal that has none.
  bool empty() const { return id == MessageId::as_given && (args.empty() || args[0].empty()); }
};

}  // namespace tandrel
