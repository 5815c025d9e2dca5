#!/usr/bin/env bash
# Builds the libFuzzer targets (scripts/sanitized_build.sh) and runs each one, briefly by
# default or for hours with --long (FUZZ_LONG=1).
#
# Brief (FUZZ_SECONDS per target, default 20; the reader 60): a fixed seed, the corpus in
# build-fuzz; non-zero when a target crashes, times out or a sanitizer reports.
# Long (FUZZ_SECONDS per target, default 4 hours; FUZZ_JOBS workers, default 1): the corpus
# is kept between runs in FUZZ_CACHE (default ${XDG_CACHE_HOME:-~/.cache}/varn3d-fuzz), the
# fuzzer goes on after a finding, and every finding is copied into the target's regression
# fixtures, which the core tests replay; non-zero when anything was found.
set -euo pipefail
cd "$(dirname "$0")/.."

long="${FUZZ_LONG:-0}"
for arg in "$@"; do
  case "$arg" in
    --long) long=1 ;;
    *) echo "usage: $0 [--long]" >&2; exit 1 ;;
  esac
done
[ "$long" = 0 ] || long=1

if [ "$long" = 1 ]; then
  default_seconds=14400
  declare -A target_seconds=()
else
  default_seconds=20
  declare -A target_seconds=([sgf_reader_fuzz]="${FUZZ_SECONDS:-60}")
fi
seconds="${FUZZ_SECONDS:-$default_seconds}"
# Inputs each target starts from, and where its findings are kept as regression fixtures.
declare -A target_seeds=(
  [sgf_reader_fuzz]=tests/fixtures
  [expr_fuzz]=tests/fixtures/fuzz/formulas)
declare -A target_fixtures=(
  [sgf_reader_fuzz]=tests/fixtures/fuzz
  [expr_fuzz]=tests/fixtures/fuzz/formulas)
declare -A fixture_extension=([sgf_reader_fuzz]=.sgf [expr_fuzz]=.txt)
cache="${FUZZ_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/varn3d-fuzz}"
scripts/sanitized_build.sh fuzz_targets

# The libFuzzer options and corpus folders of a target, into the array `args`.
fuzz_args() {
  local name=$1 corpus=$2
  args=(-max_total_time="${target_seconds[$name]:-$seconds}" -timeout=10 -rss_limit_mb=2048)
  [ -f "tests/fuzz/$name.dict" ] && args+=(-dict="tests/fuzz/$name.dict")
  args+=("$corpus")
  local seeds="${target_seeds[$name]:-}"
  [ -n "$seeds" ] && args+=("$seeds")
  return 0
}

run_brief() {
  local target=$1 name=$2
  local corpus="build-fuzz/corpus/$name" log="build-fuzz/$name.log"
  mkdir -p "$corpus"
  fuzz_args "$name" "$corpus"
  # A fixed seed makes a run repeatable: a finding can be replayed, and CI explores what
  # the last run here explored.
  echo "fuzzing $name for ${args[0]#*=}s"
  if ! "$target" -seed=1 "${args[@]}" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    echo "$name failed; the input that did it is named in $log" >&2
    exit 1
  fi
}

# Copies the findings of a long run into the target's fixtures, named by kind and content,
# and moves them aside so that a fixture renamed or removed later is not copied back.
save_findings() {
  local name=$1 findings=$2
  local fixtures="${target_fixtures[$name]:-}"
  local finding base hash
  for finding in "$findings"/*; do
    [ -f "$finding" ] || continue
    base=$(basename "$finding")
    if [ -n "$fixtures" ]; then
      hash=$(sha1sum "$finding" | cut -c1-12)
      mkdir -p "$fixtures"
      cp "$finding" "$fixtures/${base%%-*}-$hash${fixture_extension[$name]:-}"
      echo "$name: $fixtures/${base%%-*}-$hash${fixture_extension[$name]:-}" >&2
    else
      echo "$name: $cache/$name/saved/$base (no fixture folder for this target)" >&2
    fi
    mkdir -p "$cache/$name/saved"
    mv "$finding" "$cache/$name/saved/"
    found=$((found + 1))
  done
}

run_long() {
  local target=$1 name=$2
  local corpus="$cache/$name/corpus" findings="$cache/$name/findings/"
  local log="$cache/$name/last.log"
  mkdir -p "$corpus" "$findings"
  fuzz_args "$name" "$corpus"
  echo "fuzzing $name for ${args[0]#*=}s; corpus $corpus, log $log"
  # Fork mode keeps fuzzing after a crash, a timeout or running out of memory; what it
  # finds lands in the findings folder. Its own status says little, the findings say all.
  "$target" -fork="${FUZZ_JOBS:-1}" -ignore_crashes=1 -artifact_prefix="$findings" \
    "${args[@]}" >"$log" 2>&1 || true
  grep -E '^#[0-9]+' "$log" | tail -n 1 || true
  save_findings "$name" "$findings"
}

found=0
for target in build-fuzz/tests/fuzz/*_fuzz; do
  name=$(basename "$target")
  if [ "$long" = 1 ]; then
    run_long "$target" "$name"
  else
    run_brief "$target" "$name"
  fi
done
if [ "$found" -gt 0 ]; then
  echo "$found finding(s) saved as regression fixtures (listed above); fix them, then give" \
    "each fixture a name that says what it caught" >&2
  exit 1
fi
