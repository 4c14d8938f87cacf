#!/usr/bin/env bash
# Runs the commands of the README's section "A shared database on a
# PostgreSQL server" (its ```sh blocks) as written, one after the other, on
# the test server that $TAMBRIN_PG_HOST and $TAMBRIN_PG_PORT name, as the
# site administrator the section names: a role that may create databases
# and roles and is no superuser, which the server's own administrator
# ($PGUSER, $PGPASSWORD) makes for the run.  A temporary folder stands for the
# checkout (its build/bin is the build's) and for /srv; the example names
# are put in: db.example.com and db2.example.com the server, 5432 its port,
# and databases of this run only.  After each command the state it leaves
# is checked (by the server's administrator), and the users load wells as
# the section says they may; no role outside the service may connect to
# its database.
# Exit status 77 (skipped) without a server.
#
#   scripts/readme-site-test.sh <source folder> <build folder>
set -euo pipefail
src=$(cd "${1:?source folder}" && pwd)
build=$(cd "${2:?build folder}" && pwd)
if [ -z "${TAMBRIN_PG_HOST:-}" ]; then
  echo "no test server: \$TAMBRIN_PG_HOST is not set (test.sh starts one)"
  exit 77
fi
host=$TAMBRIN_PG_HOST
port=${TAMBRIN_PG_PORT:-5432}
tag="readme_$$_$RANDOM"
work=$(mktemp -d /tmp/readme-site-XXXXXX)
super_user=${PGUSER:-} super_password=${PGPASSWORD:-}
admin() { PGUSER=$super_user PGPASSWORD=$super_password psql -X -q -t -A -h "$host" -p "$port" "$@"; }
site_admin="readme_admin_$$_$RANDOM"
site_password=$(head -c 18 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
cleanup() {
  for d in "${tag}_office" "${tag}_loads"; do
    admin -d postgres -c "DROP DATABASE IF EXISTS \"$d\" WITH (FORCE)" >/dev/null 2>&1 || true
  done
  admin -d postgres -c "DROP ROLE IF EXISTS \"$site_admin\"" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
admin -d postgres -c "CREATE ROLE \"$site_admin\" LOGIN CREATEDB CREATEROLE PASSWORD '$site_password'" >/dev/null ||
  fail "the site administrator could not be made"

mkdir -p "$work/checkout/build" "$work/home"
ln -s "$build/bin" "$work/checkout/build/bin"
# The programs' registry and the user's files are the run's own; the demo
# passwords are the documented defaults (the roles are the whole server's).
export TAMBRIN_REGISTRY="$work/registry.ini" HOME="$work/home"
unset TAMBRIN_DEMO_PASSWORD TAMBRIN_DEMO_OWNER_PASSWORD TAMBRIN_USER_REGISTRY XDG_CONFIG_HOME
alice_password=alice-readme-pw

commands=()
while IFS= read -r line; do commands+=("$line"); done < <(awk '
  /^## A shared database on a PostgreSQL server/ { section = 1; next }
  /^## / { section = 0 }
  section && /^```sh$/ { code = 1; next }
  section && /^```/ { code = 0; next }
  section && code { print }' "$src/README.md")
[ ${#commands[@]} -ge 9 ] || fail "the section has ${#commands[@]} commands: ${commands[*]}"
# The host string the section's loader session gives for the site's
# service: its users' loads into OFFICE type it.
office=$(awk '
  /^## A shared database on a PostgreSQL server/ { section = 1; next }
  /^## / { section = 0 }
  section && /Please enter your Host String/ { print $NF; exit }' "$src/README.md")
[ "$office" = OFFICE ] || fail "the section's loader session gives the host string '$office', not OFFICE"

# A well load of the sample file into a new dataset as `user`, on a service.
load() {
  local user=$1 password=$2 service=$3 dataset=$4 out="$work/load_$4.out"
  printf '%s\n' "$user" "$password" "$service" 2 1 "$dataset" "" "" "" "" "" \
    "$src/XuDbmgr/tests/data/halvik_wells.dat" "" "" n >"$work/load.in"
  (cd "$work" && "$build/bin/XuDbmgr" <"$work/load.in" >"$out" 2>&1) || fail "the load of $dataset: $(tail -20 "$out")"
  grep -Eq "Number of Well Records  added += +[1-9][0-9]*" "$out" || fail "the load of $dataset added no well"
}
tnsnames() { cat "$1/NETWORK/ADMIN/Tnsnames.ora"; }

step=0
for command in "${commands[@]}"; do
  step=$((step + 1))
  run=$(printf '%s' "$command" | sed -e "s#db2\.example\.com#$host#g" -e "s#db\.example\.com#$host#g" \
    -e "s#\b5432\b#$port#g" -e "s#/srv/#$work/srv/#g" \
    -e "s#tambrin_office#${tag}_office#g" -e "s#tambrin_loads#${tag}_loads#g")
  input=/dev/null
  case "$command" in
    *"create-user OFFICE ALICE"*) printf '%s\n' "$alice_password" >"$work/password"; input="$work/password" ;;
    *"create-user LOADS TAMBRIN"*) printf '%s\n' tambrin >"$work/password"; input="$work/password" ;;
  esac
  echo "== $step: $command"
  (cd "$work/checkout" && PGUSER=$site_admin PGPASSWORD=$site_password bash -c "$run" <"$input" >"$work/step.out" 2>&1) ||
    fail "step $step exited with $?: $(cat "$work/step.out")"
  cat "$work/step.out"
  case "$command" in
    *tambrin_demodb*)
      tnsnames "$work/checkout/build/oracle" | grep -q "(CONNECT_DATA = (DATABASE = ${tag}_office))" ||
        fail "Tnsnames.ora names no OFFICE database"
      [ "$(admin -d "${tag}_office" -c 'SELECT count(*) > 0 FROM "TAMBRIN"."GULF_MEXICO_LBI"')" = t ] ||
        fail "the service holds no map data"
      [ "$(admin -d postgres -c "SELECT count(*) FROM pg_database d, aclexplode(COALESCE(d.datacl,
          acldefault('d', d.datdba))) a WHERE d.datname = '${tag}_office' AND a.grantee = 0")" = 0 ] ||
        fail "every role of the server may connect to the service's database"
      ;;
    *"create-user OFFICE ALICE"*)
      [ "$(admin -d "${tag}_office" -c "SELECT count(*) FROM kvora.users WHERE username = 'ALICE'")" = 1 ] ||
        fail "ALICE is no user of OFFICE"
      ;;
    *"GRANT USAGE, CREATE"*)
      [ "$(admin -d "${tag}_office" -c "SELECT has_schema_privilege('ALICE', 'TAMBRIN', 'CREATE')")" = t ] ||
        fail "ALICE may not create in TAMBRIN's schema"
      ;;
    *"cp -r build/oracle"*)
      tnsnames "$work/srv/tambrin/oracle" | grep -q "^OFFICE.WORLD" || fail "the copied Oracle home names no OFFICE"
      ;;
    *"kvreg set"*)
      # The loader finds OFFICE through the new home: ALICE loads a new
      # dataset, made in TAMBRIN's schema.
      load ALICE "$alice_password" "$office" SITE1
      [ "$(admin -d "${tag}_office" -c "SELECT count(*) > 0 FROM \"TAMBRIN\".\"SITE1_WELL_HDR\"")" = t ] ||
        fail "ALICE's wells are not in TAMBRIN's schema"
      ;;
    *create-server-service*)
      tnsnames "$work/srv/tambrin/oracle" | grep -q "(CONNECT_DATA = (DATABASE = ${tag}_loads))" ||
        fail "Tnsnames.ora names no LOADS database"
      ;;
    *"create-user LOADS TAMBRIN"*)
      # the demo made the role: it says so and keeps its password
      grep -q "the server already has the role TAMBRIN" "$work/step.out" || fail "no word of the role TAMBRIN"
      load TAMBRIN tambrin LOADS LOADED
      ;;
    *set-service-address*)
      tnsnames "$work/srv/tambrin/oracle" | grep -A3 "^OFFICE.WORLD" | grep -q "(HOST = $host)(PORT = $port)" ||
        fail "OFFICE does not name the new address"
      load ALICE "$alice_password" "$office" SITE2
      ;;
    *"remove-user OFFICE ALICE"*)
      # ALICE's datasets are TAMBRIN's now, granted as they were; her role
      # and her name on the service are gone, and TAMBRIN loads on
      [ "$(admin -d postgres -c "SELECT count(*) FROM pg_roles WHERE rolname = 'ALICE'")" = 0 ] ||
        fail "ALICE's role is still on the server"
      [ "$(admin -d "${tag}_office" -c "SELECT count(*) FROM kvora.users WHERE username = 'ALICE'")" = 0 ] ||
        fail "ALICE is still a user of OFFICE"
      [ "$(admin -d "${tag}_office" -c "SELECT DISTINCT tableowner FROM pg_tables WHERE schemaname = 'TAMBRIN'
          AND tablename LIKE 'SITE1\_%'")" = TAMBRIN ] || fail "ALICE's tables did not go to TAMBRIN"
      [ "$(admin -d "${tag}_office" -c "SELECT has_table_privilege('GOMDATA', '\"TAMBRIN\".\"SITE1_WELL_HDR\"',
          'SELECT')")" = t ] || fail "ALICE's tables lost their grants"
      grep -q "tables it made in the schema of TAMBRIN are now TAMBRIN's; the role ALICE is dropped from the server" \
        "$work/step.out" || fail "remove-user did not say what became of ALICE's tables and role"
      load TAMBRIN tambrin "$office" SITE3
      ;;
    *remove-service*)
      ! tnsnames "$work/srv/tambrin/oracle" | grep -q "^LOADS.WORLD" || fail "LOADS is still named"
      tnsnames "$work/srv/tambrin/oracle" | grep -q "^OFFICE.WORLD" || fail "OFFICE went too"
      [ "$(admin -d postgres -c "SELECT count(*) FROM pg_database WHERE datname = '${tag}_loads'")" = 1 ] ||
        fail "the database of LOADS went with its name"
      ;;
  esac
done
echo "the section's $step commands ran as written"
