#!/usr/bin/env bash
# Checks that every program the README and the docs run from build/bin is
# there after the commands before it: ./run.sh builds it (one of its
# `programs` lists), or the same text builds it first
# (`./scripts/build.sh --target NAME` before the command); and that each of
# them is a target of the build.
#
#   scripts/readme-run-targets-test.sh <source folder> <build folder>
set -euo pipefail
src=$(cd "${1:?source folder}" && pwd)
build=$(cd "${2:?build folder}" && pwd)
fail() { echo "FAILED: $*" >&2; exit 1; }

# what ./run.sh builds, whatever program it starts
built=$(grep -oE '\bprograms\+?=\([^)]*\)' "$src/run.sh" | sed -e 's/^programs+\{0,1\}=(//' -e 's/)$//' | tr ' ' '\n' |
  sed '/^$/d' | sort -u)
[ -n "$built" ] || fail "run.sh has no programs=(...) line"
targets=$(cmake --build "$build" --target help 2>/dev/null | sed -n 's/^\([A-Za-z0-9_]*\): .*/\1/p')
checked=0
for doc in "$src/README.md" "$src"/docs/*.md; do
  name=${doc#"$src/"}
  # each build/bin/NAME of the text, in order, with the targets built before it
  while IFS= read -r line; do
    for target in $(printf '%s\n' "$line" | grep -oE 'scripts/build\.sh --target( [A-Za-z0-9_]+)+' |
      sed 's#scripts/build\.sh --target##'); do
      own+=" $target "
    done
    for program in $(printf '%s\n' "$line" | grep -oE '\bbuild/bin/[A-Za-z0-9_]+' | sed 's#build/bin/##'); do
      printf '%s\n' "$targets" | grep -qx "$program" || fail "$name runs build/bin/$program, which is no target of the build"
      if printf '%s\n' "$built" | grep -qx "$program"; then
        echo "$name: ./run.sh builds $program"
      elif [[ "${own:-}" == *" $program "* ]]; then
        echo "$name: the text builds $program before it runs it"
      else
        fail "$name runs build/bin/$program, which ./run.sh does not build (it builds: $(echo $built)) and the text does not build first (./scripts/build.sh --target $program)"
      fi
      checked=$((checked + 1))
    done
  done <"$doc"
  own=""
done
[ "$checked" -gt 0 ] || fail "the README and the docs run no program of build/bin"
echo "the $checked programs of build/bin that the README and the docs run are built"
