#!/usr/bin/env bash
# Prints the state of the user's own Tambrin folders, the registry's
# (~/.config/Tambrin) and the work folder (~/Tambrin), of the home folder
# given (default: $HOME): a line per folder, file and link below them with
# its type, mode and size and the SHA-256 of its bytes, or "missing" for a
# folder that is not there.  Two states of a run compared tell whether the
# run changed the user's settings or files.
#   scripts/home-state.sh [HOME_FOLDER]
set -uo pipefail
home=${1:-${HOME:-$(getent passwd "$(id -u)" | cut -d: -f6)}}
for folder in "$home/.config/Tambrin" "$home/Tambrin"; do
  if [ ! -e "$folder" ] && [ ! -L "$folder" ]; then
    echo "$folder missing"
    continue
  fi
  echo "$folder $(stat -c '%F %a' "$folder")"
  (cd "$folder" && find . -mindepth 1 \( -type f -printf '%P f %m %s ' -exec sha256sum {} \; \) \
      -o -printf '%P %y %m %l\n' | sed 's/  \..*$//' | LC_ALL=C sort) | sed "s|^|$folder/|"
done
