#!/usr/bin/env bash
# Installs what is missing, builds, and starts Varn3D.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j2
exec build/src/varn3d-cli --help
