// The STEP files tandrel-calc solid writes, read back by OpenCASCADE: one valid closed solid,
// read without a fail, its volume that of the exact part, its faces on the true surfaces, its
// box the pulley's. A second read with shape healing switched off shows the file's own loops
// and orientations, which the ordinary reader would otherwise turn right silently.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Interface_CheckIterator.hxx>
#include <Interface_Static.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gp_Cylinder.hxx>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "calc/profiles.h"
#include "domain/solid_answers.h"
#include "solid/printed_pulley.h"
#include "solid/solid_plan.h"
#include "tests/support/english.h"

// OpenCASCADE keeps some allocations of its own to the end of the process; under the
// sanitizers they are its, not the file's, and not reported.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libTKernel.so\nleak:libTKXSBase.so\nleak:libTKSTEP\n";
}

namespace {

namespace fs = std::filesystem;
using namespace tandrel;

struct Case {
  const char* name;
  const char* profile;
  int teeth;
  std::vector<std::string> options;
  solid::PulleyOptions plan_options;  // the same options, for the plan the test lays out
};

void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}

std::vector<Case> cases() {
  solid::PulleyOptions plain;
  plain.flanges = 0;
  plain.hub = false;
  solid::PulleyOptions plain_fit = plain;
  plain_fit.fit = 0.2;
  plain_fit.bore = 6;
  solid::PulleyOptions fit;
  fit.fit = 0.3;
  solid::PulleyOptions one_flange;
  one_flange.flanges = 1;
  solid::PulleyOptions flared;
  flared.flanges = 1;
  flared.hub_size = solid::Hub{20, 12};
  solid::PulleyOptions hub_on_body;
  hub_on_body.flanges = 0;
  solid::PulleyOptions no_screw;
  no_screw.set_screw = 0;
  // How the hub holds the shaft: a keyway with two screws at 90 degrees and their nuts, a
  // D-flat with one, three round a round bore; and a hub as wide as the second flange, on its
  // foot.
  solid::PulleyOptions keyed;
  keyed.bore = 10;
  keyed.key = true;
  keyed.set_screws = 2;
  keyed.nuts = true;
  keyed.hub_size = solid::Hub{24, 14};
  solid::PulleyOptions flat;
  flat.bore = 5;
  flat.flat = 4.5;
  flat.nuts = true;
  flat.hub_size = solid::Hub{16, 12};
  solid::PulleyOptions three;
  three.bore = 8;
  three.set_screws = 3;
  three.nuts = true;
  three.hub_size = solid::Hub{30, 14};
  solid::PulleyOptions wide_hub;
  wide_hub.bore = 5;
  return {
      {"t5_30_keyed_nuts",
       "T5",
       30,
       {"--bore", "10", "--key", "--set-screws", "2", "--nut", "--hub", "24:14"},
       keyed},
      {"t5_20_flat_nut",
       "T5",
       20,
       {"--bore", "5", "--flat", "4.5", "--nut", "--hub", "16:12"},
       flat},
      {"t5_30_three_nuts",
       "T5",
       30,
       {"--bore", "8", "--set-screws", "3", "--nut", "--hub", "30:14"},
       three},
      {"t2_5_10_hub_on_foot", "T2.5", 10, {"--bore", "5"}, wide_hub},
      {"t2_5_10", "T2.5", 10, {}, {}},
      {"t5_20", "T5", 20, {}, {}},
      {"t10_40_plain", "T10", 40, {"--flanges", "0", "--no-hub"}, plain},
      {"t20_150", "T20", 150, {}, {}},
      {"t5_24_plain_fit",
       "T5",
       24,
       {"--flanges", "0", "--no-hub", "--fit", "0.2", "--bore", "6"},
       plain_fit},
      {"t10_30_fit", "T10", 30, {"--fit", "0.3"}, fit},
      {"t5_30_one_flange", "T5", 30, {"--flanges", "1"}, one_flange},
      {"t5_12_flared_hub", "T5", 12, {"--flanges", "1", "--hub", "20:12"}, flared},
      {"t10_18_hub_on_body", "T10", 18, {"--flanges", "0"}, hub_on_body},
      {"t5_20_no_set_screw", "T5", 20, {"--set-screw", "none"}, no_screw},
  };
}

fs::path work_folder() {
  const fs::path folder = fs::temp_directory_path() / "tandrel_step_reader";
  fs::create_directories(folder);
  return folder;
}

// Runs the companion; true when it wrote the file.
bool write_solid(const Case& c, const fs::path& out, const std::vector<std::string>& more = {}) {
  std::string command = TANDREL_CALC;
  command.append(" solid -o '").append(out.string()).append("'");
  for (const std::string& option : c.options) command.append(" ").append(option);
  for (const std::string& option : more) command.append(" ").append(option);
  command.append(" ").append(c.profile).append(" ").append(std::to_string(c.teeth));
  command.append(" > /dev/null");
  fs::remove(out);
  return std::system(command.c_str()) == 0 && fs::exists(out);
}

struct Read {
  TopoDS_Shape shape;
  int fails = 0;
  bool done = false;
};

int count_fails(const Interface_CheckIterator& checks) {
  int fails = 0;
  for (Interface_CheckIterator it = checks; it.More(); it.Next()) {
    if (it.Value()->HasFailed()) fails += it.Value()->NbFails();
  }
  return fails;
}

// The reader's fixing runs the operators its resource file lists for the sequence it is given;
// a sequence the file does not name gets the default fixing. To read a file as it is, the
// reader is given a resource file of its own whose sequence names no operator.
void switch_healing(bool on) {
  if (!on) {
    const fs::path folder = work_folder() / "resource";
    fs::create_directories(folder);
    std::ofstream(folder / "TandrelRead") << "AsWritten.exec.op : None\n";
    setenv("CSF_TandrelReadDefaults", folder.string().c_str(), 1);
  }
  Interface_Static::SetCVal("read.step.resource.name", on ? "STEP" : "TandrelRead");
  Interface_Static::SetCVal("read.step.sequence", on ? "FromSTEP" : "AsWritten");
}

Read read_step(const fs::path& path, bool healing) {
  STEPControl_Reader reader;
  switch_healing(healing);
  Read read;
  read.done = reader.ReadFile(path.string().c_str()) == IFSelect_RetDone;
  if (read.done) {
    read.fails = count_fails(reader.WS()->ModelCheckList());
    reader.TransferRoots();
    read.fails += count_fails(reader.WS()->TransferReader()->LastCheckList());
    read.shape = reader.OneShape();
  }
  switch_healing(true);
  return read;
}

// Which way a face looks and which way its loops run, from the 3D geometry alone (a shape
// read without fixing has no curves in its faces' parameters): the outward normal where its
// lowest edge (by its middle's x, then y, then z) is halfway, the same point whatever order the
// fixing puts the loops and edges in (a face may span more than half a turn, so the normal
// differs from point to point), and each edge's middle with the direction the face's loop runs
// there.
struct Sides {
  gp_Vec normal;
  std::vector<std::pair<gp_Pnt, gp_Vec>> edges;
};

std::vector<Sides> sides_of(const TopoDS_Shape& shape) {
  std::vector<Sides> all;
  for (TopExp_Explorer face(shape, TopAbs_FACE); face.More(); face.Next()) {
    Sides sides;
    for (TopExp_Explorer edge(face.Current(), TopAbs_EDGE); edge.More(); edge.Next()) {
      const BRepAdaptor_Curve curve(TopoDS::Edge(edge.Current()));
      gp_Pnt at;
      gp_Vec along;
      curve.D1((curve.FirstParameter() + curve.LastParameter()) / 2, at, along);
      if (edge.Current().Orientation() == TopAbs_REVERSED) along.Reverse();
      sides.edges.emplace_back(at, along);
    }
    const Handle(Geom_Surface) surface = BRep_Tool::Surface(TopoDS::Face(face.Current()));
    const auto lowest =
        std::min_element(sides.edges.begin(), sides.edges.end(), [](const auto& a, const auto& b) {
          const gp_Pnt &p = a.first, &q = b.first;
          return p.X() != q.X() ? p.X() < q.X() : p.Y() != q.Y() ? p.Y() < q.Y() : p.Z() < q.Z();
        });
    GeomAPI_ProjectPointOnSurf onto(lowest->first, surface);
    double u = 0, v = 0;
    onto.LowerDistanceParameters(u, v);
    GeomLProp_SLProps props(surface, u, v, 1, 1e-9);
    sides.normal = props.Normal();
    if (face.Current().Orientation() == TopAbs_REVERSED) sides.normal.Reverse();
    all.push_back(std::move(sides));
  }
  return all;
}

// The faces and edges of `read` that look or run another way than in `fixed`.
int turned(const std::vector<Sides>& read, const std::vector<Sides>& fixed) {
  if (read.size() != fixed.size()) return -1;
  int count = 0;
  for (size_t i = 0; i < read.size(); ++i) {
    count += read[i].normal.Dot(fixed[i].normal) <= 0;
    for (const auto& [at, along] : read[i].edges) {
      bool same = false;
      for (const auto& [fixed_at, fixed_along] : fixed[i].edges) {
        same = same || (at.Distance(fixed_at) < 1e-7 && along.Dot(fixed_along) > 0);
      }
      count += !same;
    }
  }
  return count;
}

double volume_of(const TopoDS_Shape& shape) {
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props, 1e-10);
  return props.Mass();
}

// The signed volume of a binary STL's triangles.
double stl_volume(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> data{std::istreambuf_iterator<char>(in), {}};
  std::uint32_t count = 0;
  std::memcpy(&count, data.data() + 80, 4);
  double volume = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    float v[12];
    std::memcpy(v, data.data() + 84 + 50 * static_cast<size_t>(i), sizeof v);
    const double ax = v[3], ay = v[4], az = v[5], bx = v[6], by = v[7], bz = v[8], cx = v[9],
                 cy = v[10], cz = v[11];
    volume += (ax * (by * cz - bz * cy) - ay * (bx * cz - bz * cx) + az * (bx * cy - by * cx)) / 6;
  }
  return volume;
}

// The area inside a closed contour: the polygon of its ends (shoelace) and, for each arc, the
// circular segment between its chord and the arc, added for a counterclockwise arc and taken
// away for a clockwise one.
double contour_area(const drawing::Contour& contour) {
  double area = 0;
  for (const drawing::Element& element : contour) {
    const drawing::Point p = drawing::start_of(element), q = drawing::end_of(element);
    area += (p.x * q.y - q.x * p.y) / 2;
    if (const auto* arc = std::get_if<drawing::Arc>(&element)) {
      const double sweep = std::fabs(arc->sweep);
      const double segment = arc->radius * arc->radius / 2 * (sweep - std::sin(sweep));
      area += arc->counterclockwise() ? segment : -segment;
    }
  }
  return area;
}

// The extent of a contour along +X, -X, +Y, -Y: its ends, and an arc's point in each of those
// directions that the arc passes.
std::array<double, 4> contour_extent(const drawing::Contour& contour) {
  std::array<double, 4> extent{};
  const auto add = [&](drawing::Point p) {
    extent = {std::max(extent[0], p.x), std::max(extent[1], -p.x), std::max(extent[2], p.y),
              std::max(extent[3], -p.y)};
  };
  for (const drawing::Element& element : contour) {
    add(drawing::start_of(element));
    const auto* arc = std::get_if<drawing::Arc>(&element);
    if (!arc) continue;
    const double directions[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : directions) {
      const double angle = std::atan2(d[1], d[0]);
      double turn = std::remainder(angle - arc->start_angle, 2 * std::numbers::pi);
      if (arc->sweep > 0 && turn < 0) turn += 2 * std::numbers::pi;
      if (arc->sweep < 0 && turn > 0) turn -= 2 * std::numbers::pi;
      if (std::fabs(turn) < std::fabs(arc->sweep)) {
        add({arc->center.x + arc->radius * d[0], arc->center.y + arc->radius * d[1]});
      }
    }
  }
  return extent;
}

struct Expected {
  solid::SolidPlan plan;
  solid::LaidOut laid_out;
};

Expected expected_for(const Case& c) {
  Expected e;
  const Profile& profile = *find_profile(c.profile);
  // The domain's plan: the hub's keyway or flat are its.
  const Answer<SolidFile> file = printed_pulley(profile, c.teeth, c.plan_options, SolidFormat::stl);
  EXPECT_TRUE(file) << english(file.refusal());
  e.plan = file->plan;
  const auto refusal = solid::lay_out_solid(e.plan, e.laid_out);
  EXPECT_FALSE(refusal.has_value()) << english(*refusal);
  return e;
}

struct FaceCounts {
  int planes = 0, cylinders = 0, cones = 0, others = 0;
  int outline_cylinders = 0;  // on an arc of the outline: its centre and radius
  int across_cylinders = 0;   // with a horizontal axis: the set-screw hole
};

FaceCounts count_faces(const TopoDS_Shape& shape, const drawing::Contour& outline) {
  FaceCounts counts;
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next()) {
    const GeomAdaptor_Surface surface(BRep_Tool::Surface(TopoDS::Face(it.Current())));
    switch (surface.GetType()) {
      case GeomAbs_Plane:
        ++counts.planes;
        break;
      case GeomAbs_Cone:
        ++counts.cones;
        break;
      case GeomAbs_Cylinder: {
        ++counts.cylinders;
        const gp_Cylinder cylinder = surface.Cylinder();
        const gp_Ax1 axis = cylinder.Axis();
        if (std::fabs(axis.Direction().Z()) < 1e-12) ++counts.across_cylinders;
        for (const drawing::Element& element : outline) {
          const auto* arc = std::get_if<drawing::Arc>(&element);
          if (arc && std::fabs(axis.Direction().Z()) > 1 - 1e-12 &&
              std::fabs(cylinder.Radius() - arc->radius) < 1e-9 &&
              std::fabs(axis.Location().X() - arc->center.x) < 1e-9 &&
              std::fabs(axis.Location().Y() - arc->center.y) < 1e-9) {
            ++counts.outline_cylinders;
            break;
          }
        }
        break;
      }
      default:
        ++counts.others;
    }
  }
  return counts;
}

class StepReader : public testing::TestWithParam<Case> {};

TEST_P(StepReader, OneValidClosedSolidOfTheExactPart) {
  const Case& c = GetParam();
  const fs::path path = work_folder() / c.name += ".step";
  ASSERT_TRUE(write_solid(c, path));
  const Expected e = expected_for(c);
  const solid::Layout& at = e.laid_out.at;

  const Read read = read_step(path, true);
  ASSERT_TRUE(read.done);
  EXPECT_EQ(read.fails, 0);
  int solids = 0, shells = 0;
  for (TopExp_Explorer it(read.shape, TopAbs_SOLID); it.More(); it.Next()) ++solids;
  for (TopExp_Explorer it(read.shape, TopAbs_SHELL); it.More(); it.Next()) {
    ++shells;
    EXPECT_TRUE(BRep_Tool::IsClosed(it.Current()));
  }
  EXPECT_EQ(solids, 1);
  EXPECT_EQ(shells, 1);
  EXPECT_TRUE(BRepCheck_Analyzer(read.shape).IsValid());
  // No free edge, and none shared by more than two faces.
  TopTools_IndexedDataMapOfShapeListOfShape faces_of;
  TopExp::MapShapesAndUniqueAncestors(read.shape, TopAbs_EDGE, TopAbs_FACE, faces_of);
  int not_two = 0;
  for (int i = 1; i <= faces_of.Extent(); ++i) not_two += faces_of(i).Extent() != 2;
  EXPECT_EQ(not_two, 0) << "of " << faces_of.Extent() << " edges";
  // Every edge lies on its faces as written: the reader needed no wider tolerance.
  double widest = 0;
  for (TopExp_Explorer it(read.shape, TopAbs_EDGE); it.More(); it.Next()) {
    widest = std::max(widest, BRep_Tool::Tolerance(TopoDS::Edge(it.Current())));
  }
  EXPECT_LE(widest, 1e-6);

  const double volume = volume_of(read.shape);
  const bool plain = e.plan.flanges.count == 0 && !e.plan.hub;
  if (plain) {
    const double exact = (contour_area(e.laid_out.outline) - std::numbers::pi * at.bore * at.bore) *
                         e.plan.face_width;
    EXPECT_NEAR(volume / exact, 1, 1e-6) << volume << " against " << exact;
  } else {
    const fs::path stl = work_folder() / c.name += ".stl";
    ASSERT_TRUE(write_solid(c, stl, {"--tolerance", "0.001"}));
    const double meshed = stl_volume(stl);
    EXPECT_NEAR(volume / meshed, 1, 0.002) << volume << " against the STL's " << meshed;
  }

  const FaceCounts counts = count_faces(read.shape, e.laid_out.outline);
  const int teeth = c.teeth;
  EXPECT_EQ(counts.outline_cylinders, 6 * teeth);
  EXPECT_EQ(counts.others, 0);
  const bool flared = e.plan.hub && at.hub_cylinder > at.hub_bottom;
  EXPECT_EQ(counts.cones, (at.second_flange ? 2 : 0) + (flared ? 2 : 0));
  // Each hole in two halves, split by its nut's pocket into two lengths.
  int hole_halves = 0;
  for (const solid::ScrewPlace& screw : at.screws) hole_halves += screw.nut ? 4 : 2;
  EXPECT_EQ(counts.across_cylinders, hole_halves);
  // The bore's (two halves when round, one arc beside a keyway or flat), the flange rims', the
  // hub's and the holes' halves beside the outline's.
  const int rims = e.plan.flanges.count - (e.plan.flanges.count == 2 && !at.second_flange);
  const int bore = at.cut.kind == solid::BoreCut::Kind::round ? 2 : 1;
  EXPECT_EQ(counts.cylinders - counts.outline_cylinders,
            bore + 2 * rims + (e.plan.hub ? 2 : 0) + counts.across_cylinders);
  EXPECT_GE(counts.planes, 2 * teeth + 2);

  Bnd_Box box;
  BRepBndLib::AddOptimal(read.shape, box, false, false);
  double x0, y0, z0, x1, y1, z1;
  box.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(z0, 0, 1e-6);
  EXPECT_NEAR(z1, at.z.top, 1e-6);
  std::array<double, 4> extent = contour_extent(e.laid_out.outline);
  double round = e.plan.flanges.count > 0 ? at.flange : 0;
  if (e.plan.hub) round = std::max(round, at.hub);
  for (double& x : extent) x = std::max(x, round);
  EXPECT_NEAR(x1, extent[0], 1e-6);
  EXPECT_NEAR(-x0, extent[1], 1e-6);
  EXPECT_NEAR(y1, extent[2], 1e-6);
  EXPECT_NEAR(-y0, extent[3], 1e-6);
  if (e.plan.flanges.count > 0) {
    EXPECT_NEAR(x1, std::max(e.plan.flanges.diameter / 2, at.hub), 1e-6);
  }

  // The file as written: the reader's fixing would have turned a face, loop or edge the wrong
  // way round back without a word. (The file carries no curves in the faces' parameters, which
  // only the fixing adds, so the unfixed shape is compared, not checked.)
  const Read raw = read_step(path, false);
  ASSERT_TRUE(raw.done);
  EXPECT_EQ(raw.fails, 0);
  EXPECT_EQ(turned(sides_of(raw.shape), sides_of(read.shape)), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StepReader, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
