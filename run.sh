#!/usr/bin/env bash
# Installs what the programs need, builds them (the programs only: ./test.sh
# builds the rest), prepares the first start (the product's folders and the
# demo database) and starts the map program TambrinNT, or with the first
# argument XuDbmgr the console loader (ZVHost: the host of the ZV modules),
# in the folder it was run from, so that the file names typed at it and the
# logs it writes are there.
set -euo pipefail
here="$PWD"
root="$(cd "$(dirname "$0")" && pwd)"
cd "$root"
./scripts/deps.sh run
# One start at a time builds and prepares: a second ./run.sh waits here for
# the first one's build, first start and demo database, then starts its
# program on them.
mkdir -p build
exec 9>build/.run.lock
flock 9
# The program to start, with what this script runs itself and the
# administration tools of the README (kvreg, kvoraadm); each program's
# target builds the libraries and programs it loads or starts.
programs=(kvreg kvoraadm tambrin_demodb)
case "${1:-}" in
  XuDbmgr) programs+=(XuDbmgr) ;;
  # "./run.sh ZVHost": the host of the ZV modules, and the maker of the
  # lease colour map's prepared map.
  ZVHost) programs+=(ZVHost tambrin_leasecolormap) ;;
  # the map program, and the maker of the README's pictures of it
  *) programs+=(TambrinNT tambrin_screenshot) ;;
esac
TAMBRIN_BUILD_DIR=build ./scripts/build.sh --target "${programs[@]}"

home="$root/build"
# The product's home and work folders in the registry stand-in.
./scripts/first-start.sh "$home"

# The demo database: service DEMO in the home folder's oracle folder.
if [ ! -e "$home/oracle/demo" ]; then
  echo "Building the demo database in $home/oracle ..."
  "$home/bin/tambrin_demodb" --quiet
fi

# The demo user and service are offered at the logon until a login is
# saved: then the saved one is used, unless --logon names another.
logon=(--logon TAMBRIN@DEMO)
work=$("$home/bin/kvreg" get 'SOFTWARE\KORVANE\TAMBRIN' WORK_DIR 2>/dev/null || true)
if compgen -G "${work:-$HOME/Tambrin}/*/kvLogin.ini" >/dev/null; then
  logon=()
fi

cd "$here"
# "./run.sh XuDbmgr ..." runs the console loader; anything else the map
# program, which offers the demo user and service at its logon.
if [ "${1:-}" = XuDbmgr ]; then
  shift
  exec 9>&-
  exec "$home/bin/XuDbmgr" "$@"
fi
# "./run.sh ZVHost ..." runs the ZV host on the demo database: the login of
# TAMBRIN_LOGIN (user/password@service) when set, else the login dialog.
if [ "${1:-}" = ZVHost ]; then
  shift
  # The lease colour map's prepared map, made once from the database.
  if [ ! -e "$home/template/Gulf_Of_Mexico.map" ]; then
    if [ -n "${TAMBRIN_LOGIN:-}" ]; then
      "$home/bin/tambrin_leasecolormap" || echo "The lease colour map was not made (see above)." >&2
    else
      echo "The lease colour map is made on a start with TAMBRIN_LOGIN set (e.g. TAMBRIN/tambrin@DEMO)." >&2
    fi
  fi
  exec 9>&-
  exec "$home/bin/ZVHost" "${logon[@]}" "$@"
fi
# the next start may build and prepare (the program holds no lock)
exec 9>&-
exec "$home/bin/TambrinNT" "${logon[@]}" "$@"
