#include "drawing/dxf_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>

#include "drawing/number_text.h"
#include "drawing/turns.h"

namespace tandrel::drawing {
namespace {

// Handles of the fixed objects; the entities follow from first_entity on.
enum Handle : std::uint32_t {
  block_record_table = 0x1,
  layer_table = 0x2,
  style_table = 0x3,
  ltype_table = 0x5,
  view_table = 0x6,
  ucs_table = 0x7,
  vport_table = 0x8,
  appid_table = 0x9,
  dimstyle_table = 0xA,
  root_dictionary = 0xC,
  group_dictionary = 0xD,
  layout_dictionary = 0xE,
  model_space_record = 0x10,
  paper_space_record = 0x11,
  model_space_block = 0x12,
  model_space_end = 0x13,
  paper_space_block = 0x14,
  paper_space_end = 0x15,
  model_layout = 0x16,
  paper_layout = 0x17,
  active_vport = 0x20,
  ltype_by_block = 0x21,
  ltype_by_layer = 0x22,
  ltype_continuous = 0x23,
  ltype_dashed = 0x24,
  layer_0 = 0x25,
  layer_outline = 0x26,
  layer_bore = 0x27,
  layer_pitch = 0x28,
  style_standard = 0x29,
  appid_acad = 0x2A,
  dimstyle_standard = 0x2B,
  first_entity = 0x100,
};

// Group codes, named as the DXF reference names them; the numbered families (other points,
// reals, angles, integers ...) take the index within their range, as the reference counts them.
namespace code {
constexpr int type = 0;             // entity, table, record or section marker
constexpr int text = 1;             // primary text value
constexpr int name = 2;             // name of a section, table, record or block
constexpr int other_text = 3;       // other text or name value
constexpr int more_text = 4;        // the second of the other text values
constexpr int handle = 5;           // the object's own handle
constexpr int linetype_name = 6;    // linetype of a layer
constexpr int style_name = 7;       // text style name
constexpr int layer = 8;            // layer of an entity
constexpr int variable = 9;         // header variable name
constexpr int point = 10;           // primary point, x (y and z follow at 20 and 30)
constexpr int radius = 40;          // a circle's radius
constexpr int constant_width = 43;  // a polyline's width
constexpr int bulge = 42;           // tan(sweep / 4) of the arc from a polyline vertex
constexpr int color = 62;           // colour number
constexpr int paper_space = 67;     // 1: the entity lies in paper space
constexpr int flags = 70;           // the record's bit flags, or the table's entry count
constexpr int count = 90;           // 32-bit count (a polyline's vertices)
constexpr int subclass = 100;       // subclass marker
constexpr int dimstyle_handle = 105;
constexpr int plot = 290;          // plotting flag of a layer
constexpr int owner = 330;         // soft pointer to the owner
constexpr int hard_pointer = 340;  // hard pointer (a block record's layout)
constexpr int entry = 350;         // soft-owner pointer to a dictionary entry
constexpr int line_weight = 370;
constexpr int y(int x_code) {
  return x_code + 10;
}
constexpr int z(int x_code) {
  return x_code + 20;
}
constexpr int other_point(int i) {
  return point + i;
}  // 11..18
constexpr int real(int i) {
  return 40 + i;
}  // 40..49
constexpr int angle(int i) {
  return 50 + i;
}  // 50..58
constexpr int integer(int i) {
  return flags + i;
}  // 71..78, 16-bit
constexpr int scalar(int i) {
  return 140 + i;
}  // 140..149
constexpr int byte(int i) {
  return 280 + i;
}  // 280..289, 8-bit
}  // namespace code

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void tag(int group_code, std::string_view value) {
    append_code(group_code);
    out_.append(value).push_back('\n');
  }
  void tag(int group_code, double value) {
    append_code(group_code);
    append_number(out_, value);
    out_.push_back('\n');
  }
  void tag_int(int group_code, long long value) {
    append_code(group_code);
    out_.append(std::to_string(value)).push_back('\n');
  }
  void handle(int group_code, std::uint32_t value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    char buffer[8];
    int n = 0;
    do {
      buffer[n++] = digits[value & 0xF];
      value >>= 4;
    } while (value != 0);
    append_code(group_code);
    while (n > 0) out_.push_back(buffer[--n]);
    out_.push_back('\n');
  }
  // x under the point's own code, y and z under the codes 10 and 20 above it.
  void point(int x_code, Point p) {
    tag(x_code, p.x);
    tag(code::y(x_code), p.y);
  }
  void point3(int x_code, Point p) {
    point(x_code, p);
    tag(code::z(x_code), 0.0);
  }

 private:
  void append_code(int group_code) { out_.append(std::to_string(group_code)).push_back('\n'); }
  std::string& out_;
};

void section(Writer& w, std::string_view name) {
  w.tag(code::type, "SECTION");
  w.tag(code::name, name);
}

void end_section(Writer& w) {
  w.tag(code::type, "ENDSEC");
}

void header(Writer& w, std::uint32_t handle_seed, Point min, Point max) {
  section(w, "HEADER");
  w.tag(code::variable, "$ACADVER");
  w.tag(code::text, "AC1015");
  w.tag(code::variable, "$DWGCODEPAGE");
  w.tag(code::other_text, "ANSI_1252");
  w.tag(code::variable, "$HANDSEED");
  w.handle(code::handle, handle_seed);
  w.tag(code::variable, "$INSUNITS");
  w.tag_int(code::flags, 4);  // millimetres
  w.tag(code::variable, "$MEASUREMENT");
  w.tag_int(code::flags, 1);  // metric
  w.tag(code::variable, "$LTSCALE");
  w.tag(code::real(0), 1.0);
  w.tag(code::variable, "$EXTMIN");
  w.point3(code::point, min);
  w.tag(code::variable, "$EXTMAX");
  w.point3(code::point, max);
  end_section(w);
}

void table(Writer& w, std::string_view name, std::uint32_t handle, int count) {
  w.tag(code::type, "TABLE");
  w.tag(code::name, name);
  w.handle(code::handle, handle);
  w.handle(code::owner, 0);
  w.tag(code::subclass, "AcDbSymbolTable");
  w.tag_int(code::flags, count);
}

void record(Writer& w, std::string_view type, std::uint32_t handle, std::uint32_t owner,
            std::string_view subclass, std::string_view name) {
  w.tag(code::type, type);
  w.handle(code::handle, handle);
  w.handle(code::owner, owner);
  w.tag(code::subclass, "AcDbSymbolTableRecord");
  w.tag(code::subclass, subclass);
  w.tag(code::name, name);
  w.tag_int(code::flags, 0);
}

void end_table(Writer& w) {
  w.tag(code::type, "ENDTAB");
}

void linetype(Writer& w, std::uint32_t handle, std::string_view name, std::string_view text,
              double dash, double gap) {
  record(w, "LTYPE", handle, ltype_table, "AcDbLinetypeTableRecord", name);
  w.tag(code::other_text, text);
  w.tag_int(code::integer(2), 65);
  if (dash > 0) {
    w.tag_int(code::integer(3), 2);
    w.tag(code::real(0), dash + gap);
    w.tag(code::real(9), dash);
    w.tag_int(code::integer(4), 0);
    w.tag(code::real(9), -gap);
    w.tag_int(code::integer(4), 0);
  } else {
    w.tag_int(code::integer(3), 0);
    w.tag(code::real(0), 0.0);
  }
}

enum class Plot { yes, no };

void layer(Writer& w, std::uint32_t handle, std::string_view name, int color,
           std::string_view linetype_name, Plot plot = Plot::yes) {
  record(w, "LAYER", handle, layer_table, "AcDbLayerTableRecord", name);
  w.tag_int(code::color, color);
  w.tag(code::linetype_name, linetype_name);
  // CAM that cuts every plotted entity must leave a reference line alone.
  if (plot == Plot::no) w.tag_int(code::plot, 0);
  w.tag_int(code::line_weight, -3);  // line weight: the default
}

// The one viewport, looking at the middle of the drawing with its height in view.
void vport_entries(Writer& w, Point min, Point max) {
  table(w, "VPORT", vport_table, 1);
  record(w, "VPORT", active_vport, vport_table, "AcDbViewportTableRecord", "*Active");
  w.point(code::point, {0, 0});
  w.point(code::other_point(1), {1, 1});
  w.point(code::other_point(2), {(min.x + max.x) / 2, (min.y + max.y) / 2});
  w.point(code::other_point(3), {0, 0});
  w.point(code::other_point(4), {1, 1});
  w.point(code::other_point(5), {1, 1});
  w.point3(code::other_point(6), {0, 0});
  w.tag(code::z(code::other_point(6)), 1.0);
  w.point3(code::other_point(7), {0, 0});
  w.tag(code::real(0), (max.y - min.y) * 1.1);
  w.tag(code::real(1), 1.5);
  w.tag(code::real(2), 50.0);
  w.tag(code::real(3), 0.0);
  w.tag(code::real(4), 0.0);
  w.tag(code::angle(0), 0.0);
  w.tag(code::angle(1), 0.0);
  w.tag_int(code::integer(1), 0);
  w.tag_int(code::integer(2), 100);
  w.tag_int(code::integer(3), 1);
  w.tag_int(code::integer(4), 3);
  w.tag_int(code::integer(5), 0);
  w.tag_int(code::integer(6), 0);
  w.tag_int(code::integer(7), 0);
  w.tag_int(code::integer(8), 0);
  end_table(w);
}

// The dashes of the pitch circle: dash long with a gap of half of it.
void linetype_entries(Writer& w, double dash) {
  table(w, "LTYPE", ltype_table, 4);
  linetype(w, ltype_by_block, "ByBlock", "", 0, 0);
  linetype(w, ltype_by_layer, "ByLayer", "", 0, 0);
  linetype(w, ltype_continuous, "Continuous", "Solid line", 0, 0);
  linetype(w, ltype_dashed, "DASHED", "Dashed __ __ __", dash, dash / 2);
  end_table(w);
}

void layer_entries(Writer& w) {
  table(w, "LAYER", layer_table, 4);
  layer(w, layer_0, "0", 7, "Continuous");
  layer(w, layer_outline, "OUTLINE", 7, "Continuous");
  layer(w, layer_bore, "BORE", 7, "Continuous");
  layer(w, layer_pitch, "PITCH", 8, "DASHED", Plot::no);
  end_table(w);
}

void style_entries(Writer& w) {
  table(w, "STYLE", style_table, 1);
  record(w, "STYLE", style_standard, style_table, "AcDbTextStyleTableRecord", "Standard");
  w.tag(code::real(0), 0.0);
  w.tag(code::real(1), 1.0);
  w.tag(code::angle(0), 0.0);
  w.tag_int(code::integer(1), 0);
  w.tag(code::real(2), 2.5);
  w.tag(code::other_text, "txt");
  w.tag(code::more_text, "");
  end_table(w);
}

// Tables that readers expect to find even when they hold nothing.
void empty_view_and_ucs(Writer& w) {
  table(w, "VIEW", view_table, 0);
  end_table(w);
  table(w, "UCS", ucs_table, 0);
  end_table(w);
}

void appid_entries(Writer& w) {
  table(w, "APPID", appid_table, 1);
  record(w, "APPID", appid_acad, appid_table, "AcDbRegAppTableRecord", "ACAD");
  end_table(w);
}

void dimstyle_entries(Writer& w) {
  table(w, "DIMSTYLE", dimstyle_table, 1);
  w.tag(code::subclass, "AcDbDimStyleTable");
  w.tag(code::type, "DIMSTYLE");
  w.handle(code::dimstyle_handle, dimstyle_standard);
  w.handle(code::owner, dimstyle_table);
  w.tag(code::subclass, "AcDbSymbolTableRecord");
  w.tag(code::subclass, "AcDbDimStyleTableRecord");
  w.tag(code::name, "Standard");
  w.tag_int(code::flags, 0);
  end_table(w);
}

// Model and paper space, each tied to its layout.
void block_record_entries(Writer& w) {
  table(w, "BLOCK_RECORD", block_record_table, 2);
  record(w, "BLOCK_RECORD", model_space_record, block_record_table, "AcDbBlockTableRecord",
         "*Model_Space");
  w.handle(code::hard_pointer, model_layout);
  record(w, "BLOCK_RECORD", paper_space_record, block_record_table, "AcDbBlockTableRecord",
         "*Paper_Space");
  w.handle(code::hard_pointer, paper_layout);
  end_table(w);
}

void tables(Writer& w, Point min, Point max, double dash) {
  section(w, "TABLES");
  vport_entries(w, min, max);
  linetype_entries(w, dash);
  layer_entries(w);
  style_entries(w);
  empty_view_and_ucs(w);
  appid_entries(w);
  dimstyle_entries(w);
  block_record_entries(w);
  end_section(w);
}

// The head every entity shares: its type, handle, owner (a block record) and layer.
void entity(Writer& w, std::string_view type, std::uint32_t handle, std::string_view layer_name,
            std::uint32_t owner = model_space_record, bool paper_space = false) {
  w.tag(code::type, type);
  w.handle(code::handle, handle);
  w.handle(code::owner, owner);
  w.tag(code::subclass, "AcDbEntity");
  if (paper_space) w.tag_int(code::paper_space, 1);
  w.tag(code::layer, layer_name);
}

void block(Writer& w, std::string_view name, std::uint32_t begin, std::uint32_t end,
           std::uint32_t owner, bool paper_space) {
  entity(w, "BLOCK", begin, "0", owner, paper_space);
  w.tag(code::subclass, "AcDbBlockBegin");
  w.tag(code::name, name);
  w.tag_int(code::flags, 0);
  w.point3(code::point, {0, 0});
  w.tag(code::other_text, name);
  w.tag(code::text, "");
  entity(w, "ENDBLK", end, "0", owner, paper_space);
  w.tag(code::subclass, "AcDbBlockEnd");
}

void blocks(Writer& w) {
  section(w, "BLOCKS");
  block(w, "*Model_Space", model_space_block, model_space_end, model_space_record, false);
  block(w, "*Paper_Space", paper_space_block, paper_space_end, paper_space_record, true);
  end_section(w);
}

// tan(sweep / 4), from the sagitta over half the chord: square roots only, so that the text is
// the same with every C library.
double bulge(const Arc& arc) {
  const double half_chord = distance(arc.start, arc.end) / 2;
  const double rise =
      square_root(std::max(0.0, (arc.radius - half_chord) * (arc.radius + half_chord)));
  const double sagitta = std::abs(arc.sweep) <= std::numbers::pi
                             ? half_chord * half_chord / (arc.radius + rise)
                             : arc.radius + rise;
  return (arc.counterclockwise() ? sagitta : -sagitta) / half_chord;
}

void polyline(Writer& w, std::uint32_t handle, std::string_view layer_name,
              const Contour& contour) {
  entity(w, "LWPOLYLINE", handle, layer_name);
  w.tag(code::subclass, "AcDbPolyline");
  w.tag_int(code::count, static_cast<long long>(contour.size()));
  w.tag_int(code::flags, 1);  // closed
  w.tag(code::constant_width, 0.0);
  for (const Element& element : contour) {
    w.point(code::point, start_of(element));
    if (const Arc* arc = std::get_if<Arc>(&element)) w.tag(code::bulge, bulge(*arc));
  }
}

void circle(Writer& w, std::uint32_t handle, std::string_view layer_name, const Circle& c) {
  entity(w, "CIRCLE", handle, layer_name);
  w.tag(code::subclass, "AcDbCircle");
  w.point3(code::point, c.center);
  w.tag(code::radius, c.radius);
}

void dictionary_head(Writer& w, std::uint32_t handle, std::uint32_t owner) {
  w.tag(code::type, "DICTIONARY");
  w.handle(code::handle, handle);
  w.handle(code::owner, owner);
  w.tag(code::subclass, "AcDbDictionary");
  w.tag_int(code::byte(1), 1);
}

void layout(Writer& w, std::uint32_t handle, std::string_view name, int tab_order,
            std::uint32_t block_record, Point min, Point max) {
  w.tag(code::type, "LAYOUT");
  w.handle(code::handle, handle);
  w.handle(code::owner, layout_dictionary);
  w.tag(code::subclass, "AcDbPlotSettings");
  w.tag(code::text, "");
  w.tag(code::name, "none_device");
  w.tag(code::more_text, "");
  w.tag(code::linetype_name, "");
  for (int i = 0; i <= 9; ++i) w.tag(code::real(i), 0.0);
  w.tag(code::scalar(0), 0.0);
  w.tag(code::scalar(1), 0.0);
  w.tag(code::scalar(2), 1.0);
  w.tag(code::scalar(3), 1.0);
  w.tag_int(code::flags, 688);
  w.tag_int(code::integer(2), 1);  // millimetres
  w.tag_int(code::integer(3), 0);
  w.tag_int(code::integer(4), 5);
  w.tag(code::style_name, "");
  w.tag_int(code::integer(5), 16);
  w.tag_int(code::integer(6), 0);
  w.tag_int(code::integer(7), 2);
  w.tag_int(code::integer(8), 300);
  w.tag(code::scalar(7), 1.0);
  w.tag(code::scalar(8), 0.0);
  w.tag(code::scalar(9), 0.0);
  w.tag(code::subclass, "AcDbLayout");
  w.tag(code::text, name);
  w.tag_int(code::flags, 1);
  w.tag_int(code::integer(1), tab_order);
  w.point(code::point, {0, 0});
  w.point(code::other_point(1), {420, 297});
  w.point3(code::other_point(2), {0, 0});
  w.point3(code::other_point(4), min);
  w.point3(code::other_point(5), max);
  w.tag(code::scalar(6), 0.0);
  w.point3(code::other_point(3), {0, 0});
  w.point3(code::other_point(6), {1, 0});
  w.point3(code::other_point(7), {0, 1});
  w.tag_int(code::integer(6), 0);
  w.handle(code::owner, block_record);
}

void objects(Writer& w, Point min, Point max) {
  section(w, "OBJECTS");
  dictionary_head(w, root_dictionary, 0);
  w.tag(code::other_text, "ACAD_GROUP");
  w.handle(code::entry, group_dictionary);
  w.tag(code::other_text, "ACAD_LAYOUT");
  w.handle(code::entry, layout_dictionary);
  dictionary_head(w, group_dictionary, root_dictionary);
  dictionary_head(w, layout_dictionary, root_dictionary);
  w.tag(code::other_text, "Model");
  w.handle(code::entry, model_layout);
  w.tag(code::other_text, "Layout1");
  w.handle(code::entry, paper_layout);
  layout(w, model_layout, "Model", 0, model_space_record, min, max);
  layout(w, paper_layout, "Layout1", 1, paper_space_record, {0, 0}, {420, 297});
  end_section(w);
}

}  // namespace

void write_dxf(const PulleyDrawing& drawing, std::string& out) {
  // The extents: the larger of the outline and the pitch circle, which lies outside it.
  const double reach = std::max(drawing.pitch_circle.radius,
                                drawing.dimensions.outside_diameter / 2 + drawing.cut.kerf / 2);
  const Point min{-reach, -reach};
  const Point max{reach, reach};
  // One dash and its gap per tooth along the pitch circle.
  const double pitch_length =
      2 * std::numbers::pi * drawing.pitch_circle.radius / drawing.dimensions.teeth;
  const std::uint32_t outline_handle = first_entity;
  const std::uint32_t bore_handle = first_entity + 1;
  const std::uint32_t pitch_handle = first_entity + 2;

  out.reserve(out.size() + 12000 + drawing.cutter_path.size() * 64);
  Writer w(out);
  header(w, pitch_handle + 1, min, max);
  tables(w, min, max, pitch_length * 2 / 3);
  blocks(w);
  section(w, "ENTITIES");
  polyline(w, outline_handle, "OUTLINE", drawing.cutter_path);
  if (drawing.shaped_bore) {
    polyline(w, bore_handle, "BORE", drawing.shaped_bore_path);
  } else if (drawing.bore_path) {
    circle(w, bore_handle, "BORE", *drawing.bore_path);
  }
  circle(w, pitch_handle, "PITCH", drawing.pitch_circle);
  end_section(w);
  objects(w, min, max);
  w.tag(code::type, "EOF");
}

}  // namespace tandrel::drawing
