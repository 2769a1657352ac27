#!/usr/bin/env bash
# The compile check: programs and units of the Free Pascal sources that
# compile on their own with the installed fpc are reformatted with trellin,
# and the source and the result, each compiled in a directory of its own with
# the same options, must give the same object code.
#
# Usage: scripts/compile-check.sh [OPTIONS]
#   (no option)      check the files of tests/compile/standalone.txt
#   --sample N       check N of them, spread evenly over the list
#   --all            try every .pas, .pp, .dpr and .lpr file of the sources;
#                    those that compile on their own to object code, are in
#                    no cycle with installed units, and compile to the same
#                    code with their lines moved down by one are checked
#   --update-list    with --all: write the files that compiled on their own
#                    to tests/compile/standalone.txt
#   --trellin PATH   the trellin to check (build/release/src/cli/trellin)
#   -j N             files at a time (6)
#
# Prints the figures, each for all files and for those with and without //
# comments, and names the files that failed; their copies, results and
# compiler logs stay in the work directory that it names.  Exit status: 0
# when every file checked gives the same object code (up to the letter case
# of names), 1 when any does not, 2 on a usage error, 77 when fpc or the
# sources are not installed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sources=/usr/share/fpcsrc/3.2.2
list="$root/tests/compile/standalone.txt"
trellin="$root/build/release/src/cli/trellin"
jobs=6 sample=0 all=0 update=0

usage() { sed -n '/^# Usage:/,/^#$/p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
while [ $# -gt 0 ]; do
  case $1 in
  --sample) sample=${2:?}; shift ;;
  --all) all=1 ;;
  --update-list) all=1 update=1 ;;
  --trellin) trellin=${2:?}; shift ;;
  -j) jobs=${2:?}; shift ;;
  *) usage ;;
  esac
  shift
done

command -v fpc >/dev/null || { echo "compile check: fpc is not installed" >&2; exit 77; }
[ -d "$sources" ] || { echo "compile check: no fpc sources under $sources" >&2; exit 77; }
[ -x "$trellin" ] || { echo "compile check: no trellin at $trellin" >&2; exit 2; }
trellin=$(realpath "$trellin")

# The files to check, relative to the sources, in a fixed order.
candidates() {
  if [ $all = 1 ]; then
    (cd "$sources" && find . -type f -size +0 \( -name '*.pas' -o -name '*.pp' -o -name '*.dpr' \
      -o -name '*.lpr' \) | sed 's|^\./||' | LC_ALL=C sort)
  elif [ "$sample" -gt 0 ]; then
    grep -v '^#' "$list" | awk -v n="$sample" '{ line[NR] = $0 }
      END { step = NR / n; if (step < 1) step = 1
            for (i = 0; i * step < NR; i++) print line[int(i * step) + 1] }'
  else
    grep -v '^#' "$list"
  fi
}

work=$(mktemp -d "${TMPDIR:-/tmp}/compile-check.XXXXXX")
results="$work/results.txt"
mode=check
[ $all = 1 ] && mode=find
candidates >"$work/candidates.txt"
awk '{ print NR " " $0 }' "$work/candidates.txt" |
  xargs -P "$jobs" -d '\n' -n 1 sh -c 'exec "$0" "$1" "$2" "$3/${5%% *}" "$4" "${5#* }"' \
    "$root/scripts/compile-check-one.sh" $mode "$trellin" "$work" "$sources" >"$results" || true

# What each status of compile-check-one.sh stands for in the figures.
label() {
  case $1 in
  moves-with-lines) echo "compiles, but the code moves with its lines" ;;
  no-object-code) echo "compiles to no object code" ;;
  in-unit-cycle) echo "compiles, but installed units use it in a cycle" ;;
  not-standalone) echo "listed, but does not compile standalone here" ;;
  same) echo "same object code" ;;
  letter-case) echo "same but for the letter case of names" ;;
  different) echo "different object code" ;;
  no-longer-compiles) echo "result no longer compiles" ;;
  format-failed) echo "trellin refused the file or hung" ;;
  esac
}

# The figures of the result lines that an awk condition selects: for all
# files, for those with // comments and for those without.
row() {
  printf '%-46s%s\n' "$1" "$(awk -F'\t' "$2"' { n++; s += $3 }
    END { printf "%7d %9d %12d", n, s, n - s }' "$results")"
}

echo "compile check with $trellin"
printf '%-46s%7s %9s %12s\n' "" all "with //" "without //"
row "files tried" 1
if [ $all = 1 ]; then
  shown=(no-object-code in-unit-cycle moves-with-lines same letter-case different no-longer-compiles format-failed)
else
  shown=(not-standalone no-object-code same letter-case different no-longer-compiles format-failed)
fi
checked='$1 != "not-standalone" && $1 != "no-object-code" && $1 != "in-unit-cycle" &&
  $1 != "moves-with-lines"'
row "compiled standalone, checked" "$checked"
for status in "${shown[@]}"; do
  row "$(label $status)" "\$1 == \"$status\""
done

failed=0
missing=$(($(wc -l <"$work/candidates.txt") - $(wc -l <"$results")))
if [ $missing != 0 ]; then
  echo "$missing files gave no result"
  failed=1
fi
for status in "${shown[@]}"; do
  [ $status = same ] && continue
  names=$(awk -F'\t' -v s=$status '$1 == s { printf "  %s%s  %s\n", $2, ($3 ? " (//)" : ""), $4 }' \
    "$results" | LC_ALL=C sort)
  [ -n "$names" ] || continue
  printf '\n%s:\n%s\n' "$(label $status)" "$names"
  case $status in
  letter-case) ;;
  no-object-code | in-unit-cycle | moves-with-lines) [ $all = 1 ] || failed=1 ;;
  *) failed=1 ;;
  esac
done

if [ $update = 1 ]; then
  {
    echo "# Files of $sources that compile on their own with fpc $(fpc -iV),"
    echo "# relative to it; written by scripts/compile-check.sh --update-list."
    awk -F'\t' "$checked"' { print $2 }' "$results" | LC_ALL=C sort
  } >"$list"
  echo "wrote $list"
fi

if [ $failed = 1 ]; then
  echo "the failing files' copies, results and compiler logs: $work"
else
  rm -rf "$work"
fi
exit $failed
