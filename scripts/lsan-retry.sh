#!/usr/bin/env bash
# Runs one test of the sanitizer build.  The leak checker's own tracer can
# crash while it stops the threads of a finished test ("Tracer caught signal
# 11"; its known cause is off, see ASAN_OPTIONS in cmake/Tambrin.cmake),
# whatever the test did; and under load a library Qt
# unloads at exit can leave a leak report that no second run shows.  A test
# that passed and failed only so is run again, at most twice; a leak that
# is there every time still fails it.  Any other failure stands.
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
for attempt in 1 2 3; do
  "$@" >"$out" 2>&1
  status=$?
  cat "$out"
  if [ $status -eq 0 ] || ! grep -q '^\[  PASSED  \]' "$out" || grep -q '^\[  FAILED  \]' "$out"; then
    exit $status
  fi
  if grep -q '^Tracer caught signal' "$out"; then
    why="the leak checker's tracer crashed after the test passed"
  elif grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$out" && ! grep -q -e 'ERROR: AddressSanitizer' -e 'runtime error:' "$out"; then
    why="a leak was reported after the test passed"
  else
    exit $status
  fi
  [ $attempt -lt 3 ] && echo "== $why: running it again"
done
exit $status
