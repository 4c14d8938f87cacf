#!/usr/bin/env bash
# Builds every fuzz target in the sanitizer build (build-sanitize/, the
# build .ci/run tests: clang with AddressSanitizer, UndefinedBehaviorSanitizer
# and libFuzzer, cmake/sanitize.cmake) and runs each for SECONDS (default 60)
# on a copy of its corpus.  New crashes are left in
# build-sanitize/crashes/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
secs=${1:-60}
build=$PWD/${TAMBRIN_BUILD_DIR:-build-sanitize}
./scripts/deps.sh fuzz
targets=$(find fuzz -mindepth 2 -name CMakeLists.txt -not -path 'fuzz/corpus/*' -exec grep -ho 'NAME [A-Za-z0-9_]*' {} + | awk '{print $2}')
[ -n "$targets" ] || { echo "no fuzz targets"; exit 0; }
# shellcheck disable=SC2086
TAMBRIN_BUILD_DIR=$build ./scripts/build.sh -C cmake/sanitize.cmake --target $targets
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/cmake/lsan.supp}
export ASAN_OPTIONS=${ASAN_OPTIONS:-suppressions=$PWD/cmake/asan.supp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
status=0
for t in $targets; do
  # absolute paths: each target works in a folder of its own
  work=$build/work/$t crashes=$build/crashes/$t
  mkdir -p "$work" "$crashes"
  [ -d "fuzz/corpus/$t" ] && cp -r "fuzz/corpus/$t/." "$work"/ 2>/dev/null || true
  echo "== $t ($secs s)"
  if ! "$build/fuzz/$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
          -artifact_prefix="$crashes/" "$work" > "$crashes.log" 2>&1; then
    echo "   FAILED: see $crashes.log"; status=1
  else
    tail -n 1 "$crashes.log"
  fi
done
exit $status
