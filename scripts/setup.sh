#!/usr/bin/env bash
# Installs what Trellin needs to build, test and run on Debian 12.
# Safe to run again: it installs only the packages that are missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  libdtl-dev patch
  dpkg-dev file
  libgtest-dev googletest
  qt6-base-dev fonts-dejavu-core
  fpc-source-3.2.2
  # the compile check: fpc with the units that tests/compile/standalone.txt
  # was found with, and objdump
  fp-compiler-3.2.2 binutils fp-units-rtl-3.2.2 fp-units-base-3.2.2 fp-units-fcl-3.2.2
  fp-units-db-3.2.2 fp-units-math-3.2.2 fp-units-misc-3.2.2 fp-units-net-3.2.2
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
