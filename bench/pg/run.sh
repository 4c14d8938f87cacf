#!/usr/bin/env bash
# Runs bench_pg against a throwaway PostgreSQL server (or the one that
# $TAMBRIN_PG_HOST names).  Arguments go to the benchmark program.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if [ -z "${TAMBRIN_PG_HOST:-}" ]; then
  eval "$("$root/scripts/pg-test-server.sh" start)"
  trap '"$root/scripts/pg-test-server.sh" stop "$TAMBRIN_PG_HOST"' EXIT
fi
"$root/${TAMBRIN_BUILD_DIR:-build}/bench/bench_pg" "$@"
