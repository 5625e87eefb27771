// The whole drive search of `tandrel-calc design`: every profile with a tooth-force table, the
// driving pulley up to 150 teeth, the README's request (0.75 kW at 1400 rpm, ratio 2.5 within
// 2 %, centre 300 to 400 mm), ten drives (aim: under 20 ms); by the method alone and by the
// makers' rules (a welded endless belt and a peak torque), asked of the domain as the
// companion asks it.
#include <benchmark/benchmark.h>

#include <vector>

#include "calc/profiles.h"
#include "domain/load_answers.h"
#include "load/search.h"
#include "load/tables.h"

namespace {

// By the method alone, as load/ searches; the README's request with every profile's table.
void BM_design_search(benchmark::State& state) {
  using namespace tandrel;
  std::vector<load::ProfileBelt> profiles;
  for (const Profile& profile : profile_table) {
    const load::LoadTable& table = *load::default_table(profile);
    if (!table.tooth_force.empty()) {
      profiles.push_back({&profile, {table.name, table.tooth_force, table.widths}});
    }
  }
  load::DesignRequest request;
  request.load = {load::torque_from_power(0.75, 1400), 1400, 1.4};
  request.ratio = 2.5;
  request.centre_min = 300;
  request.centre_max = 400;
  request.profiles = profiles;
  for (auto _ : state) {
    benchmark::DoNotOptimize(load::design(request));
  }
  state.counters["per_run"] =
      benchmark::Counter(static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// By the makers' rules, asked of the domain as the companion asks it.
void BM_design_search_rules(benchmark::State& state) {
  using namespace tandrel;
  DesignQuery query;
  query.load.power = 0.75;
  query.load.rpm = 1400;
  query.load.rules = {load::BeltType::endless, false, 10};
  query.ratio = 2.5;
  query.centre_min = 300;
  query.centre_max = 400;
  for (auto _ : state) {
    benchmark::DoNotOptimize(design_drives(query));
  }
  state.counters["per_run"] =
      benchmark::Counter(static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_design_search)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_design_search_rules)->Unit(benchmark::kMillisecond);

}  // namespace
