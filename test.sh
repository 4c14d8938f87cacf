#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test.
# Arguments go to the configure step; $TAMBRIN_BUILD_DIR names another build
# folder than build/.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh test
./scripts/build.sh "$@"

cleanup=()
trap 'for c in "${cleanup[@]}"; do eval "$c"; done' EXIT

# A throwaway PostgreSQL server for the tests of the server back end, unless
# one is named already.
if [ -z "${TAMBRIN_PG_HOST:-}" ]; then
  eval "$(./scripts/pg-test-server.sh start)"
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

cd "${TAMBRIN_BUILD_DIR:-build}"
# The survey library appends a line per computed interval to its log in the
# home folder, which is the build folder here: each run starts it afresh.
rm -f system/dirsurv.log
start=$SECONDS
status=0
ctest --output-on-failure -j"$(nproc)" --timeout 900 -LE userpath || status=$?
echo "== tests ($PWD): $((SECONDS - start)) s"
# The user-path tests (userpath/): the programs driven on desktops of their
# own, after the others so that they do not share the machine with them.
if ctest -N -L userpath | grep -q 'Test *#'; then
  start=$SECONDS
  ctest --output-on-failure -j"$(nproc)" -L userpath || status=$?
  echo "== user-path tests ($PWD): $((SECONDS - start)) s"
fi
exit $status
