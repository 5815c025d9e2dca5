#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test; then the core tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzzers. Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install_deps.sh

werror=OFF
[ "${CI:-}" = true ] && werror=ON

cmake -S . -B build -G Ninja -DVARN3D_WERROR=$werror >/dev/null
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2

# The core tests again under AddressSanitizer and UndefinedBehaviorSanitizer, in the clang
# build the fuzzers use; then fuzz the file reader and the formula compiler briefly (any
# finding fails the run).
scripts/sanitized_build.sh
ctest --test-dir build-fuzz -L core --output-on-failure -j2
scripts/run_fuzzers.sh
