#include "domain/messages.h"

#include <array>
#include <cstddef>

namespace tandrel {
namespace {

using enum MessageId;

// The window's own words where it has them (齿数, 外径, 底径); 带型 is the belt's profile.
constexpr std::array<MessageTexts, 123> table{{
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
    {hub_as_wide_as_flange, "a hub of {1} mm is as wide as the flange it stands on ({2} mm)",
     "轮毂 {1} 毫米与其所立的挡边（{2} 毫米）一样宽"},
    {give_hub_up_to_or_one_flange, "give a hub up to {1} mm or one flange",
     "请给出不超过 {1} 毫米的轮毂，或只用一个挡边"},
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

    {mesh_beyond_limits, "a point of the mesh lies beyond the limits", "网格中有点超出了限值"},
    {cannot_compress_3mf, "cannot compress the 3MF package", "无法压缩 3MF 文件包"},
    {write_stl_instead, "write an .stl instead", "请改为写出 .stl 文件"},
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

std::string list_text(std::string_view names, Language language) {
  std::string text;
  const std::string_view last_join = language == Language::chinese ? " 或 " : " or ";
  const std::string_view join = language == Language::chinese ? "、" : ", ";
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
    } else if (form == "or") {
      out += list_text(arg, language);
    } else {
      out += arg;
    }
    i = close;
  }
  return out;
}

std::string render(const Refusal& refusal, Language language) {
  std::string line = render(refusal.reason, language);
  if (!refusal.remedy.empty())
    line += (language == Language::chinese ? "：" : ": ") + render(refusal.remedy, language);
  return line;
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
