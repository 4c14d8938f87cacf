#!/usr/bin/env bash
# Installs what the program needs, builds it and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh run
./scripts/build.sh
for prog in TambrinNT XuDbmgr; do
  if [ -x "build/bin/$prog" ]; then
    exec "build/bin/$prog" "$@"
  fi
done
echo "No program is built yet: the tree holds the libraries only (see README.md)." >&2
exit 1
