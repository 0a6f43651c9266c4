#!/usr/bin/env bash
# Builds and runs every benchmark under bench/ (not part of the tests). Pass a name to run
# one, e.g. scripts/bench.sh bench_database.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
dir="${KORVO_BUILD_DIR:-build}/bench"
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  name="$(basename "$b")"
  if [ $# -gt 0 ] && [ "$1" != "$name" ]; then continue; fi
  echo "== $name"
  "$b"
done
