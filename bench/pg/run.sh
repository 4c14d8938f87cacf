#!/usr/bin/env bash
# Runs bench_pg against a throwaway PostgreSQL server (or the one that
# $TAMBRIN_PG_HOST names); a first argument bench_pg_demodb runs that one
# instead (the demo build on the server beside the build in a folder).
# Other arguments go to the benchmark program.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if [ -z "${TAMBRIN_PG_HOST:-}" ]; then
  eval "$("$root/scripts/pg-test-server.sh" start)"
  trap '"$root/scripts/pg-test-server.sh" stop "$TAMBRIN_PG_HOST"' EXIT
fi
program=bench_pg
case "${1:-}" in bench_pg*) program=$1; shift ;; esac
"$root/${TAMBRIN_BUILD_DIR:-build}/bench/$program" "$@"
