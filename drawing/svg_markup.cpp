#include "drawing/svg_markup.h"

#include "drawing/number_text.h"

namespace tandrel::drawing {

std::string escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

std::optional<std::size_t> text_characters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80                   ? 1
                               : lead >= 0xC2 && lead < 0xE0 ? 2
                               : lead >= 0xE0 && lead < 0xF0 ? 3
                               : lead >= 0xF0 && lead < 0xF5 ? 4
                                                             : 0;
    if (length == 0 || i + length > text.size()) return std::nullopt;
    char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      code = (code << 6) | (next & 0x3Fu);
    }
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool control = (code < 0x20 && code != '\t') || (code >= 0x7F && code < 0xA0);
    const bool excluded = (code >= 0xD800 && code < 0xE000) || code == 0xFFFE || code == 0xFFFF;
    if (code < least[length] || code > 0x10FFFF || control || excluded) return std::nullopt;
    i += length;
  }
  return count;
}

Ratio usual_ratio(double m) {
  static constexpr double enlargements[] = {100, 80, 60, 50, 40, 30, 25,  20, 15,  12,
                                            10,  8,  6,  5,  4,  3,  2.5, 2,  1.5, 1};
  static constexpr double reductions[] = {1.5, 2, 2.5, 3, 4, 5, 10, 20, 50, 100, 200, 500, 1000};
  for (double e : enlargements) {
    if (e <= m) return {e, number_text(e) + ":1"};
  }
  for (double r : reductions) {
    if (1 / r <= m) return {1 / r, "1:" + number_text(r)};
  }
  return {m, "1:" + rounded_text(1 / m, 0)};
}

Svg& Svg::num(double x) {
  append_number(out_, x);
  return *this;
}

Svg& Svg::attr(std::string_view name, double value) {
  out_.append(" ").append(name).append("=\"");
  append_number(out_, value);
  out_.append("\"");
  return *this;
}

Svg& Svg::attr(std::string_view name, std::string_view value) {
  out_.append(" ").append(name).append("=\"").append(value).append("\"");
  return *this;
}

void Svg::line(Point a, Point b, double width, std::string_view color, std::string_view dash) {
  raw("<line").attr("x1", a.x).attr("y1", a.y).attr("x2", b.x).attr("y2", b.y);
  attr("stroke", color).attr("stroke-width", width);
  if (!dash.empty()) attr("stroke-dasharray", dash);
  raw("/>\n");
}

void Svg::text(Point at, std::string_view content, double size, Anchor anchor, bool bold,
               double rotate, std::string_view color) {
  raw("<text").attr("x", at.x).attr("y", at.y).attr("font-size", size);
  attr("font-family", font).attr("fill", color);
  if (anchor == Anchor::middle) attr("text-anchor", "middle");
  if (anchor == Anchor::end) attr("text-anchor", "end");
  if (bold) attr("font-weight", "bold");
  if (rotate != 0) {
    raw(" transform=\"rotate(").num(rotate).raw(" ").num(at.x).raw(" ").num(at.y).raw(")\"");
  }
  raw(">").raw(escaped(content)).raw("</text>\n");
}

void Svg::arrow(Point tip, Point toward, std::string_view color, double size) {
  const double length = 2.2 * size, half_width = 0.65 * size;
  const Point back{tip.x - length * toward.x, tip.y - length * toward.y};
  const Point side{-toward.y * half_width, toward.x * half_width};
  raw("<path d=\"M ").num(tip.x).raw(" ").num(tip.y);
  raw(" L ").num(back.x + side.x).raw(" ").num(back.y + side.y);
  raw(" L ").num(back.x - side.x).raw(" ").num(back.y - side.y);
  raw(" Z\"").attr("fill", color).raw("/>\n");
}

}  // namespace tandrel::drawing
