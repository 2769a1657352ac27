#!/usr/bin/env bash
# The compile check's verdict on one file, with a stand-in for trellin that
# edits the fixture as each case says: statements on other lines must give
# the same object code, a changed value or string must not, and names
# recased in the type information are told apart.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check_one="$here/../../scripts/compile-check-one.sh"
command -v fpc >/dev/null || { echo "fpc is not installed"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/compile-check-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
printf '#!/bin/sh\nexec sed -e "$EDIT" "$4"\n' >"$work/trellin"
chmod +x "$work/trellin"

failures=0
# expect MODE STATUS SED_SCRIPT: the status that the check gives when the
# stand-in's result is the fixture edited by SED_SCRIPT.
expect() {
  local got
  n=$((n + 1))
  got=$(EDIT=$3 "$check_one" "$1" "$work/trellin" "$work/$n" "$here" fixture.pas | cut -f1)
  if [ "$got" != "$2" ]; then
    echo "FAIL: $1 with '$3': $got, expected $2"
    failures=$((failures + 1))
  fi
}

n=0
expect find same ''
expect check same '1s/^/\n/; s/i := 3;/i :=\n    3;/; s/^  Assert(i > 2)/\n\n&/'
expect check different 's/Assert(i = 3)/Assert(i = 4)/'
expect check different "s/'text'/'Text'/"
expect check letter-case 's/(red,/(RED,/'
expect check letter-case 's/procedure Draw;/procedure DRAW;/'
expect check no-longer-compiles 's/^begin$/begun/'
[ $failures = 0 ] && echo "all $n cases pass"
exit $((failures > 0))
