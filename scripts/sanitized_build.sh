#!/usr/bin/env bash
# Builds build-fuzz with clang 14, AddressSanitizer and UndefinedBehaviorSanitizer: the core,
# its tests and the libFuzzer targets, so the core is compiled once for both. Builds the
# targets named on the command line, or everything.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DVARN3D_FUZZ=ON -DVARN3D_CORE_ONLY=ON -DVARN3D_BENCH=OFF >/dev/null
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake --build build-fuzz -j2 "${targets[@]}"
