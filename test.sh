#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test.
# Arguments go to the configure step; $TAMBRIN_BUILD_DIR names another build
# folder than build/.  Each phase says when it starts and ends and how long
# it took, and the run ends with all of them; a phase that fails does not
# stop the later ones.  The tests keep to folders of their own: the run
# fails when the user's own settings (~/.config/Tambrin) or work folder
# (~/Tambrin) changed while it ran.
set -uo pipefail
cd "$(dirname "$0")"
src=$PWD
build=${TAMBRIN_BUILD_DIR:-build}

status=0
phases=()
failed_tests=()
phase_name='' phase_start=0
begin() {  # $1: phase
  phase_name=$1
  phase_start=$SECONDS
  echo "== $1 phase ($build) started at $(date +%T)"
}
end() {  # $1: the phase's exit status
  local took=$((SECONDS - phase_start)) how=passed
  [ "$1" -eq 0 ] || { how="failed (exit $1)"; status=1; }
  echo "== $phase_name phase ($build): $how in $took s"
  phases+=("$(printf '%-9s %5d s  %s' "$phase_name" "$took" "$how")")
}
# The tests a ctest run failed, for the summary.
ctest_failed() {  # $1: phase
  local line said
  [ -f Testing/Temporary/LastTestsFailed.log ] || return 0
  while IFS= read -r line; do
    failed_tests+=("$1: ${line#*:}")
    # The end of its output, so that the summary says why.
    while IFS= read -r said; do
      failed_tests+=("      ${said:0:500}")
    done < <(awk -v t="Testing: ${line#*:}" '
      index($0, t) && length($0) == index($0, t) + length(t) - 1 { on = 1; n = 0; next }
      on == 1 && /^-+$/ { on = 2; next }
      on == 2 && /^<end of output>$/ { for (i = n > 6 ? n - 5 : 1; i <= n; i++) print l[i]; exit }
      on == 2 && NF { l[++n] = $0 }' Testing/Temporary/LastTest.log)
  done < Testing/Temporary/LastTestsFailed.log
}
# The phases and the failed tests, also kept in the build folder
# (test-summary.txt) for .ci/run to repeat at its end.
summary() {
  {
    echo "== phases of the run ($build):"
    printf '   %s\n' "${phases[@]}"
    [ ${#failed_tests[@]} -eq 0 ] || {
      echo "== failed tests ($build):"
      printf '   %s\n' "${failed_tests[@]}"
    }
  } | tee "$(cd "$src" && realpath -m "$build")/test-summary.txt" 2>/dev/null
}
cleanup=()
trap 'for c in "${cleanup[@]}"; do eval "$c"; done' EXIT

home_before=$("$src/scripts/home-state.sh")

begin deps
./scripts/deps.sh test
end $?
begin build
./scripts/build.sh "$@"
end $?
if [ $status -ne 0 ]; then
  summary
  exit 1
fi

# A throwaway PostgreSQL server for the tests of the server back end, unless
# one is named already.
if [ -z "${TAMBRIN_PG_HOST:-}" ]; then
  pg=$(./scripts/pg-test-server.sh start) || { echo "== the PostgreSQL test server did not start"; summary; exit 1; }
  eval "$pg"
  cleanup+=("'$PWD/scripts/pg-test-server.sh' stop '$TAMBRIN_PG_HOST'")
fi

# One virtual X server for all the OpenGL tests, unless a display is there.
# -noreset: the server otherwise resets whenever its last client leaves, and
# a test connecting at that moment is refused.
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 99 199); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=$n; break; }
  done
  Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  cleanup+=("kill $xvfb_pid 2>/dev/null || true")
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
  export DISPLAY=":$display"
fi

cd "$build" || exit 1
# The phases $TAMBRIN_PHASES names (.ci/run names them) must run: one that
# does not fails the run.  Each phase says when it is skipped, and why.
required=" ${TAMBRIN_PHASES:-} "
skipped() {  # $1: phase, $2: why
  echo "== $1 phase skipped: $2"
  phases+=("$(printf '%-9s %5s    skipped: %s' "$1" - "$2")")
  if [[ $required == *" $1 "* ]]; then
    echo "== $1 phase was asked for (TAMBRIN_PHASES): failing the run"
    status=1
  fi
}
sanitize=0
grep -q '^SANITIZE:BOOL=ON$' CMakeCache.txt && sanitize=1
# Tests at once: the cores, as far as the free memory holds them (the
# sanitizer's take more).
jobs=$("$src/scripts/jobs.sh" $((sanitize ? 1500 : 700)))
# The survey library appends a line per computed interval to its log in the
# home folder, which is the build folder here: each run starts it afresh.
rm -f system/dirsurv.log
begin tests
rm -f Testing/Temporary/LastTestsFailed.log
ctest --output-on-failure -j"$jobs" --timeout 900 -LE userpath
end $?
ctest_failed tests
# Each test program once more, whole and in shuffled order: no test may
# lean on what another left.
if [ $sanitize -eq 1 ]; then
  skipped whole "the sanitizer build runs its tests in batches of ten, not each program whole"
else
  begin whole
  "$src/scripts/whole-tests.sh" .
  end $?
  while read -r code _ name _; do
    [ "$code" -eq 0 ] || failed_tests+=("whole: $name (exit $code) $(sed -n 's/^\[  FAILED  \] \([^ ,]*\).*/\1/p' "whole-tests/$name.log" 2>/dev/null | grep -v '^[0-9]*$' | sort -u | head -n 5 | tr '\n' ' ')")
  done < <(sort -k3 whole-tests/status 2>/dev/null)
fi
# The user-path tests (userpath/): the programs driven on desktops of their
# own, after the others so that they do not share the machine with them.
# The listing is read whole before it is counted: a reader that stops early
# would leave ctest to die of a broken pipe.
listing=$(ctest -N -L userpath) || { echo "== ctest -N -L userpath failed"; status=1; }
userpath=$(grep -c 'Test *#' <<<"$listing" || true)
if [ $sanitize -eq 1 ]; then
  skipped userpath "the sanitizer build leaves the user-path tests out (userpath/CMakeLists.txt)"
elif [ "$userpath" -eq 0 ]; then
  skipped userpath "no test has the label userpath (see the configure output)"
else
  begin userpath
  rm -f Testing/Temporary/LastTestsFailed.log
  ctest --output-on-failure -j"$(nproc)" -L userpath
  end $?
  ctest_failed userpath
fi

begin home
home_after=$("$src/scripts/home-state.sh")
if [ "$home_before" = "$home_after" ]; then
  echo "== the user's settings and work folder are as they were"
  end 0
else
  echo "== the run changed the user's settings or work folder (- before, + after):"
  diff -u <(echo "$home_before") <(echo "$home_after") | grep '^[-+]/' | sed 's/^/   /'
  end 1
fi
summary
exit $status
