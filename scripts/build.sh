#!/usr/bin/env bash
# Configures and builds the tree into build/ (Ninja).  Extra arguments go to
# the configure step, e.g. -DSANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ] || [ $# -gt 0 ]; then
  cmake -S . -B build -G Ninja "$@" >/dev/null
fi
cmake --build build -- -j"$(nproc)"
