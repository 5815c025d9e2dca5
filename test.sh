#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the core tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh

werror=OFF
[ "${CI:-}" = true ] && werror=ON

cmake -S . -B build -G Ninja -DVARN3D_WERROR=$werror >/dev/null
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARN3D_SANITIZE=ON \
  -DVARN3D_CORE_ONLY=ON -DVARN3D_WERROR=$werror >/dev/null
cmake --build build-asan -j2
ctest --test-dir build-asan -L core --output-on-failure -j2

# Fuzz the file reader and the formula compiler briefly; any finding fails the run.
scripts/run_fuzzers.sh
