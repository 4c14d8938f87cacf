#!/usr/bin/env bash
# Times .ci/run on a fresh clone of HEAD and reports its phases and the
# slowest build steps.  Usage:
#   scripts/ci-times.sh [--warm] [--keep] [FOLDER]
# --warm uses the compiler cache (by default it is off, as on a new machine);
# --keep leaves the clone (by default only its log stays, in /tmp/tambrin-ci.*).
# With FOLDER (a clone already run), only the report of its build logs.
set -uo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
warm=0 keep=0 folder=
for a in "$@"; do
  case $a in
    --warm) warm=1 ;;
    --keep) keep=1 ;;
    *) folder=$a ;;
  esac
done

report() {  # $1: build folder
  local log=$1/.ninja_log
  [ -f "$log" ] || return
  echo "== $1: $(awk 'NR>1' "$log" | wc -l) steps"
  awk 'NR>1 {d=$2-$1; if ($4 ~ /\.o$/) {c+=d; nc++} else {l+=d; nl++}}
       END {printf "   compiles: %d, %.0f s of CPU; other steps (links ...): %d, %.0f s\n", nc, c/1000, nl, l/1000}' "$log"
  echo "   slowest compiles:"
  awk 'NR>1 && $4 ~ /\.o$/ {printf "%8.1f s  %s\n", ($2-$1)/1000, $4}' "$log" | sort -rn | head -15
  echo "   slowest other steps:"
  awk 'NR>1 && $4 !~ /\.o$/ {printf "%8.1f s  %s\n", ($2-$1)/1000, $4}' "$log" | sort -rn | head -10
}

if [ -n "$folder" ] && [ -d "$folder/build" ]; then
  report "$folder/build"
  report "$folder/build-sanitize"
  exit 0
fi

work=$(mktemp -d /tmp/tambrin-ci.XXXXXX)
git clone -q "$src" "$work/main" || exit 1
ln -s "$src/../shared" "$work/shared" 2>/dev/null || true
cd "$work/main"
[ $warm -eq 1 ] || export CCACHE_DISABLE=1
start=$SECONDS
bash .ci/run > "$work/ci.log" 2>&1
status=$?
echo "== .ci/run exit $status in $((SECONDS - start)) s (log: $work/ci.log)"
grep '^== ' "$work/ci.log"
report "$work/main/build"
report "$work/main/build-sanitize"
if [ $keep -eq 0 ]; then
  rm -rf "$work/main" "$work/shared"
fi
exit $status
