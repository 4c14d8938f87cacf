#!/usr/bin/env bash
# Installs the Debian packages a task needs; quiet and quick when they are
# all there.  Usage: scripts/deps.sh run|test|fuzz|bench
set -euo pipefail
build=(cmake ninja-build g++ ccache mold pkg-config)
# The help page made from README.md.
build+=(cmark)
runtime=(qt6-base-dev qt6-svg-dev libqt6opengl6-dev nettle-dev libsqlite3-dev libshp-dev
         libdxflib-dev libgl-dev libglu1-mesa-dev freeglut3-dev libxlsxwriter-dev xauth xvfb
         fonts-liberation fonts-dejavu-core xterm libpq-dev)
# Files, mails and web pages open in the desktop's programs through xdg-open.
runtime+=(xdg-utils)
# The lease-map window asks the X server to keep its contents.
runtime+=(libxcb1-dev)
# The formatted reports' browser view.
runtime+=(qt6-webengine-dev)
# The report viewer's frames talk to it over a web channel.
runtime+=(qt6-webchannel-dev)
# The 3-D view's AVI recording.
runtime+=(libavformat-dev libavcodec-dev libswscale-dev)
tests=(googletest libgtest-dev libgmock-dev libbenchmark-dev proj-bin libproj-dev libgeos-dev gfortran poppler-utils gdal-bin sqlite3 xlsx2csv
       libreoffice-draw libreoffice-impress
       postgresql)
# A test server whose messages are in another language: the locale's sources.
tests+=(locales)
# Report clauses parsed as Oracle SQL, workbooks read back, SVG output rendered.
tests+=(python3-sqlglot python3-openpyxl librsvg2-bin)
# The font size of every character of a printed page.
tests+=(python3-pdfminer)
# AVI files read back, and the wave files laid under them made.
tests+=(ffmpeg sox)
# The user-path tests: a window manager, input events, the clipboard, a
# terminal, the windows' accessibility tree and screenshots.
tests+=(openbox xdotool xclip tmux x11-utils dbus at-spi2-core python3-pyatspi python3-pil)
# A program killed at a chosen moment of a save.
tests+=(gdb)
# The sanitizer build is clang's, with libFuzzer (cmake/sanitize.cmake).
tests+=(clang-14 libfuzzer-14-dev libclang-rt-14-dev)
# The benchmarks' outside references: QGIS rendering the map's shapefiles.
bench=(python3-qgis)

case "${1:-test}" in
  run)  want=("${build[@]}" "${runtime[@]}" googletest libgtest-dev libgmock-dev libbenchmark-dev libproj-dev) ;;
  test) want=("${build[@]}" "${runtime[@]}" "${tests[@]}") ;;
  fuzz) want=("${build[@]}" "${runtime[@]}" "${tests[@]}") ;;
  bench) want=("${build[@]}" "${runtime[@]}" "${tests[@]}" "${bench[@]}") ;;
  *) echo "usage: $0 run|test|fuzz|bench" >&2; exit 2 ;;
esac

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Run as root, or install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq >/dev/null
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
