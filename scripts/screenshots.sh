#!/usr/bin/env bash
# Builds the window and draws docs/window.png and docs/about.png for the
# README: under Xvfb when it is installed, else on Qt's offscreen platform,
# which gives the same pixels when a window grabs itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/screenshots}
"$root/scripts/setup.sh"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target gui_screenshots

export XDG_RUNTIME_DIR="$build/xdg-runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
mkdir -p "$root/docs"
shots=("$build/tests/gui/gui_screenshots" "$root/docs/window.png" "$root/docs/about.png")
if command -v xvfb-run >/dev/null; then
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" "${shots[@]}"
else
  QT_QPA_PLATFORM=offscreen "${shots[@]}"
fi
