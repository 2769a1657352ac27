#!/usr/bin/env bash
# Builds the Debian package trellin_VERSION_ARCH.deb from an optimised build
# in build/package and prints its path; install it with
# apt install ./build/package/trellin_VERSION_ARCH.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/package"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DTRELLIN_BUILD_TESTS=OFF
(cd "$build" && cpack >/dev/null)
ls "$build"/trellin_*.deb
