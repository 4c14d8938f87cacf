#!/usr/bin/env bash
# Builds every fuzz target with clang and libFuzzer and runs each for SECONDS
# (default 60) on a copy of its corpus.  New crashes are left in
# build-fuzz/crashes/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
./scripts/deps.sh fuzz
cmake -S . -B build-fuzz -G Ninja -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
      -DTAMBRIN_FUZZ=ON -DTAMBRIN_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=$(find fuzz -mindepth 2 -name CMakeLists.txt -not -path 'fuzz/corpus/*' -exec grep -ho 'NAME [A-Za-z0-9_]*' {} + | awk '{print $2}')
[ -n "$targets" ] || { echo "no fuzz targets"; exit 0; }
cmake --build build-fuzz --parallel 8 --target $targets
# An undefined-behaviour report ends the run and keeps its input, as a crash does.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
status=0
for t in $targets; do
  work=build-fuzz/work/$t; crashes=build-fuzz/crashes/$t
  mkdir -p "$work" "$crashes"
  [ -d fuzz/corpus/$t ] && cp -r fuzz/corpus/$t/. "$work"/ 2>/dev/null || true
  echo "== $t ($secs s)"
  if ! (cd build-fuzz && ./fuzz/$t -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
          -artifact_prefix="crashes/$t/" "work/$t" > "crashes/$t.log" 2>&1); then
    echo "   FAILED: see build-fuzz/crashes/$t.log"; status=1
  else
    tail -n 1 build-fuzz/crashes/$t.log
  fi
done
exit $status
