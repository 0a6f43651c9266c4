#!/usr/bin/env bash
# Builds and runs every benchmark under bench/ (not part of the tests). Pass a name to run
# one, e.g. scripts/bench.sh bench_database. With --json the figures alone go to standard
# output as a JSON array, one object per figure (name, value, unit, goal), so that a run
# can be compared with the last; the benchmarks' own lines go to standard error.
# Measure with a Release build: KORVO_BUILD_TYPE=Release KORVO_BUILD_DIR=build-release.
set -euo pipefail
cd "$(dirname "$0")/.."
json=false
only=""
for arg in "$@"; do
  case "$arg" in
    --json) json=true ;;
    *) only="$arg" ;;
  esac
done
bash scripts/build.sh >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
dir="${KORVO_BUILD_DIR:-build}/bench"
figures=()
# The start-up is measured on an X server, as a workstation starts the program: offscreen
# there is no display connection and no fonts to set up for a bare window. Without Xvfb it
# runs offscreen as well.
run() {
  if [ "$(basename "$1")" = bench_startup ] && command -v xvfb-run >/dev/null; then
    env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}" \
      xvfb-run -a -s "-screen 0 1600x1000x24" "$1"
  else
    "$1"
  fi
}
for b in "$dir"/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  name="$(basename "$b")"
  if [ -n "$only" ] && [ "$only" != "$name" ]; then continue; fi
  if ! $json; then
    echo "== $name"
    run "$b" | grep -v '^@figure ' || true
    continue
  fi
  echo "== $name" >&2
  # A benchmark that misses its goal still gives its figures.
  while IFS= read -r line; do
    if [[ "$line" == "@figure "* ]]; then
      figures+=("${line#@figure }")
    else
      echo "$line" >&2
    fi
  done < <(run "$b" || true)
done
if $json; then
  echo "["
  for i in "${!figures[@]}"; do
    sep=","
    [ "$i" -eq $((${#figures[@]} - 1)) ] && sep=""
    echo "  ${figures[$i]}$sep"
  done
  echo "]"
fi
