#include "domain/messages.h"

#include <array>
#include <cstddef>

namespace tandrel {
namespace {

using enum MessageId;

// The window's own words where it has them (齿数, 外径, 底径); 带型 is the belt's profile.
constexpr std::array<MessageTexts, 325> table{{
    {unknown_profile, "unknown profile {1}: use {2:or}", "未知的带型 {1}：请用 {2:or}"},
    {tooth_count_not_number,
     "tooth count {1} is not a number: give a whole number of teeth, such as 21",
     "齿数 {1} 不是数字：请给出整数齿数，如 21"},
    {tooth_count_not_whole,
     "tooth count {1} is not a whole number: give a whole number of teeth, such as 21",
     "齿数 {1} 不是整数：请给出整数齿数，如 21"},
    {tooth_count_below_one, "tooth count {1} is below 1: give a whole number of teeth, such as 21",
     "齿数 {1} 小于 1：请给出整数齿数，如 21"},
    {tooth_count_too_large,
     "tooth count {1} is too large: give a whole number of teeth, such as 21",
     "齿数 {1} 过大：请给出整数齿数，如 21"},
    {length_not_number, "{1} {2} is not a number: give millimetres, such as {3}",
     "{1} {2} 不是数字：请给出毫米数，如 {3}"},
    {length_too_large, "{1} {2} is too large: give millimetres, such as {3}",
     "{1} {2} 过大：请给出毫米数，如 {3}"},
    {length_negative, "{1} {2} is negative: give zero or more millimetres",
     "{1} {2} 为负数：请给出零或更大的毫米数"},
    {below_usual_minimum,
     "{1} with {2:teeth} is below the {3} teeth belt makers allow for {1} without back-bending",
     "{1} 带轮 {2:teeth}，少于带厂商在无反向弯曲时为 {1} 允许的最少 {3} 齿"},
    {drawn_all_the_same, "{1}; drawn all the same", "{1}；仍照常绘制"},
    {built_all_the_same, "{1}; built all the same", "{1}；仍照常生成"},
    {cannot_draw, "cannot draw {1} with {2:teeth}: {3}", "无法绘制 {1} 带轮 {2:teeth}：{3}"},
    {cannot_build, "cannot build {1} with {2:teeth}: {3}", "无法生成 {1} 带轮 {2:teeth}：{3}"},
    {choose_other_teeth, "choose another tooth count", "请另选齿数"},
    {warning, "warning: {1}", "警告：{1}"},

    // The drawing (the window's 外径, 底径 and 槽底; 切缝 is the cutter's kerf).
    {root_not_inside_outside, "the root circle is not inside the outside circle",
     "底径圆不在外径圆之内"},
    {groove_wider_than_outside, "the groove is wider than the outside circle", "齿槽比外径圆还宽"},
    {flanks_meet, "the flanks of a groove meet before they reach the root circle",
     "齿槽两侧齿面在到达底径圆之前相交"},
    {corner_roundings_overlap, "the corner roundings of a groove overlap on its flanks",
     "齿槽的圆角在齿面上相互重叠"},
    {tip_roundings_overlap, "the tip roundings of neighbouring grooves overlap",
     "相邻齿槽的齿顶圆角相互重叠"},
    {needs_one_tooth, "a pulley needs at least one tooth", "带轮至少需要 1 个齿"},
    {drawing_holds_at_most, "a drawing holds at most {1} teeth", "一张图最多容纳 {1} 个齿"},
    {give_teeth_or_fewer, "give {1} teeth or fewer", "请给出不超过 {1} 的齿数"},
    {smallest_drawable, "the smallest {1} pulley that can be drawn has {2} teeth",
     "可绘制的最小 {1} 带轮为 {2} 齿"},
    {kerf_not_length, "the kerf is not a length", "切缝宽度不是长度值"},
    {bore_not_length, "the bore is not a length", "孔径不是长度值"},
    {give_zero_or_more_mm, "give zero or more millimetres", "请给出零或更大的毫米数"},
    {kerf_leaves_no_radius, "a kerf of {1} mm leaves the floor roundings (rb {2} mm) no radius",
     "切缝宽 {1} 毫米，槽底圆角（rb {2} 毫米）已无半径可留"},
    {give_kerf_below, "give a kerf below {1} mm", "请给出小于 {1} 毫米的切缝"},
    {bore_leaves_no_material,
     "a bore of {1} mm leaves no material inside the root circle (df {2} mm)",
     "孔径 {1} 毫米，底径圆（df {2} 毫米）之内已无材料"},
    {give_bore_below, "give a bore below {1} mm", "请给出小于 {1} 毫米的孔径"},
    {bore_not_wider_than_kerf,
     "a bore of {1} mm is not wider than the kerf ({2} mm), so the cutter cannot cut it",
     "孔径 {1} 毫米不大于切缝（{2} 毫米），刀具无法切出"},
    {give_larger_bore, "give a larger bore, or none", "请给出更大的孔径，或不开孔"},

    // How the hub holds the shaft (键槽 keyway, 平键 parallel key, 削平面 flat, 紧定螺钉 set
    // screw).
    {no_key_for_bore, "DIN 6885-1 has no key for a bore of {1} mm",
     "DIN 6885-1 没有适用于 {1} 毫米孔径的平键"},
    {smallest_keyed_bore, "the smallest keyed bore is {1} mm", "带键槽的最小孔径为 {1} 毫米"},
    {largest_keyed_bore, "the largest keyed bore is {1} mm", "带键槽的最大孔径为 {1} 毫米"},
    {keyway_leaves_thin_wall,
     "the keyway of a {1} mm bore ({2} x {3} key) leaves {4} mm of wall to the root circle, less "
     "than the minimum wall of {5} mm",
     "{1} 毫米孔的键槽（{2} x {3} 平键）到底径圆只留 {4} 毫米壁厚，小于最小壁厚 {5} 毫米"},
    {keyway_reaches_root,
     "the keyway of a {1} mm bore ({2} x {3} key) reaches the root circle, less than the minimum "
     "wall of {4} mm",
     "{1} 毫米孔的键槽（{2} x {3} 平键）已达到底径圆，小于最小壁厚 {4} 毫米"},
    {give_keyed_bore_at_most, "give a keyed bore of at most {1} mm",
     "请给出不超过 {1} 毫米的带键槽孔径"},
    {no_room_for_keyway, "this pulley has no room for a keyway; give a round bore",
     "此带轮没有开键槽的余地；请改用圆孔"},
    {root_not_length, "the root circle is not a length", "底径圆不是长度值"},
    {min_wall_not_length, "the minimum wall is not a length", "最小壁厚不是长度值"},
    {flat_not_length, "the flat's distance is not a length", "削平面的距离不是长度值"},
    {give_more_than_zero_mm, "give more than 0 mm", "请给出大于 0 的毫米数"},
    {flat_is_no_flat, "a flat at {1} mm from the far side of a {2} mm bore is no flat",
     "距 {2} 毫米孔对侧 {1} 毫米处的削平面不成其为削平面"},
    {flat_past_axis, "a flat at {1} mm from the far side of a {2} mm bore passes the bore's axis",
     "距 {2} 毫米孔对侧 {1} 毫米处的削平面越过了孔的轴线"},
    {give_flat_between,
     "give a flat from more than {1} mm to less than {2} mm from the far side of the bore",
     "请给出距孔对侧大于 {1} 毫米且小于 {2} 毫米的削平面"},
    {set_screws_cannot_be_placed, "{1} set screws cannot be placed on the hub",
     "轮毂上无法布置 {1} 个紧定螺钉"},
    {give_set_screws_from_to, "give {1} to {2} set screws", "请给出 {1} 至 {2} 个紧定螺钉"},
    {keyway_needs_bore, "a keyway needs a bore", "键槽需要有孔"},
    {give_bore_of_or_more, "give a bore of {1} mm or more", "请给出 {1} 毫米或以上的孔径"},
    {flat_needs_bore, "a flat needs a bore", "削平面需要有孔"},
    {give_bore_above, "give a bore larger than {1} mm", "请给出大于 {1} 毫米的孔径"},
    {set_screws_need_bore, "set screws need a bore", "紧定螺钉需要有孔"},
    {give_bore_or_no_set_screws, "give a bore, or no set screws", "请给出孔径，或不用紧定螺钉"},
    {key_and_flat_together, "a bore has a keyway or a flat, not both",
     "孔只能有键槽或削平面，不能两者兼有"},
    {give_key_or_flat, "give a keyway or a flat", "请只给出键槽或削平面之一"},
    {no_fit_for_bore, "ISO 286 limits are tabulated here up to {1} mm, not for a bore of {2} mm",
     "此处 ISO 286 的极限偏差只列到 {1} 毫米，不含 {2} 毫米的孔"},
    {tolerances_need_lengths, "the outside diameter or the face width is not a length",
     "外径或齿宽不是长度值"},
    {narrowest_not_wider_than_kerf,
     "the bore's keyway or flat, {1} mm across, is not wider than the kerf ({2} mm), so the cutter "
     "cannot cut it",
     "孔的键槽或削平面宽 {1} 毫米，不大于切缝（{2} 毫米），刀具无法切出"},
    {keyway_thins_hub,
     "the keyway of a {1} mm bore ({2} x {3} key) leaves {4} mm of the hub's wall, less than the "
     "minimum wall of {5} mm",
     "{1} 毫米孔的键槽（{2} x {3} 平键）只留 {4} 毫米轮毂壁厚，小于最小壁厚 {5} 毫米"},
    {material_not_text, "the material holds a control character or bytes that are not UTF-8",
     "材料中含有控制字符或非 UTF-8 字节"},
    {material_too_long, "the material is longer than the title block's {1} characters",
     "材料超出标题栏的 {1} 个字符"},
    {give_material_as_text, "give the material as plain text, such as C45 or PA12",
     "请以纯文本给出材料，如 C45 或 PA12"},
    {give_material_up_to, "give a material of at most {1} characters",
     "请给出不超过 {1} 个字符的材料"},

    // The drive (带轮, 同步带, 中心距; 啮合齿数 the teeth in mesh).
    {pulley_cannot_be_made, "the pulley {1} with {2:teeth} cannot be made: {i1}",
     "{1} 带轮 {2:teeth} 无法制造：{i1}"},
    {pulleys_of, "pulleys of {1} and {2:teeth}", "{1} 齿与 {2:teeth}的两个带轮"},
    {pulleys_would_touch,
     "centre distance {1} mm is at or below {2} mm, where the {i1} would touch",
     "中心距 {1} 毫米不大于 {2} 毫米，{i1}在此会相碰"},
    {give_centre_above, "give a centre distance above {1} mm", "请给出大于 {1} 毫米的中心距"},
    {no_belt_fits, "no belt of up to {1:teeth} fits {i1}", "没有 {1:teeth}以内的同步带能装上 {i1}"},
    {use_smaller_pulleys, "use smaller pulleys", "请改用较小的带轮"},
    {belt_too_short, "a belt of {1:teeth} is too short for {i1}", "{1:teeth}的同步带对 {i1}太短"},
    {give_belt_or_more, "give a belt of {1:teeth} or more", "请给出 {1:teeth}或更长的同步带"},
    {drive_needs_longer_belt, "a drive needs a belt of more than {1:teeth} here",
     "此处传动需要超过 {1:teeth}的同步带"},
    {give_belt_or_fewer, "give a belt of {1:teeth} or fewer", "请给出 {1:teeth}或更短的同步带"},
    {give_smaller_centre, "give a smaller centre distance", "请给出更小的中心距"},
    {warning_with_advice, "{i1}: {i2}", "{i1}：{i2}"},
    {few_teeth_in_mesh,
     "belt of {1:teeth}: only {2} of the {3}-tooth pulley's teeth in mesh, fewer than the {4} belt "
     "makers ask for",
     "{1:teeth}的同步带：{3} 齿带轮仅有 {2} 个齿啮合，少于带厂商要求的 {4} 个"},
    {lengthen_centre_or_enlarge, "lengthen the centre distance or enlarge the smaller pulley",
     "请加大中心距或增大较小的带轮"},
    {equal_pulleys_need_larger,
     "equal pulleys keep a 180° wrap at any centre distance, so a longer one does not help: a "
     "larger pulley is the way ({1} teeth or more)",
     "两个相同的带轮在任何中心距下包角都是 180°，加大中心距无济于事：只能用更大的带轮（{1} "
     "齿或更多）"},
    {wrap_below_half_enlarge,
     "the wrap on the smaller pulley stays below 180° at any centre distance, so a longer one does "
     "not help: enlarge the smaller pulley (more than {1} teeth)",
     "较小带轮上的包角在任何中心距下都小于 180°，加大中心距无济于事：请增大较小的带轮（多于 {1} "
     "齿）"},
    {pulley_below_usual_minimum,
     "a pulley of {1:teeth} is below the usual minimum of {2} for {3}: the belt bends too sharply "
     "on it; use {2} teeth or more if you can",
     "{1:teeth}的带轮低于 {3} 通常的最少齿数 {2}：同步带在其上弯曲过急；如有可能请用 {2} "
     "齿或更多"},
    // The companion's words for the same refusals.
    {given_belt_too_short, "a belt of {1} teeth is too short for {i1}",
     "{1} 齿的同步带对 {i1}太短"},
    {give_belt_option_or_more, "give --belt {1} or more", "请给出 --belt {1} 或更大的值"},
    {give_centre_at_least, "give a centre distance of {1} mm or more",
     "请给出不小于 {1} 毫米的中心距"},
    {given_centre_needs_longer_belt, "centre distance {1} mm needs a belt of more than {2:teeth}",
     "中心距 {1} 毫米需要超过 {2:teeth}的同步带"},
    {give_centre_at_most, "give a centre distance of {1} mm or less",
     "请给出不大于 {1} 毫米的中心距"},
    {given_belt_too_long, "a belt of {1} teeth is longer than the {2:teeth} this command takes",
     "{1} 齿的同步带超过本命令所能接受的 {2:teeth}"},
    {give_belt_option_or_fewer, "give --belt {1} or fewer", "请给出 --belt {1} 或更小的值"},

    // The solid (轮毂 hub, 挡边 flange, 紧定螺钉 set screw, 配合量 the fit).
    {fit_closes_tip_roundings,
     "a fit of {1} mm closes the tip roundings of the grooves (rt {2} mm)",
     "配合量 {1} 毫米会封住齿槽的齿顶圆角（rt {2} 毫米）"},
    {fit_closes_floor_roundings,
     "a fit of {1} mm closes the floor roundings of the grooves (rb {2} mm)",
     "配合量 {1} 毫米会封住齿槽的槽底圆角（rb {2} 毫米）"},
    {fit_closes_bore, "a fit of {1} mm closes a bore of {2} mm",
     "配合量 {1} 毫米会封住 {2} 毫米的孔"},
    {give_larger_bore_only, "give a larger bore", "请给出更大的孔径"},
    {fit_closes_set_screw_hole, "a fit of {1} mm closes the set-screw hole of {2} mm",
     "配合量 {1} 毫米会封住 {2} 毫米的紧定螺钉孔"},
    {hub_narrower_than_bore, "a hub of {1} mm is narrower than the bore ({2} mm)",
     "轮毂 {1} 毫米比孔径（{2} 毫米）还窄"},
    {give_wider_hub_or_smaller_bore, "give a wider hub or a smaller bore",
     "请给出更宽的轮毂或更小的孔径"},
    {hub_no_longer_than_flare, "a hub of {1} mm is no longer than its 45-degree flare ({2} mm)",
     "轮毂长 {1} 毫米，不长于其 45 度过渡锥（{2} 毫米）"},
    {give_hub_long_or_more, "give a hub {1} mm long or more", "请给出长 {1} 毫米或以上的轮毂"},
    {give_hub_long_or_narrower, "give a hub {1} mm long or more, or one up to {2} mm across",
     "请给出长 {1} 毫米或以上的轮毂，或直径不超过 {2} 毫米的轮毂"},
    {wall_under_set_screw,
     "a bore of {1} mm leaves a wall of {2} mm under the M{3} set screw, which needs {4} mm",
     "孔径 {1} 毫米使 M{3} 紧定螺钉下的壁厚仅 {2} 毫米，而它需要 {4} 毫米"},
    {hole_as_wide_as_bore, "the set-screw hole ({1} mm) is as wide as the bore ({2} mm)",
     "紧定螺钉孔（{1} 毫米）与孔径（{2} 毫米）一样宽"},
    {give_bore_or_smaller_screw, "give a bore of {1} mm or more, or a smaller set screw",
     "请给出 {1} 毫米或以上的孔径，或改用更小的紧定螺钉"},
    {hub_too_short_for_hole,
     "a hub of {1} mm is too short for the set-screw hole, which needs {2} mm of straight hub",
     "轮毂 {1} 毫米对紧定螺钉孔而言太短，它需要 {2} 毫米的直段轮毂"},
    {give_bore_up_to, "give a bore up to {1} mm", "请给出不超过 {1} 毫米的孔径"},
    {flange_not_above_teeth, "a flange of {1} mm does not stand above the teeth (da {2} mm)",
     "挡边 {1} 毫米未高出齿顶（da {2} 毫米）"},
    {solid_too_large,
     "the solid would be {1} mm across and {2} mm high, more than the {3} mm a printed pulley may "
     "be",
     "实体直径将为 {1} 毫米、高 {2} 毫米，超过打印带轮所允许的 {3} 毫米"},
    {belt_width_zero, "a belt 0 mm wide has no width", "带宽 0 毫米不是宽度"},
    {give_belt_width_such_as, "give the belt's width, such as {1} mm", "请给出带宽，如 {1} 毫米"},
    {bore_zero, "a bore of 0 mm is no bore", "孔径 0 毫米不是孔"},
    {give_shaft_such_as, "give the shaft's diameter, such as {1} mm", "请给出轴径，如 {1} 毫米"},
    {hub_size_zero, "a hub {1} mm across and {2} mm long is no hub",
     "直径 {1} 毫米、长 {2} 毫米的轮毂不是轮毂"},
    {give_hub_such_as, "give a diameter and length above 0, such as {1}:{2}",
     "请给出大于 0 的直径和长度，如 {1}:{2}"},
    {hub_not_pair, "{1} {2} is not a diameter and a length", "{1} {2} 不是直径与长度"},
    {give_hub_pair_such_as, "give DIAMETER:LENGTH in mm, such as {1}:{2}",
     "请按 直径:长度 给出毫米数，如 {1}:{2}"},
    {give_hub_or_no_set_screw, "give a hub, or no set screw", "请加上轮毂，或不用紧定螺钉"},
    {nut_needs_set_screw, "a captive nut holds a set screw, and there is none",
     "螺母槽用于紧定螺钉的螺母，但没有紧定螺钉"},
    {give_set_screw_or_no_nut, "give a set screw, or no nut", "请加上紧定螺钉，或不用螺母"},
    // The solid beyond its limits (公差 the facets' tolerance), its remedies and its numbers.
    {length_mm, "{1} mm", "{1} 毫米"},
    {no_finite_length, "no finite number of mm", "非有限的毫米数"},
    {tolerance_outside,
     "a tolerance of {i1} is outside {1} to {i2}, the finest and the coarsest facets",
     "公差 {i1} 超出 {1} 至 {i2}，即最细与最粗的小平面"},
    {give_range, "give {1} to {i1}", "请给出 {1} 至 {i1}"},
    {fit_beyond_largest, "a fit of {i1} is beyond the {i2} either way that any groove takes",
     "配合量 {i1} 超出任何齿槽在两个方向上所能容许的 {i2}"},
    {give_fit_from, "give a fit from {1} mm to {2} mm", "请给出 {1} 毫米至 {2} 毫米的配合量"},
    {hub_long_beyond, "a hub {i1} long is beyond the {i2} a printable pulley may be high",
     "长 {i1}的轮毂超出打印带轮所允许的高度 {i2}"},
    {belt_wide_beyond, "a belt {i1} wide is beyond the {i2} a printable pulley may be high",
     "宽 {i1}的带超出打印带轮所允许的高度 {i2}"},
    {bore_beyond, "a bore of {i1} is beyond the {i2} a printable pulley may be across",
     "{i1}的孔径超出打印带轮所允许的直径 {i2}"},
    {hub_across_beyond, "a hub of {i1} is beyond the {i2} a printable pulley may be across",
     "{i1}的轮毂超出打印带轮所允许的直径 {i2}"},
    {give_hub_up_to_across, "give a hub up to {1} mm across", "请给出直径不超过 {1} 毫米的轮毂"},
    {give_hub_up_to_long, "give a hub up to {1} mm long", "请给出长度不超过 {1} 毫米的轮毂"},
    {give_belt_up_to_wide, "give a belt up to {1} mm wide", "请给出宽度不超过 {1} 毫米的带"},
    {give_narrower_belt_shorter_hub, "give a narrower belt and a shorter hub",
     "请给出更窄的带和更短的轮毂"},
    {would_be_across, "it would be {1} mm across, more than the {i1} a printable pulley may be",
     "其直径将为 {1} 毫米，超过打印带轮所允许的 {i1}"},
    {would_be_high, "it would be {1} mm high, more than the {i1} a printable pulley may be",
     "其高度将为 {1} 毫米，超过打印带轮所允许的 {i1}"},
    {give_at_most_teeth, "give at most {1} teeth", "请给出至多 {1} 齿"},
    {give_what, "give {i1}", "请给出{i1}"},
    {listed_with, "{i1}, {i2}", "{i1}、{i2}"},
    {or_none, "{i1} or none", "{i1}，或不用紧定螺钉"},
    {or_no_set_screw, "{i1}, or no set screw", "{i1}，或不用紧定螺钉"},
    {no_set_screw, "no set screw", "不用紧定螺钉"},
    {a_bore_up_to, "a bore up to {1} mm", "不超过 {1} 毫米的孔径"},
    {a_hub_of_or_more, "a hub of {1} mm or more", "{1} 毫米或以上的轮毂"},
    {a_set_screw_of, "an M{1} set screw", "M{1} 紧定螺钉"},
    {face_not_length, "the face width is not a length", "齿面宽度不是长度值"},
    {bore_not_length_above_zero, "the bore is not a length above 0", "孔径不是大于 0 的长度值"},
    {fit_not_within_limit, "the fit is not a number within the limit", "配合量不是限值之内的数"},
    {tolerance_outside_mm, "the tolerance is outside {1} to {2} mm", "公差超出 {1} 至 {2} 毫米"},
    {flanges_zero_to_two, "a pulley has 0, 1 or 2 flanges", "带轮有 0、1 或 2 个挡边"},
    {flange_not_length, "the flange is not a length", "挡边不是长度值"},
    {hub_not_length, "the hub is not a length", "轮毂不是长度值"},
    {hole_not_length, "the set-screw hole is not a length", "紧定螺钉孔不是长度值"},
    {set_screw_needs_hub, "a set screw needs a hub", "紧定螺钉需要轮毂"},
    {grooves_lean_past_axis,
     "the grooves of so few teeth lean past the pulley's axis, so the teeth cannot be extruded as "
     "one body",
     "齿数如此之少，齿槽越过了带轮的轴线，齿无法拉伸成一个整体"},
    {give_more_teeth, "give more teeth", "请给出更多的齿数"},

    {mesh_beyond_limits, "a point of the mesh lies beyond the limits", "网格中有点超出了限值"},
    {cannot_compress_3mf, "cannot compress the 3MF package", "无法压缩 3MF 文件包"},
    {write_stl_instead, "write an .stl instead", "请改为写出 .stl 文件"},
    // Load sizing and the design search (齿力 tooth force, 工况系数 service factor, 抗拉层 the
    // tension cords, 带宽 belt width).
    {the_tooth_pulley, "the {1}-tooth pulley", "{1} 齿带轮"},
    {the_table, "the {1} table", "{1} 表"},
    {your_table, "your table '{1}'", "您的表 '{1}'"},
    {value_above, "{1} is above {2}{3}, {i1}", "{1} 超过 {2}{3}，{i1}"},
    {value_below, "{1} is below {2}{3}, {i1}", "{1} 低于 {2}{3}，{i1}"},
    {value_not_above_zero, "{1} is not above zero", "{1} 不大于零"},
    {give_above_zero, "give a value above zero", "请给出大于零的值"},
    {give_limit_or_less, "give {1} or less", "请给出 {1} 或更小的值"},
    {give_limit_or_more, "give {1} or more", "请给出 {1} 或更大的值"},
    {faster_than_any_belt_runs, "faster than any toothed belt runs", "比任何同步带运转得都快"},
    {more_than_any_belt_carries, "more than any toothed belt carries", "超过任何同步带所能传递的"},
    {less_than_any_drive_sized, "less than any belt drive is sized for",
     "小于任何带传动的设计载荷"},
    {more_than_strongest_cords, "more than the strongest belt's cords carry",
     "超过最强同步带的抗拉层所能承受的"},
    {factors_start_at_one, "the belt makers' factors start at 1, for a smooth drive",
     "带厂商的工况系数从平稳传动的 1 起"},
    {beyond_makers_factors, "beyond the belt makers' factors", "超出带厂商的工况系数"},
    {more_than_one_stage, "more than one belt stage does (use two stages)",
     "超出单级带传动所能实现的（请用两级传动）"},
    {power_torque_above, "{1} kW at {2} rpm is a torque above {3} N·m, {i1}",
     "{1} kW 在 {2} rpm 下的扭矩超过 {3} N·m，{i1}"},
    {power_torque_below, "{1} kW at {2} rpm is a torque below {3} N·m, {i1}",
     "{1} kW 在 {2} rpm 下的扭矩低于 {3} N·m，{i1}"},
    {give_speed_or_more, "give a speed of {1} rpm or more", "请给出不低于 {1} rpm 的转速"},
    {give_power_or_more, "give a power of {1} kW or more", "请给出不低于 {1} kW 的功率"},
    {power_or_torque, "a power or a torque is needed", "需要给出功率或扭矩"},
    {power_and_torque, "a power and a torque given together", "功率与扭矩不能同时给出"},
    {give_power_or_torque, "give the power or the torque at the driving pulley",
     "请给出主动轮上的功率或扭矩（二者之一）"},
    {no_such_table, "no {2} table is named '{1}'", "没有名为 '{1}' 的 {2} 表"},
    {use_table, "use {1:or}", "请用 {1:or}"},
    {no_tooth_force_published, "no {1} tooth-force table is published openly, so none is shipped",
     "{1} 没有公开发布的齿力表，因此未随附"},
    {give_makers_table, "give your belt maker's tooth-force table", "请给出您的带厂商的齿力表"},
    {give_makers_tooth_force, "give the belt maker's tooth force", "请给出带厂商的齿力数据"},
    {not_a_table_width, "{1} mm is not a {2} width of the {3} table",
     "{1} 毫米不是 {3} 表中的 {2} 带宽"},
    {give_widths, "give {1:or} mm", "请给出 {1:or} 毫米"},
    {tooth_force_fallen,
     "{i1} turns at {1} rpm, where the tooth force of {i2} has fallen to nothing",
     "{i1}转速为 {1} rpm，{i2}的齿力在此已降为零"},
    {drive_at_or_less_or_force, "drive it at {1} rpm or less, or give a tooth force for it",
     "请以不超过 {1} rpm 的转速驱动，或给出该转速下的齿力"},
    {lower_speed_or_force, "lower the speed, or give a tooth force for it",
     "请降低转速，或给出该转速下的齿力"},
    {load_too_large_to_hold,
     "sizing the load on {i1} with a tooth force of {1} N/cm gives a number too large to hold",
     "以 {1} N/cm 的齿力计算{i1}上的载荷，得出的数值过大，无法表示"},
    {belt_faster_than_allowed,
     "the belt runs at {1} m/s, faster than the {2} m/s its maker allows {3}",
     "同步带速度为 {1} m/s，超过厂商对 {3} 允许的 {2} m/s"},
    {drive_at_or_less_or_smaller, "drive it at {1} rpm or less, or use smaller pulleys",
     "请以不超过 {1} rpm 的转速驱动，或改用较小的带轮"},
    {turns_above_table, "{i1} turns at {1} rpm, above the last row of {i2}",
     "{i1}转速为 {1} rpm，高于 {i2}的最后一行"},
    {continue_table_or_force,
     "ask for the table's last segment continued, or give a tooth force for it",
     "请要求延伸该表的最后一段，或给出该转速下的齿力"},
    {no_width_carries_pull,
     "no {1} width of {i1} carries the pull of {2} N on {i2} (the widest, {3} mm, carries {4} "
     "N{i3}): use larger pulleys or a larger profile",
     "{i1}中没有任何 {1} 带宽能在 {i2}上承受 {2} N 的有效拉力（最宽的 {3} 毫米带承受 {4} "
     "N{i3}）：请改用更大的带轮或更大的带型"},
    {its_cords, ", its cords {1} N", "，其抗拉层 {1} N"},
    {width_asked_too_weak,
     "the {1} mm belt asked for does not carry the pull of {2} N (teeth {3} N, cords {4} N)",
     "所要求的 {1} 毫米带承受不了 {2} N 的有效拉力（齿 {3} N，抗拉层 {4} N）"},
    {give_wider_belt, "give a wider belt", "请给出更宽的带"},
    {speed_above_table_continued,
     "{i1} turns at {1} rpm, above the last row of {i2}: its last rows' line is continued; ask the "
     "belt maker",
     "{i1}转速为 {1} rpm，高于 {i2}的最后一行：已按其最后几行的直线延伸；请咨询带厂商"},
    {no_mass_published,
     "no mass per metre is published for {1} belts in the {2} table: no span frequency is given",
     "{2} 表未公布 {1} 带的每米质量：无法给出自由段频率"},
    {welded_rule_borrowed, "{1}", "焊接环形带的规则借自另一厂商：{1}"},
    {peak_not_carried,
     "the peak pull of {1} N is more than the {2} mm belt carries at the table's slowest row "
     "(teeth {3} N, cords {4} N with Fv {5} N)",
     "峰值拉力 {1} N 超过 {2} 毫米带在表中最低转速行所能承受的（齿 {3} N，抗拉层在 Fv {5} N 时 {4} "
     "N）"},
    {give_wider_belt_or_larger_pulleys, "give a wider belt or larger pulleys",
     "请给出更宽的带或更大的带轮"},
    {below_makers_smallest, "{i1} is below the {1} teeth {2} asks for ({3}): use a larger pulley",
     "{i1}少于 {2} 要求的 {1} 齿（{3}）：请改用更大的带轮"},
    {centre_beyond_longest_belt,
     "a centre distance of {1} mm is beyond {2} mm, half the longest belt taken ({3} {4} teeth)",
     "中心距 {1} 毫米超出 {2} 毫米，即所取最长同步带（{3} 齿 {4}）的一半"},
    {give_window_up_to, "give a window up to {1} mm", "请给出不超过 {1} 毫米的中心距范围"},
    {ratio_or_driven, "a ratio or a driven speed is needed", "需要给出传动比或从动轮转速"},
    {ratio_and_driven, "a ratio and a driven speed given together",
     "传动比与从动轮转速不能同时给出"},
    {give_ratio_or_driven, "give the ratio or the driven pulley's speed",
     "请给出传动比或从动轮转速（二者之一）"},
    {driven_ratio_outside, "a driven speed of {1} rpm at {2} rpm is a ratio outside {3} to {4}",
     "主动轮 {2} rpm 时，从动轮转速 {1} rpm 的传动比超出 {3} 至 {4}"},
    {give_driven_from, "give a driven speed from {1} to {2} rpm, or use two stages",
     "请给出 {1} 至 {2} rpm 的从动轮转速，或采用两级传动"},
    {card_title, "Tension card, {1} belt of {2:teeth}, {3} mm wide ({i1})",
     "张紧卡：{1} 同步带 {2:teeth}，宽 {3} 毫米（{i1}）"},
    {card_welded_endless, "welded endless", "焊接环形"},
    {card_open_length, "open length", "开口带"},
    {card_width, "width", "带宽"},
    {card_span, "span length", "跨距"},
    {card_pretension, "pretension Fv", "预紧力 Fv"},
    {card_mass, "mass per metre", "每米质量"},
    {card_frequency, "frequency", "频率"},
    {card_millimetres, "{1} mm", "{1} 毫米"},
    {card_span_value, "{1} mm (between the tangent points)", "{1} 毫米（两切点之间）"},
    {card_per_strand, "{1} N per strand", "每边 {1} N"},
    {card_mass_value, "{1} kg/m ({2} g/m on a sonic tension meter)",
     "{1} kg/m（声波张力计上设 {2} g/m）"},
    {card_mass_unpublished,
     "not published for this belt: no frequency can be given; ask the belt maker",
     "此带未公布：无法给出频率；请询问同步带制造商"},
    {card_frequency_value, "{1} Hz, between {2} and {3} Hz (±{4} %)",
     "{1} Hz，在 {2} 与 {3} Hz 之间（±{4} %）"},
    {card_how,
     "To measure: at rest, pluck the belt in the middle of the free span and read the "
     "frequency (a sonic tension meter, or a phone's frequency app held near the span); "
     "tension until it lies in the window, turn the drive by hand and measure again.",
     "测量方法：停机时在自由跨距中点拨动同步带，读出频率（用声波张力计，或把手机的测频应用靠近跨距"
     "）；"
     "张紧直到频率落在范围内，用手转动传动后再测一次。"},
    {window_reversed, "the centre window's near end, {1} mm, is above its far end, {2} mm",
     "中心距范围的下限 {1} 毫米高于上限 {2} 毫米"},
    {give_smaller_first, "give the smaller distance first", "请先给出较小的距离"},
    {not_a_tolerance, "a ratio tolerance of {1} % is not a percentage from 0 to {2}",
     "传动比公差 {1} % 不是 0 至 {2} 的百分数"},
    {give_tolerance_such_as, "give one such as 2", "请给出如 2 这样的值"},
    {not_a_count, "{1} is not a whole number from 1 to {2}", "{1} 不是 1 至 {2} 的整数"},
    {give_how_many_drives, "give how many drives", "请给出要列出多少个传动"},
    {profile_left_out, "{1} left out: {i1}", "{1} 已略去：{i1}"},
    {no_profile_has_table, "no profile has a tooth-force table", "没有任何带型有齿力表"},
    {no_profile_has_named_table, "no profile has a tooth-force table of that name",
     "没有任何带型有该名称的齿力表"},
    {give_a_profile, "give a profile", "请给出带型"},
    {no_width_carries_any, "no belt width carries the load on any drive in the window",
     "在该中心距范围内，没有任何带宽能在任何传动上承受该载荷"},
    {allow_larger_pulleys,
     "allow larger pulleys (a longer window), a larger profile or a lower service factor",
     "请允许更大的带轮（更长的中心距范围）、更大的带型或更低的工况系数"},
    {no_drive_fits_window, "no drive of that ratio fits the centre window",
     "没有该传动比的传动适合此中心距范围"},
    {widen_window, "widen the window or the ratio tolerance, or allow small pulleys",
     "请放宽中心距范围或传动比公差，或允许小带轮"},
    {tooth_force_rows_not_taken,
     "a tooth-force table's rows rise in rpm from 0, each force above zero",
     "齿力表的各行须从 0 起按转速递增，每个齿力均大于零"},
    {give_rows_rising, "give the rows rising in rpm", "请按转速递增给出各行"},
    {belts_not_taken, "the belts are whole tooth counts from 1 to {1}, rising, each once",
     "同步带须为 1 至 {1} 的整数齿数，递增且各只出现一次"},
    {give_belts_rising, "give the belts rising, each once", "请按递增顺序给出同步带，每种一次"},
    // The companion's words for the same, naming its options.
    {option_value_above, "{1} {2} is above {3}{4}, {i1}", "{1} {2} 超过 {3}{4}，{i1}"},
    {option_value_below, "{1} {2} is below {3}{4}, {i1}", "{1} {2} 低于 {3}{4}，{i1}"},
    {option_power_torque_above, "--power {1} at {2} rpm is a torque above {3} N·m, {i1}",
     "--power {1} 在 {2} rpm 下的扭矩超过 {3} N·m，{i1}"},
    {option_power_torque_below, "--power {1} at {2} rpm is a torque below {3} N·m, {i1}",
     "--power {1} 在 {2} rpm 下的扭矩低于 {3} N·m，{i1}"},
    {give_option_or_more, "give {1} {2} or more", "请给出 {1} {2} 或更大的值"},
    {give_rpm_option_or_less_or_smaller, "give --rpm {1} or less, or smaller pulleys",
     "请给出 --rpm {1} 或更小的值，或改用较小的带轮"},
    {give_extrapolate_or_file,
     "give --extrapolate to continue its last rows' line, or a table for the speed with "
     "--tooth-force FILE",
     "请给出 --extrapolate 以延伸其最后几行的直线，或用 --tooth-force FILE 给出适合该转速的表"},
    {give_rpm_option_or_less_or_file,
     "give --rpm {1} or less, or a table for it with --tooth-force FILE",
     "请给出 --rpm {1} 或更小的值，或用 --tooth-force FILE 给出适合该转速的表"},
    {lower_speed_or_file, "lower the speed, or a table for it with --tooth-force FILE",
     "请降低转速，或用 --tooth-force FILE 给出适合该转速的表"},
    {give_makers_tooth_force_option, "give your belt maker's tooth force with --tooth-force FILE",
     "请用 --tooth-force FILE 给出您的带厂商的齿力数据"},
    {give_makers_table_option,
     "give your belt maker's with --tooth-force FILE (one 'rpm N/cm' pair a line)",
     "请用 --tooth-force FILE 给出您的带厂商的齿力表（每行一对 'rpm N/cm'）"},
    {table_option_unknown, "--table '{1}': no such {2} table; the program has {3:list}",
     "--table '{1}'：没有这样的 {2} 表；本程序有 {3:list}"},
    {belt_width_option_not_in, "--belt-width {1}: not a {2} width of the {3} table",
     "--belt-width {1}：不是 {3} 表中的 {2} 带宽"},
    {give_list, "give {1:or}", "请给出 {1:or}"},
    {give_wider_belt_width_option, "give a wider --belt-width", "请给出更宽的 --belt-width"},
    {give_wider_belt_width_or_larger, "give a wider --belt-width or larger pulleys",
     "请给出更宽的 --belt-width 或更大的带轮"},
    {centre_max_option_beyond,
     "--centre MAX {1} mm is beyond {2} mm, half the longest belt taken ({3} {4} teeth)",
     "--centre MAX {1} 毫米超出 {2} 毫米，即所取最长同步带（{3} 齿 {4}）的一半"},
    {give_max_up_to, "give MAX up to {1}", "请给出不超过 {1} 的 MAX"},
    {widen_window_options, "widen the window or the --ratio-tolerance, or allow --small-pulleys",
     "请放宽中心距范围或 --ratio-tolerance，或给出 --small-pulleys"},
    {driven_rpm_option_outside, "--driven-rpm {1} at --rpm {2} is a ratio outside {3} to {4}",
     "--rpm {2} 时，--driven-rpm {1} 的传动比超出 {3} 至 {4}"},
    {centre_option_reversed, "--centre {1}: MIN is above MAX", "--centre {1}：MIN 大于 MAX"},
    {tolerance_option_not_percentage, "--ratio-tolerance {1} is not a percentage from 0 to {2}",
     "--ratio-tolerance {1} 不是 0 至 {2} 的百分数"},
    {give_profile_option, "give --profile P", "请给出 --profile P"},
    // The bore's keyway (键槽) or flat (削平面), the set screws and their captive nuts (螺母槽).
    {flat_past_axis_after_fit, "a fit of {1} mm moves the flat at {2} mm past the bore's axis",
     "配合量 {1} 毫米使 {2} 毫米处的削平面越过孔的轴线"},
    {give_fit_at_least, "give a fit of {1} mm or more", "请给出 {1} 毫米或以上的配合量"},
    {hole_wider_than_keyway,
     "the set-screw hole over the keyway ({1} mm) is not narrower than the keyway ({2} mm)",
     "键槽上方的紧定螺钉孔（{1} 毫米）不比键槽（{2} 毫米）窄"},
    {hole_wider_than_flat,
     "the set-screw hole over the flat ({1} mm) is not narrower than the flat ({2} mm)",
     "削平面上方的紧定螺钉孔（{1} 毫米）不比削平面（{2} 毫米）窄"},
    {give_thinner_set_screw, "give an M{1} set screw", "请改用 M{1} 紧定螺钉"},
    {give_keyed_bore_at_least, "give a keyed bore of {1} mm or more",
     "请给出 {1} 毫米或以上的带键槽孔径"},
    {give_flat_at_most, "give a flat of {1} mm or less", "请给出不超过 {1} 毫米的削平尺寸"},
    {holes_meet,
     "{1} set-screw holes of {2} mm meet one another or the keyway or flat in a bore of {3} mm",
     "{1} 个 {2} 毫米的紧定螺钉孔在 {3} 毫米的孔中彼此相交，或与键槽、削平面相交"},
    {give_set_screws_up_to, "give fewer set screws (at most {1})",
     "请减少紧定螺钉（不超过 {1} 个）"},
    {nut_below_straight_hub,
     "the M{1} nut's pocket reaches below the straight hub, which it needs {2} mm long",
     "M{1} 螺母槽伸到直段轮毂之下，它需要长 {2} 毫米的直段轮毂"},
    {nut_does_not_fit,
     "the M{1} nut's pocket ({2} x {3} mm) does not fit between the bore and the hub's outside",
     "M{1} 螺母槽（{2} x {3} 毫米）在孔与轮毂外缘之间放不下"},
    {give_hub_at_least, "give a hub of {1} mm or more", "请给出直径 {1} 毫米或以上的轮毂"},
    {nut_pockets_meet, "the pockets of {1} M{2} nuts meet in the hub",
     "{1} 个 M{2} 螺母槽在轮毂中相交"},
    {thin_bore_to_root,
     "the wall from the bore to the groove floor is {1} mm, less than the minimum wall of {2} mm",
     "孔到槽底的壁厚为 {1} 毫米，小于最小壁厚 {2} 毫米"},
    {thin_hub_wall, "the hub's wall is {1} mm, less than the minimum wall of {2} mm",
     "轮毂壁厚为 {1} 毫米，小于最小壁厚 {2} 毫米"},
    {thin_nut_wall,
     "the M{1} nut's pocket leaves {2} mm of wall to the bore and to the hub's outside, less "
     "than the minimum wall of {3} mm",
     "M{1} 螺母槽到孔及轮毂外缘的壁厚为 {2} 毫米，小于最小壁厚 {3} 毫米"},
    {give_min_wall_up_to, "give a minimum wall of {1} mm or less",
     "请给出不超过 {1} 毫米的最小壁厚"},
    {flange_wider_than_beds,
     "its flange diameter of {1} mm is larger than most print beds ({2} mm)",
     "其挡边直径 {1} 毫米大于多数打印平台（{2} 毫米）"},
    {solid_wider_than_beds, "its diameter of {1} mm is larger than most print beds ({2} mm)",
     "其直径 {1} 毫米大于多数打印平台（{2} 毫米）"},
    // The companion's command line (选项 option, 参数 argument, 命令 command).
    {unknown_option, "unknown option {1}: use one of those below",
     "未知的选项 {1}：请使用下列选项之一"},
    {unknown_option_before_equals,
     "unknown option {1}: name the option before '=', one of those below",
     "未知的选项 {1}：请在 '=' 之前写出下列选项之一"},
    {option_given_twice, "{1} given twice", "{1} 给出了两次"},
    {option_takes_no_value, "{1} takes no value", "{1} 不带值"},
    {option_takes_separate_values, "{1} takes its values as separate arguments",
     "{1} 的各个值须作为单独的参数给出"},
    {option_needs_value, "{1} needs a value", "{1} 需要一个值"},
    {option_needs_values, "{1} needs {2} values", "{1} 需要 {2} 个值"},
    {too_many_arguments, "too many arguments: give {1}", "参数过多：请给出 {1}"},
    {word_is_a_command, "{1} is a command: give it first, as in 'tandrel-calc {2} --help'",
     "{1} 是一个命令：请把它放在最前面，如 'tandrel-calc {2} --help'"},
    {unknown_command,
     "unknown command {1}: did you mean '{2}'? (tandrel-calc --help lists the commands)",
     "未知的命令 {1}：您是否想用 '{2}'？（tandrel-calc --help 列出所有命令）"},
    {options_given_together, "{1} and {2} given together: give one of them",
     "{1} 与 {2} 不能同时给出：请只给出其中之一"},
    // The companion's command line: values, file names, options needed.
    {value_not_number_give, "{1} {2} is not a number: give {i1}, such as {3}",
     "{1} {2} 不是数字：请给出{i1}，如 {3}"},
    {value_too_large_give, "{1} {2} is too large: give {i1}, such as {3}",
     "{1} {2} 过大：请给出{i1}，如 {3}"},
    {value_not_above_zero_give, "{1} {2} is not above zero: give {i1}, such as {3}",
     "{1} {2} 不大于零：请给出{i1}，如 {3}"},
    {unit_millimetres, "millimetres", "毫米数"},
    {unit_a_number, "a number", "一个数"},
    {unit_in, "{1}", "以 {1} 计的数"},
    {needs_file_name, "{1} needs a file name: {i1}", "{1} 需要文件名：{i1}"},
    {writes_svg_only, "{1} writes SVG, so {2} will not do: {i1}",
     "{1} 写出的是 SVG，因此 {2} 不可用：{i1}"},
    {cannot_tell_format, "cannot tell the format of {1}: {i1}", "无法判断 {1} 的格式：{i1}"},
    {name_svg_or_stdout, "name the file .svg, or give - for standard output",
     "请将文件命名为 .svg，或给出 - 表示标准输出"},
    {name_dxf_svg_or_stdout,
     "name the file .dxf (for CAM and CAD) or .svg (a drawing), or give - for standard output",
     "请将文件命名为 .dxf（用于 CAM 与 CAD）或 .svg（图纸），或给出 - 表示标准输出"},
    {name_3mf_stl_step, "name the file .3mf (for current slicers), .stl or .step (for CAD)",
     "请将文件命名为 .3mf（用于当前的切片软件）、.stl 或 .step（用于 CAD）"},
    {operands_needed, "{1:and} needed", "需要 {1:and}"},
    {power_torque_needed, "--power KW or --torque NM needed, with --rpm N",
     "需要 --power KW 或 --torque NM，并给出 --rpm N"},
    {rpm_needed, "--rpm N needed: the speed of the first pulley (Z1), which drives",
     "需要 --rpm N：第一个带轮（Z1，主动轮）的转速"},
    {centre_belt_needed, "--centre MM or --belt TEETH needed", "需要 --centre MM 或 --belt TEETH"},
    {ratio_driven_needed, "--ratio I or --driven-rpm N2 needed",
     "需要 --ratio I 或 --driven-rpm N2"},
    {centre_window_needed,
     "--centre MIN:MAX needed: the centre distances the machine allows, in mm",
     "需要 --centre MIN:MAX：机器允许的中心距范围，单位毫米"},
    {centre_given_twice, "--centre given twice (once as --center)",
     "--centre 给出了两次（一次写作 --center）"},
    {centre_not_min_max, "--centre {1} is not MIN:MAX: give two distances in mm, such as 300:400",
     "--centre {1} 不是 MIN:MAX：请给出两个以毫米计的距离，如 300:400"},
    {belt_type_unknown,
     "--belt-type {1} is not a belt type: give endless (welded, the default) or open (open length, "
     "clamped)",
     "--belt-type {1} 不是带的类型：请给出 endless（焊接环形带，默认）或 "
     "open（开口长带，两端夹紧）"},
    {tooth_force_needs_profile,
     "--tooth-force needs --profile: a tooth-force table is for one profile",
     "--tooth-force 需要 --profile：一张齿力表只适用于一种带型"},
    {header_is_for_tsv, "--header is for --tsv: the table has its own header",
     "--header 只用于 --tsv：表格自有表头"},
    {belt_width_is_for_drive,
     "--belt-width is for drive: design chooses the narrowest width that carries",
     "--belt-width 只用于 drive：design 会选择能承载的最窄带宽"},
    {tension_card_not_tsv, "--tension-card is for the table: leave out --tsv",
     "--tension-card 只用于表格：请去掉 --tsv"},
    {tension_card_needs_load,
     "--tension-card needs the load: give --power KW or --torque NM with --rpm N",
     "--tension-card 需要载荷：请给出 --power KW 或 --torque NM 以及 --rpm N"},
    {belt_option_value, "--belt: {i1}", "--belt：{i1}"},
    {as_given, "{1}", "{1}"},
}};

constexpr bool in_order() {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (static_cast<std::size_t>(table[i].id) != i) return false;
  }
  return static_cast<std::size_t>(as_given) + 1 == table.size();
}
static_assert(in_order(), "one row per MessageId, in the enum's order");

// English as calc/profiles.h's teeth_text says it; the argument is the count's digits.
std::string teeth_in(const std::string& count, Language language) {
  if (language == Language::chinese) return count + " 齿";
  return count + (count == "1" ? " tooth" : " teeth");
}

// The names of a list argument joined: "T5, T10 or T20" (form "or"), "PROFILE, Z1 and Z2"
// ("and"), "ELATECH, BRECO" ("list").
std::string list_text(std::string_view names, std::string_view form, Language language) {
  std::string text;
  const bool chinese = language == Language::chinese;
  const std::string_view join = chinese ? "、" : ", ";
  const std::string_view last_join = form == "list"  ? join
                                     : form == "and" ? (chinese ? " 和 " : " and ")
                                                     : (chinese ? " 或 " : " or ");
  while (true) {
    const std::size_t end = names.find('\n');
    text.append(names.substr(0, end));
    if (end == std::string_view::npos) return text;
    names.remove_prefix(end + 1);
    text.append(names.find('\n') == std::string_view::npos ? last_join : join);
  }
}

}  // namespace

std::span<const MessageTexts> message_table() {
  return table;
}

std::string render(const Message& message, Language language) {
  const MessageTexts& row = table[static_cast<std::size_t>(message.id)];
  const std::string_view text = language == Language::chinese ? row.chinese : row.english;
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
    if (close == std::string_view::npos) {
      out.push_back(text[i]);
      continue;
    }
    const std::string_view field = text.substr(i + 1, close - i - 1);
    if (field[0] == 'i') {
      const auto inner = static_cast<std::size_t>(field[1] - '1');
      if (inner < message.inner.size()) out += render(message.inner[inner], language);
      i = close;
      continue;
    }
    const auto index = static_cast<std::size_t>(field[0] - '1');
    const std::string& arg = index < message.args.size() ? message.args[index] : std::string();
    const std::string_view form = field.substr(
        field.find(':') == std::string_view::npos ? field.size() : field.find(':') + 1);
    if (form == "teeth") {
      out += teeth_in(arg, language);
    } else if (form == "or" || form == "and" || form == "list") {
      out += list_text(arg, form, language);
    } else {
      out += arg;
    }
    i = close;
  }
  return out;
}

std::string render(const Refusal& refusal, Language language) {
  return render(message_of(refusal), language);
}

Message message_of(const Refusal& refusal) {
  if (refusal.remedy.empty()) return refusal.reason;
  return {MessageId::warning_with_advice, {}, {refusal.reason, refusal.remedy}};
}

std::string list_argument(std::span<const std::string_view> names) {
  std::string text;
  for (const std::string_view name : names) {
    if (!text.empty()) text.push_back('\n');
    text.append(name);
  }
  return text;
}

Language language_of_locale(std::string_view name) {
  return name.substr(0, 2) == "zh" ? Language::chinese : Language::english;
}

}  // namespace tandrel
