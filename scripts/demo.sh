#!/usr/bin/env bash
# Installs what is needed, builds Trellin and reformats a copy of the sample
# program, then shows the result.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release
work="$root/build/demo"
mkdir -p "$work"
cp "$root/samples/demo.pas" "$work/demo.pas"
"$root/build/release/src/cli/trellin" "$work/demo.pas"
echo "Reformatted $work/demo.pas (the original is now $work/demo.BAK):"
cat "$work/demo.pas"
