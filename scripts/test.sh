#!/usr/bin/env bash
# Builds everything and runs every test: native, native under ASan/UBSan, the web page in
# Chromium (compared with the native build's tandrel-calc), Windows under Wine (its release zip
# carries the page).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
status=0
for preset in native native-asan web windows fuzz; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" || status=1
done
# Process starts Wine refused and cmake/wine-run.sh tried again, for the record.
refused=build/windows/wineprefix.refused-starts.log
if [ -s "$refused" ]; then
  echo "=== Wine process starts tried again ==="
  cat "$refused"
  rm -f "$refused"
fi
exit $status
