#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh test
./scripts/build.sh "$@"
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 900
