#!/usr/bin/env bash
# Builds the Windows program and starts it under Wine.
# Without a display (DISPLAY unset) it starts a virtual one instead, computes T5 with 21 teeth
# as a user would, prints the five results and saves a screenshot under the build folder.
# TANDREL_BUILD_DIR chooses the build folder (default build/windows).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
build=${TANDREL_BUILD_DIR:-build/windows}
cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" -j2 --target tandrel tandrel_demo
prefix=$PWD/$build/wineprefix-run

if [ -n "${DISPLAY:-}" ]; then
  exec cmake/wine-run.sh "$prefix" "$build/ui/tandrel.exe"
fi

# A Wine desktop on a virtual display: Wine draws the window's frame and title bar itself.
prefix=$PWD/$build/wineprefix-demo
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 </dev/null &
xvfb=$!
cleanup() {
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -f "$number_file"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -s "$number_file" ] && break
  sleep 0.1
done
[ -s "$number_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(tr -d '\n' <"$number_file")"
if [ ! -f "$prefix/.tandrel-desktop" ]; then
  cmake/wine-run.sh "$prefix" reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
  cmake/wine-run.sh "$prefix" reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
    /d 1024x768 /f >/dev/null
  touch "$prefix/.tandrel-desktop"
fi

# To a file: the window left running keeps the demo's output open.
cmake/wine-run.sh "$prefix" "$build/gui_driver/tandrel_demo.exe" >"$build/demo.txt"
report=$(tr -d '\r' <"$build/demo.txt")
echo "$report" | grep -v '^window '
read -r _ left top width height <<<"$(echo "$report" | grep '^window ')"
screenshot=$build/screenshot.png
import -window root "$build/screen.png"
convert "$build/screen.png" -crop "${width}x${height}+${left}+${top}" +repage "$screenshot"
rm -f "$build/screen.png"
echo "screenshot: $screenshot"
