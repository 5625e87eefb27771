// One row of a belt drive: the exact centre distance for a whole belt, then its wrap angle and
// teeth in mesh (aim: under 5 µs per row).
#include <benchmark/benchmark.h>

#include <iterator>

#include "calc/profiles.h"
#include "drive/drive.h"

namespace {

struct Input {
  const char* profile;
  std::int32_t z1, z2, belt_teeth;
};

// A usual drive, a wide ratio on a short belt (large span angle), equal pulleys, a long belt.
constexpr Input inputs[] = {
    {"T5", 20, 40, 90}, {"T5", 12, 72, 80}, {"T10", 18, 18, 120}, {"T20", 15, 100, 5000}};

void BM_drive_row(benchmark::State& state) {
  tandrel::drive::Drive drives[std::size(inputs)];
  for (size_t i = 0; i < std::size(inputs); ++i) {
    drives[i] = tandrel::drive::make_drive(*tandrel::find_profile(inputs[i].profile), inputs[i].z1,
                                           inputs[i].z2);
  }
  for (auto _ : state) {
    for (size_t i = 0; i < std::size(inputs); ++i) {
      benchmark::DoNotOptimize(tandrel::drive::row_for_belt(drives[i], inputs[i].belt_teeth));
    }
  }
  const auto rows = static_cast<double>(state.iterations() * std::size(inputs));
  state.counters["per_run"] =
      benchmark::Counter(rows, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_drive_row);

}  // namespace
