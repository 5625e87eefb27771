#!/usr/bin/env bash
# Builds everything and runs every test: native, native under ASan/UBSan, Windows under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
status=0
for preset in native native-asan windows fuzz; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" || status=1
done
exit $status
