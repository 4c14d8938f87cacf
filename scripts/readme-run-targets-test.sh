#!/usr/bin/env bash
# Checks that ./run.sh builds every program that the README's section "A
# shared database on a PostgreSQL server" runs from build/bin (its ```sh
# blocks), so that the section runs as written after ./run.sh, and that
# each of them is a target of the build.
#
#   scripts/readme-run-targets-test.sh <source folder> <build folder>
set -euo pipefail
src=$(cd "${1:?source folder}" && pwd)
build=$(cd "${2:?build folder}" && pwd)
fail() { echo "FAILED: $*" >&2; exit 1; }

used=$(awk '
  /^## A shared database on a PostgreSQL server/ { section = 1; next }
  /^## / { section = 0 }
  section && /^```sh$/ { code = 1; next }
  section && /^```/ { code = 0; next }
  section && code { print }' "$src/README.md" | grep -o 'build/bin/[A-Za-z0-9_]*' | sed 's#build/bin/##' | sort -u)
[ -n "$used" ] || fail "the section runs no program of build/bin"
line=$(grep -E '^programs=\(' "$src/run.sh") || fail "run.sh has no programs=(...) line"
read -r -a built <<<"$(printf '%s' "$line" | sed -e 's/^programs=(//' -e 's/).*$//')"
targets=$(cmake --build "$build" --target help 2>/dev/null | sed -n 's/^\([A-Za-z0-9_]*\): .*/\1/p')
for program in $used; do
  printf '%s\n' "${built[@]}" | grep -qx "$program" ||
    fail "the README runs build/bin/$program, which ./run.sh does not build (programs: ${built[*]})"
  printf '%s\n' "$targets" | grep -qx "$program" || fail "$program is no target of the build"
  echo "run.sh builds $program"
done
