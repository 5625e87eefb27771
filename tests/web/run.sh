#!/usr/bin/env bash
# Runs one group of the page's browser tests in Debian's Chromium; the group solid_view is the
# 3D view's own test (solid_view_test.js).
#   run.sh PAGE TANDREL_CALC NPM_DIR GROUP
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
page=$1 calc=$2 npm_dir=$3 group=$4
if [ ! -x "$calc" ]; then
  echo "SKIP: no native tandrel-calc at $calc to compare with (build the native preset first)"
  exit 77
fi
"$here/npm_ci.sh" "$npm_dir"
if [ "$group" = solid_view ]; then
  NODE_PATH="$npm_dir/node_modules" exec node "$here/solid_view_test.js" "$page" "$calc"
fi
NODE_PATH="$npm_dir/node_modules" exec node "$here/page_test.js" "$page" "$calc" "$group"
