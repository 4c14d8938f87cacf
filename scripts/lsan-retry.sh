#!/usr/bin/env bash
# Runs one test of the sanitizer build.  The leak checker's own tracer now
# and then crashes while it stops the threads of a finished test ("Tracer
# caught signal 11"), whatever the test did; a test that passed and failed
# only so is run again, at most twice.  Any other failure stands.
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
for attempt in 1 2 3; do
  "$@" >"$out" 2>&1
  status=$?
  cat "$out"
  if [ $status -eq 0 ] || ! grep -q '^Tracer caught signal' "$out" ||
     ! grep -q '^\[  PASSED  \]' "$out" || grep -q '^\[  FAILED  \]' "$out"; then
    exit $status
  fi
  [ $attempt -lt 3 ] && echo "== the leak checker's tracer crashed after the test passed: running it again"
done
exit $status
