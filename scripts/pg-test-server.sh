#!/usr/bin/env bash
# A throwaway PostgreSQL server for the tests: initdb and pg_ctl into a new
# temporary folder, listening on a Unix socket in that folder only, with an
# administrator "kvadmin" whose random password only this run knows.
#
#   eval "$(scripts/pg-test-server.sh start)"   # exports TAMBRIN_PG_HOST ...
#   scripts/pg-test-server.sh stop "$TAMBRIN_PG_HOST"
#
# Run as root, the server runs as the user postgres (initdb refuses root).
set -euo pipefail

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/initdb" ] || { echo "PostgreSQL server programs not found (Debian package postgresql)" >&2; exit 1; }
as_server=()
[ "$(id -u)" -eq 0 ] && as_server=(runuser -u postgres --)

case "${1:-}" in
  start)
    dir=$(mktemp -d /tmp/tambrin-pg-XXXXXX)
    chmod 755 "$dir"
    [ ${#as_server[@]} -gt 0 ] && chown postgres "$dir"
    password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
    (umask 077; printf '%s\n' "$password" > "$dir/pwfile")
    [ ${#as_server[@]} -gt 0 ] && chown postgres "$dir/pwfile"
    "${as_server[@]}" "$bin/initdb" -D "$dir/data" -U kvadmin --pwfile="$dir/pwfile" --auth=scram-sha-256 \
      --locale=C -E UTF8 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
    rm -f "$dir/pwfile"
    "${as_server[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c port=5432 -c max_connections=300 -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
      start >/dev/null
    echo "export TAMBRIN_PG_HOST='$dir' TAMBRIN_PG_PORT=5432 PGUSER=kvadmin PGPASSWORD='$password'"
    ;;
  stop)
    dir=${2:?folder of the server}
    case "$dir" in /tmp/tambrin-pg-*) ;; *) echo "not a test server folder: $dir" >&2; exit 2 ;; esac
    "${as_server[@]}" "$bin/pg_ctl" -D "$dir/data" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    ;;
  *)
    echo "usage: $0 start | stop <folder>" >&2
    exit 2
    ;;
esac
