#!/usr/bin/env bash
# Starts or stops the virtual display of the GUI tests and prepares their Wine prefix.
# Usage: display.sh start|stop DISPLAY_FILE PREFIX_DIR
set -euo pipefail
action=$1 display_file=$2 prefix=$3
here=$(cd "$(dirname "$0")" && pwd)
wine_run=$here/../cmake/wine-run.sh

stop() {
  if [ -d "$prefix" ]; then WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; fi
  if [ -f "$display_file.pid" ]; then
    kill "$(cat "$display_file.pid")" 2>/dev/null || true
  fi
  rm -f "$display_file" "$display_file.pid"
}

case $action in
  start)
    stop
    mkdir -p "$(dirname "$display_file")"
    # Xvfb picks a free display and writes its number to fd 3 once it accepts clients.
    number_file=$display_file.number
    rm -f "$number_file"
    setsid Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" \
      >/dev/null 2>&1 </dev/null &
    echo $! >"$display_file.pid"
    for _ in $(seq 100); do
      [ -s "$number_file" ] && break
      sleep 0.1
    done
    [ -s "$number_file" ] || { echo "Xvfb did not start" >&2; stop; exit 1; }
    echo ":$(tr -d '\n' <"$number_file")" >"$display_file"
    rm -f "$number_file"
    export DISPLAY
    DISPLAY=$(cat "$display_file")
    # Wine's windows stand directly on the X screen (no Wine desktop), where reading the
    # screen DC sees them; without a window manager Wine does the activation itself. The
    # prefix's server is held up until stop, so that no test's program meets a server that
    # is winding down after the previous one.
    "$here/../tests/support/wine_server.sh" start "$wine_run" "$prefix" >/dev/null
    echo "display $DISPLAY"
    ;;
  stop)
    stop
    ;;
  *)
    echo "usage: $0 start|stop DISPLAY_FILE PREFIX_DIR" >&2
    exit 2
    ;;
esac
