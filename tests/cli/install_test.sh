#!/usr/bin/env bash
# Installs the build into an empty prefix and runs the installed companion from there.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
program=$prefix/bin/tandrel-calc
[ -x "$program" ] || { echo "FAIL: no executable $program"; exit 1; }
expected=$'21\t33.423\t32.423\t28.523\t3.32\t1.95'
actual=$("$program" --tsv T5 21)
[ "$actual" = "$expected" ] || { echo "FAIL: installed tandrel-calc printed '$actual'"; exit 1; }
echo "installed and ran $program"
