#!/usr/bin/env bash
# Sets up, builds and runs every test with ctest. Window tests run offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${KORVO_BUILD_DIR:-build}" --output-on-failure --timeout 600 -j "$(nproc)"
