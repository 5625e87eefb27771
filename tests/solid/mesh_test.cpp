// The solid held to the invariants of a closed 2-manifold: every edge shared by exactly two
// triangles running it in opposite directions, the Euler characteristic of its genus (a bore
// makes a ring, the set-screw hole a second handle), no triangle without area, the volume
// positive (facing outward); and the refusals with their reasons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>

#include "solid/limits.h"
#include "solid/printed_pulley.h"
#include "solid/stl_writer.h"
#include "solid/threemf_writer.h"
#include "tests/support/english.h"

namespace tandrel::solid {
namespace {

struct Case {
  const char* profile;
  int teeth;
  int flanges;
  bool hub;
  int set_screw;  // 0: none
  double fit;
};

// Both groove rows, small and large counts, every combination of flanges, hub and set screw,
// fits both ways.
constexpr Case cases[] = {
    {"T2.5", 10, 2, true, 3, 0},   {"T2.5", 21, 0, false, 0, 0}, {"T5", 10, 2, true, 3, 0},
    {"T5", 20, 1, true, 3, 0.2},   {"T5", 21, 0, true, 3, -0.2}, {"T5", 60, 2, false, 0, 0.3},
    {"T10", 12, 2, true, 4, 0.1},  {"T10", 40, 1, true, 0, 0},   {"T20", 15, 2, true, 5, 0},
    {"T20", 200, 2, true, 5, 0.4}, {"T5", 14, 0, true, 3, 0},    {"T10", 25, 0, true, 4, 0.5},
};

SolidResult build(const Case& c, double tolerance = 0.01) {
  PulleyOptions options;
  options.flanges = c.flanges;
  options.hub = c.hub;
  options.set_screw = c.set_screw;
  options.fit = c.fit;
  options.tolerance = tolerance;
  const Profile& profile = *find_profile(c.profile);
  const PlanResult plan = printed_pulley_plan(profile, c.teeth, std::to_string(c.teeth), options);
  EXPECT_TRUE(plan.plan) << english(plan.refusal);
  return build_solid(*plan.plan);
}

std::string name_of(const Case& c) {
  return std::string(c.profile) + " " + std::to_string(c.teeth) + " flanges " +
         std::to_string(c.flanges) + (c.hub ? " hub" : "") + " M" + std::to_string(c.set_screw) +
         " fit " + std::to_string(c.fit);
}

double area(const Mesh& mesh, const Triangle& t) {
  const Vertex& a = mesh.vertices[t[0]];
  const Vertex& b = mesh.vertices[t[1]];
  const Vertex& c = mesh.vertices[t[2]];
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
  return std::sqrt(nx * nx + ny * ny + nz * nz) / 2;
}

// Every edge shared by two triangles running it in opposite directions, the Euler
// characteristic of `genus` handles, no triangle without area, facing outward.
void expect_closed_two_manifold(const Mesh& mesh, long genus) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
  for (const Triangle& t : mesh.triangles) {
    for (int k = 0; k < 3; ++k) ++directed[{t[k], t[(k + 1) % 3]}];
  }
  size_t bad = 0;
  for (const auto& [edge, count] : directed) {
    const auto back = directed.find({edge.second, edge.first});
    if (count != 1 || back == directed.end() || back->second != 1) ++bad;
  }
  EXPECT_EQ(bad, 0u) << "edges not shared by exactly two triangles in opposite directions";
  const auto edges = static_cast<long>(directed.size() / 2);
  const long euler =
      static_cast<long>(mesh.vertices.size()) - edges + static_cast<long>(mesh.triangles.size());
  EXPECT_EQ(euler, 2 - 2 * genus);
  double smallest = 1e300;
  for (const Triangle& t : mesh.triangles) smallest = std::min(smallest, area(mesh, t));
  EXPECT_GT(smallest, 1e-9) << "a triangle without area";
  EXPECT_GT(signed_volume(mesh), 0);
}

TEST(Solid, ClosedTwoManifoldFacingOutward) {
  for (const Case& c : cases) {
    SCOPED_TRACE(name_of(c));
    const SolidResult result = build(c);
    ASSERT_TRUE(result.solid) << english(result.refusal);
    // A ring (the bore) has genus 1; the set-screw hole joins the hub's outside to the bore.
    expect_closed_two_manifold(result.solid->mesh, 1 + (c.hub && c.set_screw ? 1 : 0));
  }
}

// Keyed and flat bores, one to three set screws, captive nuts: each hole joins the bore to the
// hub's outside, and a nut's pocket, open to the top face, splits it into two handles.
TEST(Solid, HubFixingClosedTwoManifold) {
  struct Fixing {
    const char* profile;
    int teeth;
    int flanges;
    double bore;
    double key_width, key_depth, flat;
    int screws;
    bool nuts;
    Hub hub;
    double fit;
  };
  const Fixing fixings[] = {
      {"T5", 30, 2, 10, 3, 1.4, 0, 2, true, {24, 14}, 0},
      {"T5", 30, 2, 10, 3, 1.4, 0, 1, false, {20, 10}, 0.2},
      {"T5", 20, 2, 5, 0, 0, 4.5, 1, true, {16, 12}, 0},
      {"T5", 40, 0, 6, 0, 0, 5.5, 2, false, {16, 12}, -0.1},
      {"T5", 30, 2, 8, 0, 0, 0, 3, true, {20, 14}, 0},
      {"T10", 30, 1, 12, 4, 1.8, 0, 3, true, {34, 16}, 0},
      {"T2.5", 10, 2, 5, 0, 0, 0, 2, false, {11, 8}, 0},  // the hub on the flange's foot
  };
  for (const Fixing& f : fixings) {
    SCOPED_TRACE(std::string(f.profile) + " " + std::to_string(f.teeth) + " bore " +
                 std::to_string(f.bore) + " screws " + std::to_string(f.screws));
    PulleyOptions options;
    options.flanges = f.flanges;
    options.bore = f.bore;
    options.hub_size = f.hub;
    options.set_screws = f.screws;
    options.nuts = f.nuts;
    options.fit = f.fit;
    const Profile& profile = *find_profile(f.profile);
    PlanResult plan = printed_pulley_plan(profile, f.teeth, std::to_string(f.teeth), options);
    ASSERT_TRUE(plan.plan) << english(plan.refusal);
    plan.plan->key_width = f.key_width;
    plan.plan->key_depth = f.key_depth;
    plan.plan->flat = f.flat;
    const SolidResult result = build_solid(*plan.plan);
    ASSERT_TRUE(result.solid) << english(result.refusal);
    expect_closed_two_manifold(result.solid->mesh, 1 + f.screws * (f.nuts ? 2 : 1));
  }
}

TEST(Solid, Refusals) {
  const Profile& t5 = *find_profile("T5");
  const Profile& t2_5 = *find_profile("T2.5");
  struct Refusal {
    const Profile* profile;
    int teeth;
    PulleyOptions options;
    const char* reason;
  };
  PulleyOptions wide_bore;
  wide_bore.bore = 12;  // T5 with 10 teeth: df 12.42
  PulleyOptions thin_wall;
  thin_wall.bore = 9;
  thin_wall.hub_size = Hub{13, 10};
  PulleyOptions narrow_hub;
  narrow_hub.bore = 6;
  narrow_hub.hub_size = Hub{5, 10};
  narrow_hub.set_screw = 0;
  PulleyOptions tip_fit;
  tip_fit.fit = 1.2;
  PulleyOptions floor_fit;
  floor_fit.fit = -0.8;
  PulleyOptions short_hub;
  short_hub.hub_size = Hub{13, 3};
  const Refusal refusals[] = {
      {&t5, 10, wide_bore, "leaves no material inside the root circle"},
      {&t5, 40, thin_wall, "under the M3 set screw"},
      {&t5, 40, narrow_hub, "narrower than the bore"},
      {&t5, 20, tip_fit, "closes the tip roundings"},
      {&t5, 20, floor_fit, "closes the floor roundings"},
      {&t5, 20, short_hub, "too short for the set-screw hole"},
      {&t2_5, 1, {}, "the root circle is not inside the outside circle"},
  };
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.reason);
    const PlanResult plan =
        printed_pulley_plan(*r.profile, r.teeth, std::to_string(r.teeth), r.options);
    ASSERT_TRUE(plan.plan) << english(plan.refusal);
    const SolidResult result = build_solid(*plan.plan);
    EXPECT_FALSE(result.solid);
    EXPECT_NE(english(result.refusal).find(r.reason), std::string::npos) << english(result.refusal);
  }
}

// Values beyond what a printable pulley can be: refused before any mesh, each with its kind and
// the largest value this pulley takes.
TEST(Solid, Limits) {
  using Kind = PlanResult::Kind;
  struct Beyond {
    const char* profile;
    int teeth;
    PulleyOptions options;
    Kind kind;
    const char* words;
  };
  const auto with = [](auto change) {
    PulleyOptions o;
    change(o);
    return o;
  };
  const Beyond cases[] = {
      {"T5", 20, with([](auto& o) { o.tolerance = 5; }), Kind::beyond_limit,
       "a tolerance of 5 mm is outside 0.001 to 1 mm"},
      {"T5", 20, with([](auto& o) { o.tolerance = 0; }), Kind::beyond_limit, "give 0.001 to 1 mm"},
      {"T5", 20, with([](auto& o) { o.fit = 1e300; }), Kind::beyond_limit,
       "give a fit from -0.79 mm to 1.19 mm"},
      {"T5", 20, with([](auto& o) { o.fit = std::numeric_limits<double>::quiet_NaN(); }),
       Kind::beyond_limit, "beyond the 2.4 mm"},
      {"T5", 20, with([](auto& o) {
         o.hub_size = Hub{14, 1e13};
       }),
       Kind::beyond_limit,
       "a hub 1e+13 mm long is beyond the 2000 mm a printable pulley may be high: give a hub up "
       "to 1977.85 mm long"},
      {"T5", 20, with([](auto& o) { o.belt_width = 1e17; }), Kind::beyond_limit,
       "give a belt up to 1977.85 mm wide"},
      {"T5", 20, with([](auto& o) { o.bore = 1e300; }), Kind::beyond_limit,
       "give a bore up to 27.53 mm"},
      {"T5", 20, with([](auto& o) {
         o.flanges = 0;
         o.hub_size = Hub{1e12, 10};
       }),
       Kind::beyond_limit, "give a hub up to 39.49 mm across"},
      {"T5", 10000, {}, Kind::too_large, "15919.49 mm across"},
      {"T20", 2147483647, {}, Kind::too_large, "give at most 312 teeth"},
      {"T5", 20, with([](auto& o) {
         o.hub_size = Hub{14, 1990};
       }),
       Kind::too_large, "2012.15 mm high"},
  };
  for (const Beyond& c : cases) {
    SCOPED_TRACE(c.words);
    const PlanResult plan =
        printed_pulley_plan(*find_profile(c.profile), c.teeth, std::to_string(c.teeth), c.options);
    ASSERT_FALSE(plan.plan);
    EXPECT_EQ(plan.kind, c.kind);
    EXPECT_NE(english(plan.refusal).find(c.words), std::string::npos) << english(plan.refusal);
  }
}

// build_solid holds any plan to the limits, whoever made it: no mesh beyond them is built.
TEST(Solid, PlanBeyondTheLimitsIsNotBuilt) {
  const PlanResult made = printed_pulley_plan(*find_profile("T5"), 20, "20", {});
  ASSERT_TRUE(made.plan);
  const auto refused = [&](auto change, const char* words) {
    SolidPlan plan = *made.plan;
    change(plan);
    const SolidResult result = build_solid(plan);
    EXPECT_FALSE(result.solid) << words;
    EXPECT_NE(english(result.refusal).find(words), std::string::npos) << english(result.refusal);
  };
  refused([](SolidPlan& p) { p.hub = Hub{14, 1e13}; }, "the hub is not a length");
  refused([](SolidPlan& p) { p.hub = Hub{14, 1990}; }, "more than the 2000 mm");
  refused([](SolidPlan& p) { p.face_width = std::numeric_limits<double>::infinity(); },
          "the face width is not a length");
  refused([](SolidPlan& p) { p.tolerance = 1e-300; }, "the tolerance is outside 0.001 to 1 mm");
  refused([](SolidPlan& p) { p.fit = std::numeric_limits<double>::quiet_NaN(); }, "the fit");
}

Mesh one_triangle(double far) {
  Mesh mesh;
  mesh.add(mesh.add({0, 0, 0}), mesh.add({far, 0, 0}), mesh.add({0, 1, 0}));
  return mesh;
}

// The writers refuse a coordinate out of range and append nothing; within it, a 3MF coordinate
// is exact to its step of 1e-6 mm.
TEST(Solid, WritersHoldCoordinatesToTheLimits) {
  for (const double far : {1e13, -1e300, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(), largest_solid + 1e-6}) {
    SCOPED_TRACE(far);
    std::string out = "kept";
    EXPECT_FALSE(write_stl(one_triangle(far), "far", out));
    EXPECT_FALSE(write_3mf_model(one_triangle(far), "far", out));
    EXPECT_FALSE(write_3mf(one_triangle(far), "far", out));
    EXPECT_EQ(out, "kept");
  }
  for (const auto& [x, text] :
       {std::pair{-largest_solid, "\"-2000\""}, std::pair{1999.9999994, "\"1999.999999\""},
        std::pair{-0.0000004, "\"0\""}, std::pair{-12.5, "\"-12.5\""}}) {
    std::string model;
    ASSERT_TRUE(write_3mf_model(one_triangle(x), "near", model));
    EXPECT_NE(model.find(std::string("x=") + text), std::string::npos) << model;
    std::string stl;
    EXPECT_TRUE(write_stl(one_triangle(x), "near", stl));
  }
}

// Remedies are printed to two places, rounded the way that keeps them accepted.
TEST(Solid, MessageNumbers) {
  EXPECT_EQ(mm_up(4.017766952966369), "4.02 mm");
  EXPECT_EQ(mm_down(1977.8500000000001), "1977.85 mm");
  EXPECT_EQ(mm_down(7.3699999999999997), "7.37 mm");
  EXPECT_EQ(mm_down(7.3699), "7.36 mm");
  EXPECT_EQ(mm_up(2.5100001), "2.52 mm");
  EXPECT_EQ(places_below(1.2), 1.19);
  EXPECT_EQ(places_above(-0.8), -0.79);
  EXPECT_EQ(mm_text(2000), "2000 mm");
}

}  // namespace
}  // namespace tandrel::solid
