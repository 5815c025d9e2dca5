#!/usr/bin/env bash
# Installs what is missing, builds, and starts the Varn3D window, opening the document
# given as argument (for example ./run.sh lesson.sgf).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  cat >&2 <<'MSG'
Varn3D is built, but there is no display to show its window on.
Run it on a desktop, or under a virtual X server:
  xvfb-run -a -s "-screen 0 1280x1024x24" build/src/varn3d [DOCUMENT.sgf]
To draw a document without any display:
  build/src/varn3d-cli render DOCUMENT.sgf -o page.png
MSG
  exit 1
fi
exec build/src/varn3d "$@"
