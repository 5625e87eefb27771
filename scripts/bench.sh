#!/usr/bin/env bash
# Runs every benchmark and writes the report: docs/benchmarks.md and its chart docs/benchmarks.png.
# The core's benchmarks run natively; the window program's start-up, click, size and memory are
# measured under Wine on a virtual display; the page's opening, keystroke, 3D view and size in Chromium. Set TANDREL_BENCH_NOTE to add a line to the report.
# TANDREL_NATIVE_BUILD_DIR and TANDREL_WINDOWS_BUILD_DIR choose the build folders
# (default build/native and build/windows).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
native=${TANDREL_NATIVE_BUILD_DIR:-build/native}
windows=${TANDREL_WINDOWS_BUILD_DIR:-build/windows}

cmake --preset native -B "$native" >/dev/null
cmake --build "$native" -j2 --target tandrel_bench tandrel-calc
cmake --preset windows -B "$windows" >/dev/null
cmake --build "$windows" -j2 --target startup_bench tandrel-calc
cmake --preset web >/dev/null
cmake --build --preset web
tests/web/npm_ci.sh build/web/npm

results=$windows/bench-results
mkdir -p "$results" docs
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
# A raised priority (where allowed) keeps other work on the machine from landing in the figures.
boost=()
if nice -n -10 true 2>/dev/null; then boost=(nice -n -10); fi

echo "=== shipped executables ==="
{
  echo "tandrel_exe_bytes=$(stat -c %s "$windows/ui/tandrel.exe")"
  echo "tandrel_calc_exe_bytes=$(stat -c %s "$windows/cli/tandrel-calc.exe")"
} | tee "$results/release.txt"

echo "=== largest table: tandrel-calc against a mawk one-liner (native) ==="
"${boost[@]}" python3 bench/table_bench.py "$native/cli/tandrel-calc" \
  | tee -a "$results/release.txt"

echo "=== the page (Chromium) ==="
"${boost[@]}" env NODE_PATH=build/web/npm/node_modules node bench/web_bench.js \
  build/web/web/tandrel.html | tee -a "$results/release.txt"

echo "=== core (native) ==="
# Repetitions give medians that hold on a busy machine; the report reads the JSON file.
"${boost[@]}" "$native/bench/tandrel_bench" --benchmark_repetitions=5 --benchmark_min_time=0.5 \
  --benchmark_display_aggregates_only=true \
  --benchmark_out="$results/core.json" --benchmark_out_format=json

# The window program under Wine, twice. Many window operations are round trips to the
# Wine server or the X server, one process waking another; on a virtual machine that costs far
# more across CPUs than the work itself. So the aims are judged with the window system's
# processes (X server, Wine server, both programs and the driver) on one CPU, and the same run
# spread over every CPU is reported beside it.
window_run() {
  local name=$1 display_file=$PWD/$results/display-$1 prefix=$PWD/$windows/wineprefix-bench
  shift
  echo "=== window (Wine, $name) ==="
  # A prefix of its own: its Wine server belongs to this run's virtual display and is ended
  # with it, which must not hit the tests' runs in the build's other prefixes.
  "$@" gui_driver/display.sh start "$display_file" "$prefix" >/dev/null
  # Every wait inside is bounded; the outer limit only guards against the unforeseen.
  local status=0
  "$@" timeout 1200 gui_driver/wine-display.sh "$display_file" "$prefix" \
    "$windows/bench/win/startup_bench.exe" "${driver_args[@]}" | tr -d '\r' \
    | tee "$results/window-$name.txt" || status=$?
  gui_driver/display.sh stop "$display_file" "$prefix"
  return $status
}
trap 'for run in one-cpu spread; do
  gui_driver/display.sh stop "$PWD/$results/display-$run" "$PWD/$windows/wineprefix-bench" || true
done' EXIT
driver_args=()
window_run one-cpu "${boost[@]}" taskset -c 0
driver_args=(--runs 20 --clicks 30)
# The comparison run does not carry the aims: if it fails, the report says so and goes on.
spread_note=""
if ! window_run spread "${boost[@]}" 2>"$results/window-spread.err"; then
  spread_note="The run spread over every CPU failed: $(tail -n 1 "$results/window-spread.err")"
fi

load_after=$(cut -d' ' -f1-3 /proc/loadavg)
note="Load average (1, 5, 15 min) before the run $load_before, after it $load_after on $(nproc) cores."
[ -n "$spread_note" ] && note="$note $spread_note"
[ -n "${TANDREL_BENCH_NOTE:-}" ] && note="$note $TANDREL_BENCH_NOTE"
python3 bench/report.py "$results/core.json" "$results/window-one-cpu.txt" \
  "$results/window-spread.txt" "$results/release.txt" docs/benchmarks.md docs/benchmarks.png \
  "$note"
