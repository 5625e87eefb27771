// A whole calculate_pulley on the in-memory window (aim: under 2 µs per run), beside the same
// conversions called directly, which shows what the window's text table adds.
#include <benchmark/benchmark.h>

#include <string>

#include "calc/control_texts.h"
#include "calc/convert.h"
#include "calc/pulley.h"

namespace {

struct Input {
  const char* teeth;
  const char* profile;
};

// Both tooth ranges, an integer depth, the last of the four profiles.
constexpr Input inputs[] = {{"21", "T5"}, {"10", "T2.5"}, {"25", "T20"}, {"40", "T10"}};

void BM_calculate_pulley(benchmark::State& state) {
  tandrel::ControlTexts windows[std::size(inputs)];
  for (size_t i = 0; i < std::size(inputs); ++i) {
    windows[i].write_text(tandrel::control::tooth_count, inputs[i].teeth);
    windows[i].write_text(tandrel::control::profile, inputs[i].profile);
  }
  for (auto _ : state) {
    for (tandrel::ControlTexts& window : windows) tandrel::calculate_pulley(window);
    benchmark::ClobberMemory();
  }
  const auto runs = static_cast<double>(state.iterations() * std::size(inputs));
  state.counters["per_run"] =
      benchmark::Counter(runs, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The reads and writes of one run (four readings, a rounding, five writings) on plain strings.
void BM_conversions_alone(benchmark::State& state) {
  std::string teeth = "21", dj, da, df, br, hg;
  for (auto _ : state) {
    for (size_t i = 0; i < std::size(inputs); ++i) {
      const double z = tandrel::text_to_real(teeth);
      dj = tandrel::real_to_text(tandrel::round_to_places(z * 5 / 3.141592654, 3));
      da = tandrel::real_to_text(tandrel::text_to_real(dj) - 1);
      benchmark::DoNotOptimize(tandrel::text_to_real(teeth));
      df = tandrel::real_to_text(tandrel::text_to_real(da) - 3.9);
      br = tandrel::real_to_text(3.32);
      hg = tandrel::real_to_text(1.95);
      benchmark::DoNotOptimize(hg.data());
    }
  }
  const auto runs = static_cast<double>(state.iterations() * std::size(inputs));
  state.counters["per_run"] =
      benchmark::Counter(runs, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_conversions_alone);
BENCHMARK(BM_calculate_pulley);

}  // namespace
