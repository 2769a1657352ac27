#!/usr/bin/env bash
# Compile check of one file, run by scripts/compile-check.sh: compiles a copy
# of the source, reformats another copy with trellin, compiles the result with
# the same options in a directory of its own, and compares the object code.
# Usage: compile-check-one.sh find|check TRELLIN WORKDIR SOURCE_ROOT RELATIVE_PATH
# "find" first makes sure that the file is standalone: it compiles on its own,
# no installed unit uses it in a cycle (the checksum of a unit holds the
# spelling of its names, and a unit that trellin changes would make fpc
# compile those installed units anew), and a copy whose lines all moved down
# by one compiles to the same object code.
# Prints one line: STATUS <tab> RELATIVE_PATH <tab> SLASHES <tab> DETAIL, where
# SLASHES is 1 when the source holds a // comment, and STATUS is one of
#   not-standalone      the source does not compile on its own
#   in-unit-cycle       an installed unit uses it in a cycle
#   no-object-code      it compiles to a unit file alone (types, constants
#                       and generics), with no object code to compare
#   moves-with-lines    its object code changes when its lines move
#   format-failed       trellin refused the file, or hung
#   no-longer-compiles  the result does not compile
#   different           both compile, to other object code
#   letter-case         the same object code but for the letter case of names
#   same                both compile, to the same object code
# The work directory is removed unless the file failed.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=$1 trellin=$2 work=$3 root=$4 rel=$5
src="$root/$rel"
name=$(basename "$rel")

# Whether a // stands outside strings and comments: a rough reading of the
# text, enough to sort the figures.
has_line_comment() {
  LC_ALL=C awk '
    { n = length($0); i = 1
      while (i <= n) {
        if (state == 1) { if (substr($0, i, 1) == "}") state = 0; i++; continue }
        if (state == 2) { if (substr($0, i, 2) == "*)") { state = 0; i += 2 } else i++; continue }
        c = substr($0, i, 1); pair = substr($0, i, 2)
        if (c == "\047") { j = index(substr($0, i + 1), "\047"); if (j == 0) break; i += j + 1; continue }
        if (c == "{") { state = 1; i++; continue }
        if (pair == "(*") { state = 2; i += 2; continue }
        if (pair == "//") { found = 1; exit }
        i++
      } }
    END { exit !found }' "$1"
}

# Compiles DIR/NAME into DIR/out with the installed fpc and its own
# configuration; the include files come from the source's own directory.
# The log tells which units depend on which (-vu).
compile() {
  mkdir -p "$1/out"
  (cd "$1" && timeout 120 fpc -Cn -vu -FE"$1/out" -FU"$1/out" -Fi"$(dirname "$src")" "$name") \
    >"$1/fpc.log" 2>&1
}

# The text with a line end put before its first line, after a byte-order mark.
move_lines() {
  local bom=0
  [ "$(head -c 3 "$1" | od -An -tx1 | tr -d ' ')" = efbbbf ] && bom=3
  head -c $bom "$1"
  echo
  tail -c +$((bom + 1)) "$1"
}

first_error() { grep -a -m1 -E '(Error|Fatal):' "$1/fpc.log"; }

# The first installed unit that the compile found depending on this one.
cycle_partner() {
  local unit
  unit=$(basename "${name%.*}" | tr '[:lower:]' '[:upper:]')
  grep -a -E "Adding dependency: [^ ]+ depends on $unit\$" "$1/fpc.log" |
    awk -v unit="$unit" '$(NF - 3) != unit { print $(NF - 3); exit }'
}

report() {
  printf '%s\t%s\t%s\t%s\n' "$1" "$rel" "$slashes" "${2:-}"
  case $1 in same | not-standalone | no-object-code | in-unit-cycle) rm -rf "$work" ;; esac
  exit 0
}

slashes=0
has_line_comment "$src" && slashes=1
mkdir -p "$work/source" "$work/result"
cp "$src" "$work/source/$name"
compile "$work/source" || report not-standalone
[ -n "$(find "$work/source/out" -name '*.o')" ] || report no-object-code
if [ "$mode" = find ]; then
  partner=$(cycle_partner "$work/source")
  [ -z "$partner" ] || report in-unit-cycle "used by $partner"
  mkdir -p "$work/moved"
  move_lines "$src" >"$work/moved/$name"
  compile "$work/moved" || report not-standalone "lines moved: $(first_error "$work/moved")"
  difference=$("$here/compare-objects.sh" "$work/source/out" "$work/moved/out") ||
    report moves-with-lines "$difference"
fi
# The largest source takes trellin a tenth of a second; a minute is a hang.
timeout 60 "$trellin" --stdout --eol lf "$work/source/$name" >"$work/result/$name" \
  2>"$work/trellin.log"
case $? in
0) ;;
124) report format-failed "trellin ran for more than a minute" ;;
*) report format-failed "$(head -c 200 "$work/trellin.log")" ;;
esac
compile "$work/result" || report no-longer-compiles "$(first_error "$work/result")"
difference=$("$here/compare-objects.sh" "$work/source/out" "$work/result/out")
case $? in
0) report same ;;
3) report letter-case "$difference" ;;
*) report different "$difference" ;;
esac
