#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang into build-fuzz and runs them.
#   scripts/fuzz.sh TARGET SECONDS   one target (bank6cfg, ordernumber, localsettings, korvoini,
#                                    columnstate, expression, template) for SECONDS
#   scripts/fuzz.sh --all SECONDS    each target for SECONDS
#   scripts/fuzz.sh --list           the targets
# KORVO_FUZZ_SEED and KORVO_FUZZ_RUNS make a run repeatable: the same seed, the same number
# of inputs and a fresh build-fuzz/corpus explore exactly the same inputs again (CI does
# this, so a run that passed here passes there). Without them each run explores new inputs.
# Starts from the seed corpus in fuzz/corpus/TARGET; what the fuzzer adds goes to
# build-fuzz/corpus/TARGET, crashes to build-fuzz/crashes/TARGET/. A crash fails the run: fix
# it, add its input to fuzz/corpus/TARGET and a regular test.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${KORVO_FUZZ_DIR:-build-fuzz}"

targets() { for f in fuzz/fuzz_*.cpp; do basename "$f" .cpp | sed 's/^fuzz_//'; done; }

if [ "${1:-}" = "--list" ]; then targets; exit 0; fi
if [ $# -ne 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET|--all SECONDS" >&2
  exit 2
fi
if [ "$1" = "--all" ]; then selected=$(targets); else selected="${1#fuzz_}"; fi
seconds="$2"

bash scripts/setup.sh
LAUNCHER=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -DKORVO_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" "${LAUNCHER[@]}" >/dev/null
build_targets=()
for t in $selected; do build_targets+=(--target "fuzz_$t"); done
cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${build_targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Qt's hash seed would change the coverage from run to run.
export QT_HASH_SEED=0
repeat=()
[ -n "${KORVO_FUZZ_SEED:-}" ] && repeat+=(-seed="$KORVO_FUZZ_SEED")
[ -n "${KORVO_FUZZ_RUNS:-}" ] && repeat+=(-runs="$KORVO_FUZZ_RUNS")
failed=()
for t in $selected; do
  binary="$BUILD_DIR/fuzz/fuzz_$t"
  [ -x "$binary" ] || { echo "no fuzz target $t" >&2; exit 2; }
  # Absolute: a target may change its working folder (bank6cfg works in a scratch home).
  corpus="$PWD/$BUILD_DIR/corpus/$t" crashes="$PWD/$BUILD_DIR/crashes/$t"
  mkdir -p "$corpus" "$crashes"
  echo "== $t: ${seconds}s"
  if "$binary" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 -max_len=65536 \
      -print_final_stats=1 "${repeat[@]}" -artifact_prefix="$crashes/" "$corpus" "$PWD/fuzz/corpus/$t" \
      >"$BUILD_DIR/$t.log" 2>&1; then
    grep -E '^stat::number_of_executed_units|^Done ' "$BUILD_DIR/$t.log" || true
  else
    tail -n 40 "$BUILD_DIR/$t.log"
    failed+=("$t")
  fi
done
if ((${#failed[@]})); then
  echo "fuzzing found crashes in: ${failed[*]} (inputs in $BUILD_DIR/crashes/)" >&2
  exit 1
fi
