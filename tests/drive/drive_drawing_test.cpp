// The drawing of a drive: where the pulleys, the belt and the marks go.
#include "drive/drive_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

#include "drive/drive_svg.h"

namespace tandrel::drive {
namespace {

using drawing::distance;
using drawing::Point;

DriveDrawing drawing_of(std::string_view profile, std::int32_t z1, std::int32_t z2,
                        std::int32_t belt) {
  const Drive drive = make_drive(*find_profile(profile), z1, z2);
  return draw_drive(drive, row_for_belt(drive, belt));
}

// Every point of a pulley's outline lies between its root and outside circles, around its own
// centre: the construction was moved there, not drawn at the origin.
void expect_outline_around(const DrivePulley& pulley) {
  ASSERT_TRUE(pulley.outline.has_value()) << pulley.teeth;
  EXPECT_EQ(pulley.outline->size(), 8u * static_cast<size_t>(pulley.teeth));
  for (const drawing::Element& element : *pulley.outline) {
    const double r = distance(drawing::start_of(element), pulley.centre);
    EXPECT_LE(r, pulley.outside.radius + 1e-9);
    EXPECT_GE(r, pulley.outside.radius - 5);
  }
}

TEST(DriveDrawing, PulleysSitOnTheirCentresWithTheBeltRoundThem) {
  for (auto [z1, z2] : {std::pair{20, 40}, {40, 20}}) {
    const DriveDrawing d = drawing_of("T5", z1, z2, 90);
    EXPECT_EQ(d.pulleys[0].teeth, z1);
    EXPECT_EQ(d.pulleys[0].centre.x, 0);
    EXPECT_EQ(d.pulleys[1].centre.x, d.row.centre);
    for (const DrivePulley& p : d.pulleys) {
      expect_outline_around(p);
      EXPECT_NEAR(p.pitch.radius, p.teeth * 5 / std::numbers::pi / 2, 1e-12);
    }
    EXPECT_EQ(d.smaller_teeth, 20);
    // The belt touches the pitch circles and nothing crosses into the pulleys.
    ASSERT_EQ(d.belt.size(), 4u);
    for (const drawing::Element& element : d.belt) {
      const Point p = drawing::start_of(element);
      const double to_first = distance(p, d.pulleys[0].centre) - d.pulleys[0].pitch.radius;
      const double to_second = distance(p, d.pulleys[1].centre) - d.pulleys[1].pitch.radius;
      EXPECT_NEAR(std::min(std::abs(to_first), std::abs(to_second)), 0, 1e-9);
    }
  }
}

TEST(DriveDrawing, MarksMeasureTheCentreDistanceAndTheWrap) {
  for (auto [z1, z2] : {std::pair{20, 40}, {72, 12}}) {
    const DriveDrawing d = drawing_of("T5", z1, z2, 90);
    const drawing::Segment& line = d.centre_distance.line;
    EXPECT_NEAR(distance(line.start, line.end), d.row.centre, 1e-12);
    // Below both pulleys.
    for (const DrivePulley& p : d.pulleys) EXPECT_LT(line.start.y, -p.outside.radius);
    // The arc spans the smaller pulley's wrap, on the side away from the larger one.
    EXPECT_NEAR(d.wrap.arc.sweep * 180 / std::numbers::pi, d.row.wrap, 1e-9);
    const DrivePulley& small = d.pulleys[z1 <= z2 ? 0 : 1];
    const DrivePulley& large = d.pulleys[z1 <= z2 ? 1 : 0];
    EXPECT_EQ(d.wrap.arc.center.x, small.centre.x);
    EXPECT_GT(distance(d.wrap.label, large.centre), distance(small.centre, large.centre));
    for (const drawing::Segment& ray : d.wrap.rays) {
      EXPECT_NEAR(distance(ray.start, ray.end), small.pitch.radius, 1e-9);
    }
    // Everything inside the extent the sheet is laid out for.
    EXPECT_LE(d.low.x, -d.pulleys[0].pitch.radius);
    EXPECT_GE(d.high.x, d.row.centre + d.pulleys[1].pitch.radius);
    EXPECT_LT(d.low.y, line.start.y);
  }
}

TEST(DriveDrawing, PulleysWhoseGroovesCannotBeConstructedAreTheirOutsideCircle) {
  const DriveDrawing d = drawing_of("T2.5", 1, 3, 5);
  EXPECT_FALSE(d.pulleys[0].outline.has_value());
  EXPECT_EQ(d.pulleys[0].outside.radius, 0.196 / 2);  // the window's da
  std::string svg;
  write_drive_svg(d, svg);
  EXPECT_NE(svg.find("<circle"), std::string::npos);
}

TEST(DriveSvg, TrueScaleInMillimetresWithTheRowsFigures) {
  std::string svg;
  write_drive_svg(drawing_of("T5", 20, 40, 90), svg);
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("mm\" viewBox=\"0 0 "), std::string::npos);
  EXPECT_NE(svg.find("scale(1 -1)"), std::string::npos);
  EXPECT_EQ(svg.find("scale(1 -1)"), svg.rfind("scale(1 -1)"));  // Y flipped once
  for (const char* figure : {"belt of 90 teeth", "450.000 mm", "149.150 mm", "167.75\u00B0",
                             "9 teeth in mesh", "C 149.150"}) {
    EXPECT_NE(svg.find(figure), std::string::npos) << figure;
  }
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

}  // namespace
}  // namespace tandrel::drive
