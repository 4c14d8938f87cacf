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
# their failed tests.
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

run_one() {  # $1: a line of programs.tsv
  local -a words
  IFS=$'\t' read -r -a words <<<"$1"
  local program=${words[0]} dir=${words[1]} name log start status
  name=$(basename "$program")
  log=$logs/$name.log
  start=$SECONDS
  (cd "$dir" && /usr/bin/time -f %M -o "$log.rss" \
     timeout -k 10 "${TAMBRIN_WHOLE_TEST_TIMEOUT:-900}" "${words[@]:2}" "$program" \
       --gtest_shuffle --gtest_random_seed="$seed") >"$log" 2>&1
  status=$?
  echo "$status $((SECONDS - start)) $name $(( $(tail -n 1 "$log.rss") / 1024 ))" >>"$logs/status"
  rm -f "$log.rss"
}
export -f run_one
export logs seed

# The programs whose tests took longest in the last CTest run (its log, the
# test times summed over each program's tests by their label) start first,
# so that no long one is left to run alone at the end; the others keep
# their order.
longest_first() {
  local log=$build/Testing/Temporary/LastTest.log
  [ -f "$log" ] || { grep -v '^$' "$list"; return; }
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
    "$logs/costs" "$list" | sort -t $'\t' -k1,1r -k2,2n | cut -f3-
}

echo "== whole test programs in shuffled order, seed $seed (again: $0 --seed $seed $build${only:+ '$only'})"
start=$SECONDS
longest_first | while IFS= read -r line; do
  name=$(basename "${line%%$'\t'*}")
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
