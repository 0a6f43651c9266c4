#!/usr/bin/env bash
# Sets up, builds and starts Korvo on the embedded SQLite database in the default home
# (~/.local/share/korvo). Extra arguments go to korvo, e.g. --home DIR.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
exec "${KORVO_BUILD_DIR:-build}/src/app/korvo" "$@"
