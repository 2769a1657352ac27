#!/usr/bin/env bash
# Installs what is needed, builds Trellin twice (optimised, then with
# AddressSanitizer and UndefinedBehaviorSanitizer), runs every test in both, and
# then fuzzes the whole pipeline for a bounded time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$root/build/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

summary="$root/build/ctest-summary.txt"
: >"$summary"
# Runs one build's tests, keeping CTest's closing line for the summary.
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j "$(nproc)" | tee "$1/ctest.log"
  grep -E 'tests passed, [0-9]+ tests failed out of' "$1/ctest.log" >>"$summary"
}

"$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release
run_tests "$root/build/release"

"$root/scripts/build.sh" "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DTRELLIN_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_tests "$root/build/sanitize"

# A bounded fuzzing run; any crash, leak, sanitizer report or slow input fails.
"$root/scripts/fuzz.sh" "${TRELLIN_FUZZ_SECONDS:-120}"

# Both builds' tests, in one closing line.
awk '{ total += $NF; failed += $(NF-5) } END { printf "tests: %d passed, %d failed\n", total - failed, failed }' "$summary"
