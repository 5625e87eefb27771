#!/usr/bin/env bash
# Runs a Windows program under Wine on the GUI tests' virtual display.
# Usage: wine-display.sh DISPLAY_FILE PREFIX_DIR PROGRAM.exe [ARGS...]
set -euo pipefail
display_file=$1 prefix=$2
shift 2
[ -s "$display_file" ] || { echo "no virtual display: run the ui_display_start test first" >&2; exit 1; }
DISPLAY=$(cat "$display_file")
export DISPLAY
exec "$(dirname "$0")/../cmake/wine-run.sh" "$prefix" "$@"
