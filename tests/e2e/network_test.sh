#!/usr/bin/env bash
# Whole games across machines on the loopback address, every copy a zindaro-autoplay: a host and
# two joiners play a classic game (over IPv4, and over IPv6 where the machine has ::1) and a host
# and one joiner a professional one; every copy ends with the same totals. A joiner with the wrong
# code is refused with the reason; when the host leaves, every copy ends the game early in order.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
AUTO=$BUILD/tools/zindaro-autoplay
WORK=$(mktemp -d)
PIDS=()
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; for f in "$WORK"/*.err; do echo "== $f"; tail -5 "$f"; done >&2; exit 1; }
CODE=KM3RT7WX
# The code goes in a file (or standard input), never on the command line where ps shows it.
echo "$CODE" >"$WORK/code"

# Starts a host on ADDRESS with the given options; sets PORT (the host tells it on its first line,
# waited for with a deadline of 10 s).
start_host() {
  local name=$1 address=$2; shift 2
  # Emptied here, not by the redirection below: that one happens in the background, and the
  # loop would first read the port of the last host of this name.
  : >"$WORK/$name.out"
  timeout 120 "$AUTO" --host 0 --listen "$address" --code-file "$WORK/code" --timeout-ms 100000 "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" &
  PIDS+=($!)
  HOST_PID=$!
  # Its first line, read as soon as it is written (10 s at most); the follower ends with the host.
  local line="" follow
  exec {follow}< <(exec tail -n +1 -f --pid="$HOST_PID" "$WORK/$name.out" 2>/dev/null)
  IFS= read -r -t 10 -u "$follow" line || true
  exec {follow}<&-
  PORT=$(sed -n 's/^listening: \([0-9]*\) .*/\1/p' <<<"$line")
  if [ -z "$PORT" ]; then
    kill -0 "$HOST_PID" 2>/dev/null || fail "the host $name did not start"
    fail "the host $name told no port"
  fi
  [[ $line == *" tls" ]] || fail "the host $name is not on TLS"
}
join() {
  local name=$1 target=$2; shift 2
  timeout 120 "$AUTO" --join "$target" --code-file "$WORK/code" --timeout-ms 100000 --name "$name" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err" &
  PIDS+=($!)
  eval "PID_$name=$!"
}
status_of() { local rc=0; wait "$1" || rc=$?; echo $rc; }
totals() { tail -1 "$WORK/$1.out"; }

# A classic game: a host's computer and two joiners.
for net in "127.0.0.1 127.0.0.1" "::1 [::1]"; do
  set -- $net
  if [ "$1" = ::1 ] && ! ip -6 addr show lo 2>/dev/null | grep -q "::1"; then
    echo "-- no ::1 here: the IPv6 game is left out"
    continue
  fi
  start_host host "$1" --remote 2 --seed 11
  join ann "$2:$PORT"
  join bob "$2:$PORT" --expert
  for who in ann bob; do
    pid=$(eval echo \$PID_$who)
    rc=0; wait "$pid" || rc=$?
    [ "$rc" = 0 ] || fail "$who over $1 ended with status $rc"
  done
  rc=0; wait "$HOST_PID" || rc=$?
  [ "$rc" = 0 ] || fail "the host over $1 ended with status $rc"
  grep -q '^totals: [0-9]* [0-9]* [0-9]*$' "$WORK/host.out" || fail "the host's last line: $(totals host)"
  [ "$(totals ann)" = "$(totals host)" ] && [ "$(totals bob)" = "$(totals host)" ] ||
    fail "over $1 the totals differ: host $(totals host), ann $(totals ann), bob $(totals bob)"
  echo "-- classic over $1: $(totals host)"
done

# A professional game: the host's computer against one joiner, an expert; both keep the record,
# which anyone can check afterwards: every throw's seed from the values, the game played alone.
start_host host 127.0.0.1 --professional --remote 1 --seed 3 --save-game "$WORK/host.zshared"
join cleo "127.0.0.1:$PORT" --expert --save-game "$WORK/cleo.zshared"
rc=0; wait "$PID_cleo" || rc=$?
[ "$rc" = 0 ] || fail "cleo ended with status $rc"
rc=0; wait "$HOST_PID" || rc=$?
[ "$rc" = 0 ] || fail "the professional host ended with status $rc"
grep -q '^totals: [0-9-]* [0-9-]*$' "$WORK/host.out" || fail "the professional host's last line: $(totals host)"
[ "$(totals cleo)" = "$(totals host)" ] || fail "professional totals differ: $(totals host) / $(totals cleo)"
echo "-- professional: $(totals host)"
for who in host cleo; do
  "$AUTO" --check "$WORK/$who.zshared" >"$WORK/check.out" 2>"$WORK/check.err" || fail "$who's record does not check: $(cat "$WORK/check.err")"
  [ "$(tail -1 "$WORK/check.out")" = "$(totals host)" ] || fail "$who's record gives $(tail -1 "$WORK/check.out")"
done
# One revealed value changed (the first throw's first hex digit of copy 1, one up): the record
# is refused.
perl -pe 'if (!$done && /^throw /) { s/( 1:)([0-9a-f])/$1 . sprintf("%x", (hex($2) + 1) % 16)/e; $done = 1 }' \
  "$WORK/host.zshared" >"$WORK/bad.zshared"
cmp -s "$WORK/host.zshared" "$WORK/bad.zshared" && fail "the record was not changed for the check"
rc=0; "$AUTO" --check "$WORK/bad.zshared" >/dev/null 2>"$WORK/check.err" || rc=$?
[ "$rc" = 1 ] && grep -q "the throw's seed is not the one its values give" "$WORK/check.err" ||
  fail "a changed value was not caught: $rc $(cat "$WORK/check.err")"

# The wrong code is refused, with the reason, and the game still waits for its joiner.
start_host host 127.0.0.1 --remote 1 --seed 5
rc=0
timeout 60 "$AUTO" --join "127.0.0.1:$PORT" --code-file - <<<ACDEFGHJ --timeout-ms 20000 >"$WORK/eve.out" 2>"$WORK/eve.err" || rc=$?
[ "$rc" = 1 ] || fail "a wrong code ended with status $rc"
grep -q "refused: wrong code" "$WORK/eve.err" || fail "a wrong code was not told: $(cat "$WORK/eve.err")"
join dan "127.0.0.1:$PORT"
rc=0; wait "$PID_dan" || rc=$?
[ "$rc" = 0 ] || fail "dan after the refused joiner ended with status $rc"
wait "$HOST_PID" || fail "the host after a refused joiner failed"
[ "$(totals dan)" = "$(totals host)" ] || fail "totals after a refused joiner differ"

# The host leaves after ten throws: both joiners end the game early, in order.
start_host host 127.0.0.1 --remote 2 --seed 9 --leave-after 10
join fay "127.0.0.1:$PORT"
join gus "127.0.0.1:$PORT"
for who in fay gus; do
  pid=$(eval echo \$PID_$who)
  rc=0; wait "$pid" || rc=$?
  [ "$rc" = 3 ] || fail "$who ended with status $rc when the host left"
  grep -q "^ended early: the host left$" "$WORK/$who.out" || fail "$who did not say the host left: $(cat "$WORK/$who.out")"
done
rc=0; wait "$HOST_PID" || rc=$?
[ "$rc" = 3 ] || fail "the leaving host ended with status $rc"
echo "-- the host left: every copy ended early"
