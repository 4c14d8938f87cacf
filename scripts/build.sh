#!/usr/bin/env bash
# Configures and builds the tree into build/ (Ninja), or into
# $TAMBRIN_BUILD_DIR.  Arguments go to the configure step (e.g.
# -DSANITIZE=ON), except those after --target, which name the only targets
# to build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${TAMBRIN_BUILD_DIR:-build}
configure=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = --target ]; then
    shift
    targets=("$@")
    break
  fi
  configure+=("$1")
  shift
done
start=$SECONDS
if [ ! -f "$dir/build.ninja" ] || [ ${#configure[@]} -gt 0 ]; then
  cmake -S . -B "$dir" -G Ninja "${configure[@]}" >/dev/null
  echo "== configure ($dir): $((SECONDS - start)) s"
fi
start=$SECONDS
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build "$dir" --target "${targets[@]}" tambrin_home -- -j"$(nproc)"
else
  cmake --build "$dir" -- -j"$(nproc)"
fi
echo "== build ($dir): $((SECONDS - start)) s"
