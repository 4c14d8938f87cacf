#!/usr/bin/env bash
# The first start's folders: the product's home (the build folder given) and
# the user's work folder ~/Tambrin, recorded in the registry stand-in
# (~/.config/Tambrin/registry.ini) under the map program's key and the
# report programs' (the lease-map window, its report options and index
# check); values already there are left alone.
#   scripts/first-start.sh BUILD_DIR
set -euo pipefail
home=${1:?the build folder}
reg() { "$home/bin/kvreg" "$@"; }
for key in 'SOFTWARE\KORVANE\TAMBRIN' 'SOFTWARE\KORVANE\TAMBRIN REPORT'; do
  reg get "$key" HOME_DIR >/dev/null 2>&1 || reg set "$key" HOME_DIR "$home"
  if ! reg get "$key" WORK_DIR >/dev/null 2>&1; then
    mkdir -p "$HOME/Tambrin"
    reg set "$key" WORK_DIR "$HOME/Tambrin"
  fi
done
