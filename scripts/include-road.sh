#!/usr/bin/env bash
# Prints which stage of src/ includes which, and fails when a file includes
# a header of its own stage's level or above: the road runs one way, from
# base up to the command line and the window.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A level=([base]=0 [reader]=1 [lexicon]=2 [parser]=3 [compare]=4 [output]=4
                  [formatter]=5 [app]=6 [cli]=7 [gui]=7)
declare -A edges=()
bad=0
for stage in "${!level[@]}"; do
  while IFS=: read -r file target; do
    [[ $target == "$stage" ]] && continue
    if [[ -z ${level[$target]+set} || ${level[$target]} -ge ${level[$stage]} ]]; then
      echo "upward include: $file includes $target/" >&2
      bad=1
    fi
    edges["$stage -> $target"]=$((${edges["$stage -> $target"]:-0} + 1))
  done < <(grep -Ho '^#include "[a-z_]*/' "$stage"/* | sed 's/:#include "/:/; s#/$##')
done
for edge in "${!edges[@]}"; do echo "$edge (${edges[$edge]})"; done | sort
exit $bad
