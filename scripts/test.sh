#!/usr/bin/env bash
# Sets up, builds and runs every test with ctest. Window tests run offscreen. The data tests
# run a second time (<name>_pg) on a throw-away PostgreSQL server started here and stopped
# at the end, whatever the outcome.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
eval "$(bash scripts/pgtest.sh start)"
trap 'bash scripts/pgtest.sh stop "${KORVO_TEST_PG_DIR:-}"' EXIT
if [ -n "${KORVO_TEST_PG_ERROR:-}" ]; then
  echo "PostgreSQL test server: ${KORVO_TEST_PG_ERROR}" >&2
fi
ctest --test-dir "${KORVO_BUILD_DIR:-build}" --output-on-failure --timeout 600 -j "$(nproc)"
