#!/usr/bin/env bash
# Runs a command with an X display: the one in DISPLAY (test.sh starts one
# Xvfb for the whole run), else a private Xvfb through xvfb-run.
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
