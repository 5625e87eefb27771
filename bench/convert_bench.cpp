// The numeric text conversions side by side with the standard library's, on the same inputs.
// Each conversion of ours runs after its references and shows its time relative to them as a
// counter ("x_from_chars" = our ns per call / their ns per call); a summary follows the report.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "calc/convert.h"

namespace {

// Texts as the window holds them: results of earlier steps, typed counts, a long paste.
const std::vector<std::string> kTexts = {
    "31.831", "127.324",     "-3.5e2",  "20",
    "0.6",    "3.141592654", "159.155", "1.2345678901234567890123",
};

// The same texts typed in full-width forms, which take the folding path.
std::vector<std::string> full_width(const std::vector<std::string>& texts) {
  std::vector<std::string> wide;
  for (const auto& text : texts) {
    std::string w;
    for (const char c : text) {
      w.push_back('\xA3');
      w.push_back(static_cast<char>(c + 0x80));
    }
    wide.push_back(w);
  }
  return wide;
}
const std::vector<std::string> kFullWidthTexts = full_width(kTexts);

const std::vector<double> kReals = {
    31.831, 127.324, -350.0, 0.15, 1.0 / 3, 6.02, 1e13, 9.5367431640625e-07, 1.7976931348623157e308,
};

// ns per call of each benchmark's last run, by name.
std::map<std::string, double>& timings() {
  static std::map<std::string, double> t;
  return t;
}

// CPU time of this thread in ns: other work on a shared machine does not count.
double thread_ns() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// Runs body over all inputs for every iteration and records the ns per call.
template <typename Inputs, typename Body>
void measure(benchmark::State& state, const char* name, const Inputs& inputs, Body body) {
  const double start = thread_ns();
  for (auto _ : state) {
    for (const auto& input : inputs) body(input);
  }
  const double spent = thread_ns() - start;
  const double calls = static_cast<double>(state.iterations()) * static_cast<double>(inputs.size());
  timings()[name] = spent / calls;
  state.SetItemsProcessed(static_cast<std::int64_t>(calls));
}

void ratio(benchmark::State& state, const char* ours, const char* reference, const char* counter) {
  const auto& t = timings();
  if (t.count(ours) && t.count(reference)) state.counters[counter] = t.at(ours) / t.at(reference);
}

void BM_strtod(benchmark::State& state) {
  measure(state, "strtod", kTexts,
          [](const std::string& s) { benchmark::DoNotOptimize(std::strtod(s.c_str(), nullptr)); });
}

void BM_from_chars(benchmark::State& state) {
  measure(state, "from_chars", kTexts, [](const std::string& s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    benchmark::DoNotOptimize(v);
  });
}

void BM_text_to_real(benchmark::State& state) {
  measure(state, "text_to_real", kTexts,
          [](const std::string& s) { benchmark::DoNotOptimize(tandrel::text_to_real(s)); });
  ratio(state, "text_to_real", "from_chars", "x_from_chars");
  ratio(state, "text_to_real", "strtod", "x_strtod");
}

void BM_text_to_real_full_width(benchmark::State& state) {
  measure(state, "text_to_real_full_width", kFullWidthTexts,
          [](const std::string& s) { benchmark::DoNotOptimize(tandrel::text_to_real(s)); });
  ratio(state, "text_to_real_full_width", "from_chars", "x_from_chars");
}

void BM_snprintf_13g(benchmark::State& state) {
  measure(state, "snprintf", kReals, [](double x) {
    char text[32];
    benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.13g", x));
    benchmark::DoNotOptimize(text);
  });
}

void BM_to_chars_sci12(benchmark::State& state) {
  measure(state, "to_chars", kReals, [](double x) {
    char text[32];
    benchmark::DoNotOptimize(
        std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, 12).ptr);
    benchmark::DoNotOptimize(text);
  });
}

void BM_write_real(benchmark::State& state) {
  measure(state, "write_real", kReals, [](double x) {
    char text[tandrel::max_real_text];
    benchmark::DoNotOptimize(tandrel::write_real(x, text));
    benchmark::DoNotOptimize(text);
  });
  ratio(state, "write_real", "to_chars", "x_to_chars");
  ratio(state, "write_real", "snprintf", "x_snprintf");
}

void BM_real_to_text(benchmark::State& state) {
  measure(state, "real_to_text", kReals,
          [](double x) { benchmark::DoNotOptimize(tandrel::real_to_text(x)); });
  ratio(state, "real_to_text", "to_chars", "x_to_chars");
  ratio(state, "real_to_text", "snprintf", "x_snprintf");
}

BENCHMARK(BM_strtod);
BENCHMARK(BM_from_chars);
BENCHMARK(BM_text_to_real);
BENCHMARK(BM_text_to_real_full_width);
BENCHMARK(BM_snprintf_13g);
BENCHMARK(BM_to_chars_sci12);
BENCHMARK(BM_write_real);
BENCHMARK(BM_real_to_text);

// Prints the ratios once the report is out.
struct Summary {
  // Building the table first keeps it alive until this destructor has run.
  Summary() { timings(); }
  ~Summary() {
    const auto& t = timings();
    const auto line = [&](const char* ours, const char* reference, const char* aim) {
      if (!t.count(ours) || !t.count(reference)) return;
      std::printf("%-23s %7.1f ns/call  vs %-10s %7.1f ns/call  ratio %5.2f  (aim %s)\n", ours,
                  t.at(ours), reference, t.at(reference), t.at(ours) / t.at(reference), aim);
    };
    if (t.empty()) return;
    std::printf("\nConversions, ours / reference:\n");
    line("text_to_real", "from_chars", "<= 2");
    line("text_to_real", "strtod", "-");
    line("text_to_real_full_width", "from_chars", "-");
    line("write_real", "to_chars", "<= 1.5");
    line("write_real", "snprintf", "<= 0.33");
    line("real_to_text", "to_chars", "<= 1.5");
    line("real_to_text", "snprintf", "<= 0.33");
  }
} summary;

}  // namespace
