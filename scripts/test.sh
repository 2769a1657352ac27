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

"$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release
ctest --test-dir "$root/build/release" --output-on-failure -j "$(nproc)"

"$root/scripts/build.sh" "$root/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DTRELLIN_SANITIZE=ON
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build/sanitize" --output-on-failure -j "$(nproc)"

# A bounded fuzzing run; any crash, leak, sanitizer report or slow input fails.
"$root/scripts/fuzz.sh" "${TRELLIN_FUZZ_SECONDS:-120}"
