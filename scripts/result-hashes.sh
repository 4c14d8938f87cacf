#!/usr/bin/env bash
# The results of the map program, the layer data sets and the well loader
# (bench/results) as one list of hashes, each part in a process and a home
# of its own: compare the lists of two trees with diff.
#   scripts/result-hashes.sh [build folder] > hashes.txt
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-${TAMBRIN_BUILD_DIR:-build}}
program=$dir/bench/bench_results
[ -x "$program" ] || { echo "no $program: build the target bench_results" >&2; exit 2; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for part in map sets wells; do
  mkdir -p "$home/$part"
  # the loader's own notes on the console are not results
  HOME=$home/$part ./scripts/with-display.sh "$program" "$part" | grep -v '^\[Stop\]$'
done
