# The check every process test of tandrel-calc makes; sourced by the test scripts, which set
# `run` (the emulator if any, then the program) and `failed` before calling it.

# expect STATUS STDOUT STDERR_PATTERN ARGS...: STDOUT exact, STDERR by grep (empty: none at all).
expect() {
  local status=$1 stdout=$2 stderr_pattern=$3
  shift 3
  local out err code
  err=$(mktemp)
  out=$("${run[@]}" "$@" 2>"$err"; echo "rc=$?")
  code=${out##*rc=}
  out=${out%rc=*}
  if [ "$code" != "$status" ]; then
    echo "FAIL [$*]: exit $code, expected $status; stderr:"
    cat "$err"
    failed=1
  fi
  if [ "$out" != "$stdout" ]; then
    echo "FAIL [$*]: stdout"
    diff <(printf '%s' "$stdout") <(printf '%s' "$out")
    failed=1
  fi
  if [ -z "$stderr_pattern" ] && [ -s "$err" ]; then
    echo "FAIL [$*]: unexpected stderr:"
    cat "$err"
    failed=1
  elif [ -n "$stderr_pattern" ] && ! grep -q -- "$stderr_pattern" "$err"; then
    echo "FAIL [$*]: stderr lacks '$stderr_pattern':"
    cat "$err"
    failed=1
  fi
  rm -f "$err"
}
