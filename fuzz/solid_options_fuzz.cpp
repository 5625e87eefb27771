// Fuzzes the printable pulley on the values a user gives, as the companion's solid command hands
// them over (read by text_to_real). The first byte picks the profile (bits 0-1), the flanges
// (bits 2-3; 3 is refused), the hub (bit 4) and the set screw (bits 5-7: none, M3, M4, M5 or a
// size there is not); the rest is ';'-separated texts: teeth, belt width, bore, hub diameter, hub
// length, fit, tolerance, an empty or missing one the default. Every request ends in bounded
// time and memory, as a refusal that prints no number out of range, or as a mesh within the
// largest solid that both writers write.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/convert.h"
#include "calc/profiles.h"
#include "domain/messages.h"
#include "fuzz/fuzz_check.h"
#include "solid/limits.h"
#include "solid/printed_pulley.h"
#include "solid/stl_writer.h"
#include "solid/threemf_writer.h"

namespace {

using tandrel::fuzz::quoted;
namespace solid = tandrel::solid;

// A mesh this large would take more than a few seconds to write: no request may give one.
constexpr std::size_t most_triangles = 4'000'000;

std::vector<std::string_view> fields(std::string_view text) {
  std::vector<std::string_view> parts;
  while (parts.size() < 7) {
    const std::size_t end = text.find(';');
    parts.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  parts.resize(7);
  return parts;
}

std::optional<double> value(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return tandrel::text_to_real(text);
}

// A message prints numbers as results are: no infinity, no NaN, no run of digits that only a
// number far beyond every limit has.
void check_message(const std::string& message, std::string_view input) {
  FUZZ_CHECK(!message.empty(), "%s: refused without a reason", quoted(input).c_str());
  std::size_t run = 0;
  for (const char c : message) {
    run = c >= '0' && c <= '9' ? run + 1 : 0;
    FUZZ_CHECK(run <= 20, "%s: a number of %zu digits in %s", quoted(input).c_str(), run,
               quoted(message).c_str());
  }
  for (const char* word : {"inf", "nan", "INF", "NAN", "#"}) {
    FUZZ_CHECK(message.find(word) == std::string::npos, "%s: %s in %s", quoted(input).c_str(), word,
               quoted(message).c_str());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const unsigned choice = data[0];
  const tandrel::Profile& profile = tandrel::profile_table[choice & 3];
  const std::vector<std::string_view> texts = fields(input.substr(1));

  solid::PulleyOptions options;
  options.flanges = static_cast<int>((choice >> 2) & 3);
  options.hub = (choice & 16) == 0;
  const int screws[] = {0, 3, 4, 5, 6, 3, 4, 5};
  options.set_screw = screws[choice >> 5];
  // The companion takes whole tooth counts of 1 and more, lengths of 0 and more.
  const double teeth = value(texts[0]).value_or(20);
  if (!(teeth >= 1 && teeth <= 2147483647)) return 0;
  const int count = static_cast<int>(teeth);
  options.belt_width = value(texts[1]);
  options.bore = value(texts[2]);
  const auto hub_diameter = value(texts[3]), hub_length = value(texts[4]);
  if (hub_diameter || hub_length) {
    options.hub_size = solid::Hub{hub_diameter.value_or(13), hub_length.value_or(10)};
  }
  options.fit = value(texts[5]).value_or(0);
  options.tolerance = value(texts[6]).value_or(options.tolerance);

  const solid::PlanResult plan =
      solid::printed_pulley_plan(profile, count, std::to_string(count), options);
  if (!plan.plan) {
    if (plan.kind != solid::PlanResult::Kind::no_pulley)
      check_message(render(plan.refusal, tandrel::Language::english), input);
    return 0;
  }
  const solid::SolidResult result = solid::build_solid(*plan.plan);
  if (!result.solid) {
    check_message(render(result.refusal, tandrel::Language::english), input);
    return 0;
  }
  const solid::Mesh& mesh = result.solid->mesh;
  FUZZ_CHECK(mesh.triangles.size() <= most_triangles, "%s: %zu triangles", quoted(input).c_str(),
             mesh.triangles.size());
  FUZZ_CHECK(solid::within_limits(mesh) && solid::within_largest(result.solid->heights.top),
             "%s: a solid beyond the limits, %g high", quoted(input).c_str(),
             result.solid->heights.top);
  std::string file;
  FUZZ_CHECK(solid::write_stl(mesh, "fuzz", file), "%s: the STL refused", quoted(input).c_str());
  file.clear();
  FUZZ_CHECK(solid::write_3mf_model(mesh, "fuzz", file), "%s: the 3MF refused",
             quoted(input).c_str());
  return 0;
}
