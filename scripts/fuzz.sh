#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it for a bounded time, seeded
# from the golden inputs. Fails on any crash, leak, sanitizer report or an
# input that takes more than a second.  Usage: scripts/fuzz.sh [SECONDS]
# The seed is fixed (TRELLIN_FUZZ_SEED, 1) so that a CI run repeats the same
# search; give another one to explore further.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$root/build/fuzz"
"$root/scripts/build.sh" "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRELLIN_FUZZ=ON -DTRELLIN_BUILD_TESTS=OFF -DTRELLIN_BUILD_GUI=OFF
corpus="$build/corpus"
mkdir -p "$corpus" "$build/findings"
cp "$root"/tests/golden/*.pas "$corpus"/ 2>/dev/null || true
cd "$build/findings"
"$build/fuzz/fuzz_pipeline" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=4096 \
  -max_len=65536 -dict="$root/fuzz/pascal.dict" -seed="${TRELLIN_FUZZ_SEED:-1}" \
  -print_final_stats=1 "$corpus"
