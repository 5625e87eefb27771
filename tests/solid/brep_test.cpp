// The exact pulley's boundary as the STEP writer receives it: every edge bounds two faces, run
// once each way; every loop is a closed chain; the set-screw hole's B-spline edges lie on both
// cylinders; the numbers are written as STEP reads them, and a request's file is the same bytes
// wherever it is written (this test runs under Wine too).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "calc/profiles.h"
#include "solid/hole_curve.h"
#include "solid/printed_pulley.h"
#include "solid/pulley_brep.h"
#include "solid/step_writer.h"
#include "tests/support/english.h"

namespace tandrel::solid {
namespace {

struct Request {
  const char* name;
  const char* profile;
  int teeth;
  PulleyOptions options;
};

std::vector<Request> requests() {
  PulleyOptions plain;
  plain.flanges = 0;
  plain.hub = false;
  PulleyOptions flared;
  flared.flanges = 1;
  flared.hub_size = Hub{20, 12};
  flared.fit = -0.1;
  PulleyOptions no_screw;
  no_screw.set_screw = 0;
  PulleyOptions one_flange_no_hub;
  one_flange_no_hub.flanges = 1;
  one_flange_no_hub.hub = false;
  return {{"default", "T5", 20, {}},
          {"plain", "T10", 40, plain},
          {"flared", "T5", 12, flared},
          {"no_screw", "T2.5", 30, no_screw},
          {"one_flange_no_hub", "T20", 25, one_flange_no_hub},
          {"large", "T20", 200, {}}};
}

Brep brep_for(const Request& r) {
  const PlanResult plan =
      printed_pulley_plan(*find_profile(r.profile), r.teeth, std::to_string(r.teeth), r.options);
  EXPECT_TRUE(plan.plan) << english(plan.refusal);
  BrepResult result = build_brep(*plan.plan);
  EXPECT_TRUE(result.brep) << english(result.refusal);
  return result.brep ? std::move(*result.brep) : Brep{};
}

class PulleyBrep : public testing::TestWithParam<Request> {};

TEST_P(PulleyBrep, EveryEdgeBoundsTwoFacesOnceEachWayInClosedLoops) {
  const Brep brep = brep_for(GetParam());
  ASSERT_FALSE(brep.faces.empty());
  std::vector<int> forward(brep.edges.size()), backward(brep.edges.size());
  for (const Face& face : brep.faces) {
    ASSERT_FALSE(face.loops.empty());
    for (const Loop& loop : face.loops) {
      ASSERT_FALSE(loop.empty());
      for (size_t k = 0; k < loop.size(); ++k) {
        const Edge& edge = brep.edges[loop[k].edge];
        const Edge& next = brep.edges[loop[(k + 1) % loop.size()].edge];
        const auto end = loop[k].forward ? edge.end : edge.start;
        const auto next_start = loop[(k + 1) % loop.size()].forward ? next.start : next.end;
        EXPECT_EQ(end, next_start) << "a loop breaks after its edge " << k;
        ++(loop[k].forward ? forward : backward)[loop[k].edge];
      }
    }
  }
  for (size_t e = 0; e < brep.edges.size(); ++e) {
    EXPECT_EQ(forward[e], 1) << "edge " << e;
    EXPECT_EQ(backward[e], 1) << "edge " << e;
    const Vec3 a = brep.vertices[brep.edges[e].start], b = brep.vertices[brep.edges[e].end];
    EXPECT_GT(std::hypot(a.x - b.x, a.y - b.y, a.z - b.z), 1e-3) << "a short edge " << e;
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, PulleyBrep, testing::ValuesIn(requests()),
                         [](const testing::TestParamInfo<Request>& info) {
                           return std::string(info.param.name);
                         });

// Points of a B-spline whose spans are Bezier spans (each inner knot as often as the degree).
std::vector<Vec3> points_on(const BSpline& spline, int per_span) {
  std::vector<Vec3> points;
  for (size_t first = 0; first + 3 < spline.poles.size(); first += 3) {
    const Vec3* p = &spline.poles[first];
    for (int i = 0; i <= per_span; ++i) {
      const double u = static_cast<double>(i) / per_span, v = 1 - u;
      const double c[4] = {v * v * v, 3 * u * v * v, 3 * u * u * v, u * u * u};
      points.push_back({c[0] * p[0].x + c[1] * p[1].x + c[2] * p[2].x + c[3] * p[3].x,
                        c[0] * p[0].y + c[1] * p[1].y + c[2] * p[2].y + c[3] * p[3].y,
                        c[0] * p[0].z + c[1] * p[1].z + c[2] * p[2].z + c[3] * p[3].z});
    }
  }
  return points;
}

TEST(HoleCurve, LiesOnBothCylindersWithin1e6) {
  // The hub of an M5 hole, an ordinary bore, and a bore only just wider than the hole, where
  // the curve bends sharply at its sides.
  const HoleCylinder cases[] = {{2.1, 30, 22}, {1.25, 20, 2.5}, {1.25, 20, 1.26}, {2.1, 5, 7}};
  for (const HoleCylinder& w : cases) {
    for (const bool upper : {true, false}) {
      const BSpline spline = hole_curve(w, upper);
      ASSERT_EQ((spline.poles.size() - 1) % 3, 0u);
      int knots = 0;
      for (const int m : spline.multiplicities) knots += m;
      EXPECT_EQ(static_cast<size_t>(knots), spline.poles.size() + 4);
      double worst = 0;
      for (const Vec3& p : points_on(spline, 16)) {
        worst = std::max(worst, std::fabs(std::hypot(p.x, p.y) - w.cylinder_radius));
        worst = std::max(worst, std::fabs(std::hypot(p.y, p.z - w.center_z) - w.hole_radius));
      }
      EXPECT_LT(worst, 1e-6) << "R " << w.cylinder_radius << ", a " << w.hole_radius;
      const Vec3 first = spline.poles.front(), last = spline.poles.back();
      EXPECT_EQ(first.y, upper ? w.hole_radius : -w.hole_radius);
      EXPECT_EQ(last.y, -first.y);
      EXPECT_EQ(first.z, w.center_z);
      EXPECT_EQ(last.z, w.center_z);
    }
  }
}

TEST(StepReal, HasAPointAndAnUpperCaseExponent) {
  const std::pair<double, const char*> cases[] = {
      {8, "8."},           {-0.25, "-0.25"},
      {0, "0."},           {-0.0, "0."},
      {1e-4, "1.E-04"},    {1.5e20, "1.5E+20"},
      {2.5e-7, "2.5E-07"}, {32.150000000000006, "32.150000000000006"},
      {1e22, "1.E+22"}};
  for (const auto& [value, text] : cases) {
    std::string out;
    append_step_real(out, value);
    EXPECT_EQ(out, text);
  }
}

// The first exponent STEP would not read: a lower-case one, or one after a number without a
// point ("1E-04"); empty when there is none.
std::string exponent_fault(const std::string& text) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    const char c = text[i];
    if ((c != 'e' && c != 'E') || !(is_digit(text[i - 1]) || text[i - 1] == '.')) continue;
    size_t start = i;
    while (start > 0 && (is_digit(text[start - 1]) || text[start - 1] == '.')) --start;
    const std::string number = text.substr(start, i + 4 - start);
    if (c == 'e' || number.find('.') == std::string::npos) return number;
  }
  return "";
}

// FNV-1a: a fingerprint of the file, to compare what each system writes.
std::uint64_t fingerprint(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037u;
  for (const char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211u;
  }
  return h;
}

TEST(StepFile, TheSameBytesOnEverySystem) {
  std::string file;
  write_step(brep_for(requests()[0]), "T5 pulley, 20 teeth", file);
  EXPECT_EQ(file.rfind("ISO-10303-21;\nHEADER;\n", 0), 0u);
  EXPECT_NE(file.find("FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));"),
            std::string::npos);
  EXPECT_NE(file.find("MANIFOLD_SOLID_BREP('T5 pulley, 20 teeth',"), std::string::npos);
  EXPECT_NE(file.find("SI_UNIT(.MILLI.,.METRE.)"), std::string::npos);
  EXPECT_EQ(exponent_fault(file), "");
  EXPECT_EQ(exponent_fault("(1.5E+20,1.E-04,'design')"), "");
  EXPECT_EQ(exponent_fault("(2.,1E-04)"), "1E-04");
  EXPECT_EQ(exponent_fault("(1.5e+20)"), "1.5e+20");
  std::string again;
  write_step(brep_for(requests()[0]), "T5 pulley, 20 teeth", again);
  EXPECT_EQ(file, again);
  // Written on Linux; the Windows build, run under Wine, must write the very same file. When
  // the solid is meant to change, take the new figure from this message.
  EXPECT_EQ(fingerprint(file), 3728960780669414448u) << "size " << file.size();
}

}  // namespace
}  // namespace tandrel::solid
