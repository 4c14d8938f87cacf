#!/usr/bin/env bash
# Runs each test program of a build once with no filter, every test case in
# one process and in shuffled order, as CTest's one-test-a-process run does
# not: a test that leans on what an earlier one left, or on running before
# or after another, fails here.  The order comes from a seed, printed first:
# --seed N (or $TAMBRIN_TEST_SEED) runs the programs in the same order
# again, else a random one is taken.  The programs and their launchers
# come from tests/programs.tsv of the build folder; they run side by side,
# as many at once as the cores and the free memory allow.  Each program's
# output goes to whole-tests/<program>.log; the failed ones are named with
# their failed tests.  A program whose tests took more than
# $TAMBRIN_WHOLE_SHARE_SECONDS (100) in the last CTest run is run as that
# many shares, its tests dealt out from the seed, each share one process
# (whole-tests/<program>.<K>of<N>.log).
#   scripts/whole-tests.sh [--seed N] [BUILD_FOLDER] [PROGRAM_NAME_REGEX]
set -uo pipefail
seed=${TAMBRIN_TEST_SEED:-}
if [ "${1:-}" = --seed ]; then
  seed=${2:?--seed N}
  shift 2
fi
# GoogleTest's seeds are 1 to 99999 (0 takes the time)
[ -n "$seed" ] || seed=$((RANDOM % 99999 + 1))
[[ $seed =~ ^[0-9]+$ ]] && [ "$seed" -ge 1 ] && [ "$seed" -le 99999 ] ||
  { echo "the seed is a number from 1 to 99999, not $seed" >&2; exit 2; }
build=$(cd "${1:-build}" && pwd) || exit 2
only=${2:-}
list=$build/tests/programs.tsv
[ -f "$list" ] || { echo "no $list: configure the build first" >&2; exit 2; }
logs=$build/whole-tests
rm -rf "$logs"
mkdir -p "$logs"

jobs=$("$(dirname "$0")/jobs.sh" "${TAMBRIN_WHOLE_TEST_MB:-700}")
share_seconds=${TAMBRIN_WHOLE_SHARE_SECONDS:-100}

run_one() {  # $1: "K/N" (share K of N of the program's tests, or "") TAB a line of programs.tsv
  local share=${1%%$'\t'*} line=${1#*$'\t'}
  local -a words filter=()
  IFS=$'\t' read -r -a words <<<"$line"
  local program=${words[0]} dir=${words[1]} name log start status tests
  name=$(basename "$program")
  if [ -n "$share" ]; then
    tests=$(shared_tests "$share" "${words[@]}") || tests=''
    name="$name.${share%/*}of${share#*/}"
    [ -n "$tests" ] && filter=(--gtest_filter="$tests")
  fi
  log=$logs/$name.log
  start=$SECONDS
  if [ -n "$share" ] && [ -z "$tests" ]; then
    echo "the tests of $program could not be listed" >"$log"
    status=1
  else
    (cd "$dir" && /usr/bin/time -f %M -o "$log.rss" \
       timeout -k 10 "${TAMBRIN_WHOLE_TEST_TIMEOUT:-900}" "${words[@]:2}" "$program" \
         --gtest_shuffle --gtest_random_seed="$seed" "${filter[@]}") >"$log" 2>&1
    status=$?
  fi
  echo "$status $((SECONDS - start)) $name $(( $(tail -n 1 "$log.rss" 2>/dev/null || echo 0) / 1024 ))" >>"$logs/status"
  rm -f "$log.rss"
}

# The tests of share K of N of a long program, as a filter: its tests dealt
# out at random (from the seed) into N shares, each share then run whole in
# one process, so that a long program does not hold the phase up alone.
shared_tests() {  # $1: K/N, then the words of its line of programs.tsv
  local share=$1 program=$2 dir=$3
  shift 3
  (cd "$dir" && "$@" "$program" --gtest_list_tests) 2>/dev/null |
    awk -v seed="$seed" -v k="${share%/*}" -v n="${share#*/}" '
      BEGIN { srand(seed) }
      /^[^ ]/ { suite = $1; next }
      /^  [^ ]/ { if (int(rand() * n) + 1 == k) tests = tests (tests == "" ? "" : ":") suite $1 }
      END { if (tests == "") exit 1; print tests }'
}
export -f run_one shared_tests
export logs seed

# The programs whose tests took longest in the last CTest run (its log, the
# test times summed over each program's tests by their label) start first,
# so that no long one is left to run alone at the end; the others keep
# their order.
longest_first() {
  local log=$build/Testing/Temporary/LastTest.log
  [ -f "$log" ] || { grep -v '^$' "$list" | sed 's/^/0\t/'; return; }
  find "$build" -name '*_tests.cmake' -print0 |
    xargs -0 -r awk -v testlog="$log" '
      BEGIN {
        while ((getline line < testlog) > 0) {
          if (line ~ /^[0-9]+\/[0-9]+ Test: /) { name = line; sub(/^[0-9]+\/[0-9]+ Test: /, "", name) }
          else if (line ~ /^Test time = /) { split(line, f, " "); took[name] = f[4] }
        }
      }
      /^set_tests_properties\(\[=*\[/ && / LABELS / {
        name = $0; sub(/^set_tests_properties\(\[=*\[/, "", name); sub(/\]=*\].*/, "", name)
        label = $0; sub(/.* LABELS /, "", label); sub(/[ )].*/, "", label)
        total[label] += took[name]
      }
      END { for (l in total) printf "%s\t%.3f\n", l, total[l] }' >"$logs/costs"
  awk -F '\t' 'NR == FNR { cost[$1] = $2; next }
                NF { n = split($1, p, "/"); printf "%012.3f\t%06d\t%s\n", cost[p[n]], FNR, $0 }' \
    "$logs/costs" "$list" | sort -t $'\t' -k1,1r -k2,2n | cut -f1,3-
}

# Each line to run: "K/N" TAB the program's line, for each share of a
# program whose tests took over $share_seconds in all (its cost), or ""
# TAB the line for the others.
shares() {
  local cost line n k
  while IFS=$'\t' read -r cost line; do
    n=$(awk -v c="$cost" -v s="$share_seconds" 'BEGIN { n = int(c / s) + (c % s > 0); print n < 1 ? 1 : n }')
    if [ "$n" -le 1 ]; then
      printf '\t%s\n' "$line"
    else
      for k in $(seq "$n"); do printf '%s\t%s\n' "$k/$n" "$line"; done
    fi
  done
}

echo "== whole test programs in shuffled order, seed $seed (again: $0 --seed $seed $build${only:+ '$only'})"
start=$SECONDS
longest_first | shares | while IFS= read -r line; do
  program=${line#*$'\t'}
  name=$(basename "${program%%$'\t'*}")
  [[ -z $only || $name =~ $only ]] && printf '%s\0' "$line"
done | xargs -0 -r -n 1 -P "$jobs" bash -c 'run_one "$1"' run_one
touch "$logs/status"

failed=0
while read -r status seconds name _; do
  [ "$status" -eq 0 ] && continue
  failed=$((failed + 1))
  echo "FAILED whole: $name (exit $status, $seconds s; $logs/$name.log)"
  sed -n '/tests\?, listed below:$/,$p' "$logs/$name.log" | grep '^\[  FAILED  \]' | sed 's/^/   /'
  [ "$status" -eq 124 ] && echo "   timed out"
  grep -q '^\[  FAILED  \]' "$logs/$name.log" || tail -n 20 "$logs/$name.log" | sed 's/^/   | /'
done < <(sort -k3 "$logs/status")
echo "== whole test programs ($build): $(wc -l <"$logs/status") run, $failed failed, $jobs at once, seed $seed; slowest:"
sort -k2 -rn "$logs/status" | head -n 5 | awk '{printf "   %5d s  %6d MB  %s\n", $2, $4, $3}'
[ $failed -eq 0 ]
