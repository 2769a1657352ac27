#!/usr/bin/env bash
# Builds an optimised Trellin and prints the benchmark's table.
# Usage: scripts/bench.sh [--runs N] [--quick] [--budget SECONDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/bench" -DCMAKE_BUILD_TYPE=Release -DTRELLIN_BUILD_TESTS=OFF \
  -DTRELLIN_BUILD_GUI=OFF
"$root/build/bench/bench/trellin_bench" "$@"
