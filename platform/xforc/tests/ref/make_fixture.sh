#!/usr/bin/env bash
# Rebuilds data/xforc_ref_results.txt: the case table run through gfortran.
# Run it after changing data/xforc_cases.txt or xforc_ref.F90.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
gfortran -cpp -fbackslash -ffree-line-length-none "$here/xforc_ref.F90" -o "$work/xforc_ref"
mkdir "$work/run"
(cd "$work/run" && "$work/xforc_ref" "$here/../data/xforc_cases.txt" "$here/../data/xforc_ref_results.txt")
echo "wrote $here/../data/xforc_ref_results.txt"
