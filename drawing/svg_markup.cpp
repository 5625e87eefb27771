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
