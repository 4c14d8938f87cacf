#!/usr/bin/env bash
# Runs the picture commands of the README ("The first map") and of
# docs/demo_map.md as written, in order, after what ./run.sh leaves: a
# checkout of its own (its build/ the build's folders, with a demo database
# of its own in build/oracle, built as ./run.sh builds it) and a HOME and
# registry of the run's.  Each command must end with 0 and write its
# pictures (into the checkout's docs/).  A build command of the text
# (./scripts/build.sh --target ...) is checked to be built already, not run
# (readme-run-targets-test.sh checks that the text builds what it runs).
# Exit status 77 (skipped) without xvfb-run or the picture programs.
#
#   scripts/readme-pictures-test.sh <source folder> <build folder>
set -euo pipefail
src=$(cd "${1:?source folder}" && pwd)
build=$(cd "${2:?build folder}" && pwd)
command -v xvfb-run >/dev/null || { echo "no xvfb-run (scripts/deps.sh installs it)"; exit 77; }
fail() { echo "FAILED: $*" >&2; exit 1; }
for program in tambrin_screenshot kvdisp_demo_map; do
  # (a SANITIZE build leaves them out)
  [ -x "$build/bin/$program" ] || { echo "$program is not built in $build"; exit 77; }
done
work=$(mktemp -d /tmp/readme-pictures-XXXXXX)
trap 'rm -rf "$work"' EXIT
checkout="$work/checkout"
mkdir -p "$checkout/build" "$checkout/docs" "$work/home"
for entry in "$build"/*; do
  [ "$(basename "$entry")" = oracle ] || ln -s "$entry" "$checkout/build/$(basename "$entry")"
done
export HOME="$work/home" TAMBRIN_REGISTRY="$work/registry.ini"
unset TAMBRIN_DEMO_PASSWORD TAMBRIN_DEMO_OWNER_PASSWORD TAMBRIN_USER_REGISTRY XDG_CONFIG_HOME
# ./run.sh's demo database (its home is the checkout's build folder)
"$build/bin/tambrin_demodb" --home "$checkout/build" --quiet || fail "the demo database was not built"

# The commands: the README's picture command (in backticks, over lines),
# then docs/demo_map.md's indented lines.
commands=()
readme=$(awk '/^The pictures are made by/ { on = 1 } on { print } on && /^$/ { exit }' "$src/README.md" |
  tr '\n' ' ' | grep -oE '`xvfb-run [^`]*`' | tr -d '`') || true
[ -n "$readme" ] || fail "the README shows no picture command"
commands+=("$readme")
while IFS= read -r line; do commands+=("$line"); done < <(sed -n 's/^    \(\S.*\)$/\1/p' "$src/docs/demo_map.md")
[ ${#commands[@]} -ge 2 ] || fail "docs/demo_map.md shows no command"

step=0
for command in "${commands[@]}"; do
  step=$((step + 1))
  echo "== $step: $command"
  case "$command" in
    ./scripts/build.sh\ --target\ *)
      for target in ${command#./scripts/build.sh --target }; do
        [ -x "$build/bin/$target" ] || fail "step $step: $target is not built"
      done
      continue
      ;;
  esac
  (cd "$checkout" && bash -c "$command" >"$work/step.out" 2>&1) || fail "step $step exited with $?: $(cat "$work/step.out")"
  cat "$work/step.out"
  for picture in $(printf '%s\n' "$command" | grep -oE 'docs/[A-Za-z0-9_]+\.png'); do
    [ -s "$checkout/$picture" ] || fail "step $step wrote no $picture"
  done
  case "$command" in
    *tambrin_screenshot*)
      for picture in tambrin_template.png tambrin_map.png; do
        [ -s "$checkout/docs/$picture" ] || fail "step $step wrote no docs/$picture"
      done
      ;;
  esac
done
# The README's command with a block its area lacks: said, not a box no one
# answers (a wait without end)
rm -f "$checkout/docs/tambrin_template.png" "$checkout/docs/tambrin_map.png"
# (and with an area code the database lacks)
for wrong in "s/--block [^ ]+/--block 9999/" "s/--area [^ ]+/--area EI/"; do
  command=$(printf '%s\n' "$readme" | sed -E "$wrong")
  status=0
  (cd "$checkout" && timeout 120 bash -c "$command" >"$work/step.out" 2>&1) || status=$?
  [ "$status" -eq 1 ] || fail "$command ended with $status, not 1: $(cat "$work/step.out")"
  grep -Eq 'has no block "9999"|there is no area of the code EI' "$work/step.out" ||
    fail "$command does not name what its lists lack: $(cat "$work/step.out")"
  for picture in tambrin_template.png tambrin_map.png; do
    [ ! -e "$checkout/docs/$picture" ] || fail "$command wrote docs/$picture"
  done
done
echo "the $step picture commands ran as written; a block or area the lists lack is refused"
