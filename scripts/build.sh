#!/usr/bin/env bash
# Configures and builds Korvo into ./build (or $KORVO_BUILD_DIR). Extra arguments go to
# cmake when it configures, e.g. -DKORVO_SANITIZE=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${KORVO_BUILD_DIR:-build}"
LAUNCHER=()
if command -v ccache >/dev/null; then
  # Precompiled headers need these for ccache to reuse objects.
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE="${KORVO_BUILD_TYPE:-RelWithDebInfo}" "${LAUNCHER[@]}" "$@" >/dev/null
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
