#!/usr/bin/env bash
# Builds the libFuzzer targets with clang 14, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-fuzz and runs each one for a bounded time (FUZZ_SECONDS, default 20).
# Non-zero when a target crashes, times out or a sanitizer reports.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
# Targets that need longer or start from a seed corpus.
declare -A target_seconds=([sgf_reader_fuzz]="${FUZZ_SECONDS:-60}")
declare -A target_seeds=([sgf_reader_fuzz]=tests/fixtures)
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DVARN3D_FUZZ=ON -DVARN3D_CORE_ONLY=ON -DVARN3D_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 --target fuzz_targets

for target in build-fuzz/tests/fuzz/*_fuzz; do
  name=$(basename "$target")
  corpus="build-fuzz/corpus/$name"
  log="build-fuzz/$name.log"
  mkdir -p "$corpus"
  seeds="${target_seeds[$name]:-}"
  [ -n "$seeds" ] && find "$seeds" -type f -exec cp -t "$corpus" {} +
  time_limit="${target_seconds[$name]:-$seconds}"
  # A fixed seed makes a run repeatable: a finding can be replayed, and CI explores what
  # the last run here explored.
  args=(-seed=1 -max_total_time="$time_limit" -timeout=10 -rss_limit_mb=2048)
  [ -f "tests/fuzz/$name.dict" ] && args+=(-dict="tests/fuzz/$name.dict")
  echo "fuzzing $name for ${time_limit}s"
  if ! "$target" "${args[@]}" "$corpus" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "$name failed; the input that did it is named in $log" >&2
    exit 1
  fi
done
