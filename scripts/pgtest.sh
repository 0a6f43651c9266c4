#!/usr/bin/env bash
# A throw-away PostgreSQL cluster for the tests: initdb into a temporary folder, a server on a
# free loopback port with its socket in that folder, no system service.
#
#   eval "$(scripts/pgtest.sh start)"   # prints export lines: KORVO_TEST_PG, KORVO_TEST_PG_DIR
#   scripts/pgtest.sh stop "$KORVO_TEST_PG_DIR"
#
# On failure, start prints KORVO_TEST_PG_ERROR with the reason so that the PostgreSQL tests
# fail with it instead of being skipped.
set -uo pipefail

PGBIN="${KORVO_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}"

quote() { printf '%q' "$1"; }

# initdb refuses to run as root: the cluster then belongs to an unprivileged user.
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u "$OWNER" -- "$@"
  else
    "$@"
  fi
}

fail() {
  echo "export KORVO_TEST_PG_ERROR=$(quote "$1")"
  [ -n "${DIR:-}" ] && echo "export KORVO_TEST_PG_DIR=$(quote "$DIR")"
  exit 0
}

free_port() {
  python3 - <<'PY' 2>/dev/null || echo $((20000 + RANDOM % 20000))
import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])
PY
}

start() {
  [ -x "$PGBIN/initdb" ] || fail "PostgreSQL is not installed (no initdb under /usr/lib/postgresql; run scripts/setup.sh)"
  OWNER=$(id -un)
  if [ "$(id -u)" -eq 0 ]; then
    OWNER="${KORVO_PG_USER:-postgres}"
    id "$OWNER" >/dev/null 2>&1 || OWNER=nobody
  fi
  DIR=$(mktemp -d "${TMPDIR:-/tmp}/korvo-pg.XXXXXX") || fail "cannot create a temporary folder"
  chmod 755 "$DIR"
  [ "$(id -u)" -eq 0 ] && chown "$OWNER" "$DIR"
  local user=korvo
  if ! as_owner "$PGBIN/initdb" -D "$DIR/data" -U "$user" -A trust -E UTF8 --locale=C.UTF-8 \
      >"$DIR/initdb.log" 2>&1; then
    fail "initdb failed: $(tail -n 3 "$DIR/initdb.log" | tr '\n' ' ')"
  fi
  local port tries=0
  while :; do
    port=$(free_port)
    if as_owner "$PGBIN/pg_ctl" -D "$DIR/data" -l "$DIR/server.log" -w -t 30 \
        -o "-c listen_addresses=127.0.0.1 -p $port -k $DIR -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
        start >"$DIR/pg_ctl.log" 2>&1; then
      break
    fi
    tries=$((tries + 1))
    [ $tries -ge 3 ] && fail "the PostgreSQL server did not start: $(tail -n 3 "$DIR/server.log" 2>/dev/null | tr '\n' ' ')"
  done
  echo "export KORVO_TEST_PG=$(quote "postgresql://$user@127.0.0.1:$port/postgres")"
  echo "export KORVO_TEST_PG_DIR=$(quote "$DIR")"
  echo "export KORVO_TEST_PG_BIN=$(quote "$PGBIN")"
}

stop() {
  DIR="${1:-${KORVO_TEST_PG_DIR:-}}"
  [ -n "$DIR" ] && [ -d "$DIR" ] || return 0
  OWNER=$(stat -c %U "$DIR")
  if [ -f "$DIR/data/postmaster.pid" ]; then
    as_owner "$PGBIN/pg_ctl" -D "$DIR/data" -m immediate -w stop >/dev/null 2>&1
  fi
  rm -rf "$DIR"
}

case "${1:-}" in
  start) start ;;
  stop) stop "${2:-}" ;;
  *) echo "usage: $0 start | stop DIR" >&2; exit 2 ;;
esac
