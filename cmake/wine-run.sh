#!/usr/bin/env bash
# Runs a Windows executable under Wine in the build tree's private prefix.
# Usage: wine-run.sh PREFIX_DIR PROGRAM.exe [ARGS...]
set -euo pipefail
prefix=$1; shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export WINEARCH=win64
# Wine takes code page 936 from the locale names even where the locale is not generated.
zh=(env LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8)
# The user's display language follows LC_MESSAGES: Chinese, as the window's users have it,
# unless TANDREL_WINE_MESSAGES names another (C for English), with code page 936 kept.
if [ -n "${TANDREL_WINE_MESSAGES:-}" ]; then
  zh=(env -u LC_ALL LANG=zh_CN.UTF-8 LC_CTYPE=zh_CN.UTF-8 LC_MESSAGES="$TANDREL_WINE_MESSAGES")
fi
# Crash dialogs must never block a headless run.
if [ ! -f "$prefix/.tandrel-ready" ]; then
  mkdir -p "$prefix"
  (
    flock 9
    if [ ! -f "$prefix/.tandrel-ready" ]; then
      DISPLAY= "${zh[@]}" wineboot -i >/dev/null 2>&1 || true
      "${zh[@]}" wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 || true
      wineserver -w
      touch "$prefix/.tandrel-ready"
    fi
  ) 9>"$prefix.lock"
fi
# Wine now and then fails to start a process while its server is busy starting others: the
# loader says "wine: ..." on stderr and exits with 1 before the program runs (the program's
# own messages start with its name). Such a start is tried again, up to three times, and noted
# in PREFIX.refused-starts.log; stderr is held until the process ends to tell the two apart.
# Wine runs as a child, so Ctrl+C (SIGINT) and SIGTERM sent to this script are passed on to it.
err=$(mktemp)
child=
trap 'rm -f "$err"' EXIT
trap '[ -z "$child" ] || kill -INT "$child" 2>/dev/null' INT
trap '[ -z "$child" ] || kill -TERM "$child" 2>/dev/null' TERM
for attempt in 1 2 3; do
  "${zh[@]}" wine "$@" 0<&0 2>"$err" &
  child=$!
  while :; do
    status=0
    wait "$child" || status=$?
    # A signal passed on ends the wait early; the program's own status follows.
    kill -0 "$child" 2>/dev/null || break
  done
  child=
  if [ "$status" = 1 ] && [ "$attempt" -lt 3 ] && head -n 1 "$err" | grep -q '^wine: '; then
    { echo "$(date -u +%FT%TZ) attempt $attempt: $*"; cat "$err"; } >>"$prefix.refused-starts.log"
    sleep 1
    continue
  fi
  cat "$err" >&2
  exit "$status"
done
