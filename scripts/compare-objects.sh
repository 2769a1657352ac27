#!/usr/bin/env bash
# Compares the object files that two compiles of one program left in two
# directories.  Usage: compare-objects.sh DIR_A DIR_B
# Exit status and the line it prints:
#   0  the same object code: the same bytes, or a listing of every
#      instruction, section, symbol and relocation that differs only in the
#      source line numbers handed to the assertion routine (a reformatted
#      file has its statements on other lines); nothing is printed;
#   3  the same but for the letter case of names in the type information
#      and class tables, which hold names as they were declared: a name that
#      trellin spells as its first occurrence, or a directive used as a name
#      and written in capitals, changes there;
#   1  different.
# Unless the code is the same, the line names the object file, the section
# and the first differing line of each listing.
set -uo pipefail
a=$1 b=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/compare-objects.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

objects() { (cd "$1" && find . -name '*.o' | LC_ALL=C sort); }

# The disassembly with the line number of each assertion masked: FPC loads it
# into %edx in the last few instructions before the call of fpc_assert.
code_listing() {
  objdump -d -r "$1" | tail -n +4 | awk '
    { line[NR] = $0 }
    /R_X86_64_[A-Z0-9]+[ \t]+fpc_assert/ {
      for (j = NR - 2; j > 0 && j > NR - 12; j--) {
        if (line[j] ~ /\tcall /) break
        if (line[j] ~ /\tmov +\$0x[0-9a-f]+,%edx$/) { sub(/\t.*/, "\tmov $LINE,%edx", line[j]); break }
      }
    }
    END { for (i = 1; i <= NR; i++) print line[i] }'
}

# The bytes of every section that holds no code; code is in the disassembly.
data_listing() {
  objdump -h "$1" | awk '$1 ~ /^[0-9]+$/ { name = $2; next } /CODE/ { print name }' \
    >"$scratch/code-sections" &&
    objdump -s "$1" | tail -n +4 | awk '
      FILENAME == ARGV[1] { code[$0] = 1; next }
      /^Contents of section / { name = substr($0, 21); sub(/:$/, "", name); skip = (name in code) }
      !skip' "$scratch/code-sections" -
}

# Contents first, so that the first difference names the code or data that
# differs rather than a section size or file offset that follows from it.
listing() {
  code_listing "$1" && data_listing "$1" && objdump -t -r -h "$1" | tail -n +4
}

# The listing with the ASCII capitals folded to small letters in the bytes of
# the sections that hold type information and class tables, where the names
# of types, fields, parameters and methods stand as they were declared;
# nothing else is folded, so a changed string constant stays a difference.
fold_names() {
  LC_ALL=C awk '
    /^(Disassembly|Contents) of section / { names = ($4 ~ /^\.data\.n_(RTTI|INIT|VMT)_/) }
    names && /^ [0-9a-f]+ / {
      for (f = 2; f <= 5 && f <= NF && $f ~ /^[0-9a-f]+$/ && length($f) % 2 == 0; f++) {
        word = ""
        for (k = 1; k < length($f); k += 2) {
          pair = substr($f, k, 2)
          if (pair >= "41" && pair <= "5a") pair = (substr(pair, 1, 1) == "4" ? "6" : "7") substr(pair, 2, 1)
          word = word pair
        }
        $f = word
      }
      $0 = tolower($0)
    }
    { print }' "$1"
}

# "OBJECT, SECTION: LINE_A | LINE_B" for the first line where two listings part.
first_difference() {
  local at
  at=$(cmp "$2" "$3" | sed -n 's/.* line \([0-9]*\)$/\1/p')
  awk -v at="$at" -v object="$1" '
    NR == FNR { if (/^(Disassembly|Contents) of section /) section = $4; if (FNR == at) { a = $0; s = section }; next }
    FNR == at { b = $0 }
    END { if (at == "") { printf "%s: one listing ends early\n", object; exit }
          sub(/:$/, "", s); gsub(/[ \t]+/, " ", a); gsub(/[ \t]+/, " ", b)
          printf "%s, %s: %s | %s\n", object, s, a, b }' "$2" "$3"
}

if [ -z "$(objects "$a")" ]; then
  echo "no object files in $a"
  exit 1
fi
if [ "$(objects "$a")" != "$(objects "$b")" ]; then
  echo "other object files: $(objects "$a" | tr '\n' ' ')/ $(objects "$b" | tr '\n' ' ')"
  exit 1
fi
status=0
for o in $(objects "$a"); do
  cmp -s "$a/$o" "$b/$o" && continue
  if ! listing "$a/$o" >"$scratch/a" || ! listing "$b/$o" >"$scratch/b"; then
    echo "${o#./}: cannot list the object code"
    exit 1
  fi
  cmp -s "$scratch/a" "$scratch/b" && continue
  first_difference "${o#./}" "$scratch/a" "$scratch/b"
  fold_names "$scratch/a" >"$scratch/a.folded" && fold_names "$scratch/b" >"$scratch/b.folded"
  cmp -s "$scratch/a.folded" "$scratch/b.folded" || exit 1
  status=3
done
exit $status
