#!/usr/bin/env bash
# A throwaway PostgreSQL server for the tests: initdb and pg_ctl into a new
# temporary folder, listening on a Unix socket in that folder only, with an
# administrator "kvadmin" whose random password only this run knows.
#
#   eval "$(scripts/pg-test-server.sh start)"   # exports TAMBRIN_PG_HOST ...
#   scripts/pg-test-server.sh stop "$TAMBRIN_PG_HOST"
#
# "start --log-statements" writes every DDL and GRANT statement the server
# runs to server.log in its folder, each line with its time, process and
# database.
#
# "start LANGUAGE" (de, fr ...) gives the server's messages in that language:
# the translations of the postgresql package and a locale of the language,
# made in the server's folder when the system has none.  Exit code 3, with
# the reason, when the package has no translations into it.
#
# Run as root, the server runs as the user postgres (initdb refuses root).
set -euo pipefail

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)
[ -x "$bin/initdb" ] || { echo "PostgreSQL server programs not found (Debian package postgresql)" >&2; exit 1; }
as_server=()
[ "$(id -u)" -eq 0 ] && as_server=(runuser -u postgres --)

case "${1:-}" in
  start)
    statements=()
    if [ "${2:-}" = "--log-statements" ]; then
      statements=(-c log_statement=ddl -c "log_line_prefix='%m [%p] %d '")
      shift
    fi
    language=${2:-}
    messages=()
    locales=
    if [ -n "$language" ]; then
      major=$(basename "$(dirname "$bin")")
      catalogue=/usr/share/locale/$language/LC_MESSAGES/postgres-$major.mo
      [ -f "$catalogue" ] || { echo "no translation of the server's messages into '$language' ($catalogue is not installed)" >&2; exit 3; }
      # A UTF-8 locale of the language: the system's, else one made here.
      locale=$(locale -a 2>/dev/null | grep -m1 -E "^${language}_[A-Z]+\.(utf8|UTF-8)$" || true)
      if [ -z "$locale" ]; then
        # the language's own country first (de_DE, fr_FR)
        source=$(grep -oE "^${language}_[A-Z]+\.UTF-8" /usr/share/i18n/SUPPORTED 2>/dev/null |
                 sort -k1,1 | awk -v own="${language}_${language^^}.UTF-8" '$0 == own { print; found = 1; exit }
                 NR == 1 { first = $0 } END { if (!found && first != "") print first }' | head -1)
        [ -n "$source" ] || { echo "no locale of the language '$language' is defined (/usr/share/i18n/SUPPORTED, package locales)" >&2; exit 3; }
        locale=$source
        locales=yes
      fi
      messages=(-c "lc_messages='$locale'")
    fi
    dir=$(mktemp -d /tmp/tambrin-pg-XXXXXX)
    chmod 755 "$dir"
    [ ${#as_server[@]} -gt 0 ] && chown postgres "$dir"
    password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
    (umask 077; printf '%s\n' "$password" > "$dir/pwfile")
    [ ${#as_server[@]} -gt 0 ] && chown postgres "$dir/pwfile"
    "${as_server[@]}" "$bin/initdb" -D "$dir/data" -U kvadmin --pwfile="$dir/pwfile" --auth=scram-sha-256 \
      --locale=C -E UTF8 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
    rm -f "$dir/pwfile"
    environment=(env -u LANGUAGE)
    if [ -n "$locales" ]; then
      mkdir "$dir/locale"
      localedef -i "${locale%%.*}" -f UTF-8 "$dir/locale/$locale" >"$dir/localedef.log" 2>&1 ||
        { cat "$dir/localedef.log" >&2; rm -rf "$dir"; exit 3; }
      environment+=(LOCPATH="$dir/locale")
    fi
    "${as_server[@]}" "${environment[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
      -o "-c listen_addresses='' -c unix_socket_directories='$dir' -c port=5432 -c max_connections=300 -c fsync=off -c synchronous_commit=off -c full_page_writes=off ${messages[*]} ${statements[*]}" \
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
    echo "usage: $0 start [--log-statements] [LANGUAGE] | stop <folder>" >&2
    exit 2
    ;;
esac
