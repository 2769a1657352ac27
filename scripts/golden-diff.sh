#!/usr/bin/env bash
# Lists the golden cases whose output differs from their expected file, with
# the first differing line of each.  Usage: scripts/golden-diff.sh [BUILD_DIR]
# Expected files are written by hand from the formatting rules; this script
# only shows where the program and the expectations part.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
cmake --build "$build" --target test_formatter >/dev/null
"$build/tests/test_formatter" --gtest_filter='Files/Golden.*' --gtest_brief=1 2>&1 |
  grep -E '^\[  FAILED  \]|first difference|expected:|actual:|not stable' || echo "all golden cases match"
