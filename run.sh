#!/usr/bin/env bash
# Installs what the program needs, builds it, prepares the first start (the
# product's folders and the demo database) and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh run
./scripts/build.sh

home="$PWD/build"
key='SOFTWARE\KORVANE\TAMBRIN'
reg() { build/bin/kvreg "$@"; }

# The product's home and work folders, kept in the registry stand-in
# (~/.config/Tambrin/registry.ini); values already there are left alone.
reg get "$key" HOME_DIR >/dev/null 2>&1 || reg set "$key" HOME_DIR "$home"
if ! reg get "$key" WORK_DIR >/dev/null 2>&1; then
  mkdir -p "$HOME/Tambrin"
  reg set "$key" WORK_DIR "$HOME/Tambrin"
fi

# The demo database: service DEMO in the home folder's oracle folder.
if [ ! -e "$home/oracle/demo" ]; then
  echo "Building the demo database in $home/oracle ..."
  build/bin/tambrin_demodb --quiet
fi

for prog in TambrinNT XuDbmgr; do
  if [ -x "build/bin/$prog" ]; then
    exec "build/bin/$prog" "$@"
  fi
done
echo "No program is built yet: the tree holds the libraries only (see README.md)." >&2
exit 1
