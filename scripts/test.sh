#!/usr/bin/env bash
# Sets up, builds and runs every test with ctest. Window tests run offscreen. The data tests
# run a second time (<name>_pg) on a throw-away PostgreSQL server started here and stopped
# at the end, whatever the outcome.
#   --sanitize  builds into build-sanitize under AddressSanitizer and UndefinedBehaviorSanitizer
#               and runs the whole suite there; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
if [ "${1:-}" = "--sanitize" ]; then
  export KORVO_BUILD_DIR="${KORVO_SANITIZE_DIR:-build-sanitize}" KORVO_BUILD_TYPE=Debug
  bash scripts/build.sh -DKORVO_SANITIZE=ON -DKORVO_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  bash scripts/build.sh
fi
eval "$(bash scripts/pgtest.sh start)"
trap 'bash scripts/pgtest.sh stop "${KORVO_TEST_PG_DIR:-}"' EXIT
if [ -n "${KORVO_TEST_PG_ERROR:-}" ]; then
  echo "PostgreSQL test server: ${KORVO_TEST_PG_ERROR}" >&2
fi
ctest --test-dir "${KORVO_BUILD_DIR:-build}" --output-on-failure --timeout 600 -j "$(nproc)"
