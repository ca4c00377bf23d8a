#!/usr/bin/env bash
# The two command-line tools with good and bad arguments: numbers are range-checked as the
# 64-bit values they are read as, an empty path is refused, and an output that cannot be written
# (/dev/full) ends the run with an error instead of a file silently cut short.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
TOOLS=$BUILD/tools
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# expected status | tool | arguments (one line each; a guard of 60 s against a hang)
CASES=$(cat <<'TABLE'
0|zindaro-autoplay|--games 2 --players 3
2|zindaro-autoplay|--games 1 --players 4294967298
2|zindaro-autoplay|--games 1 --players -4294967295
2|zindaro-autoplay|--games 1 --players 0
2|zindaro-autoplay|--games 1 --players 6
2|zindaro-autoplay|--games 1 --players 99999999999999999999
2|zindaro-autoplay|--games 1 --trace
1|zindaro-autoplay|--games 20 --trace /dev/full
1|zindaro-autoplay|--games 1 --trace /nonexistent-folder/trace.jsonl
0|zindaro-throws|--throws 3 --frame-ms 1
0|zindaro-throws|--throws 3 --frame-ms 1000
2|zindaro-throws|--throws 3 --frame-ms 1e-14
2|zindaro-throws|--throws 3 --frame-ms 0.999
2|zindaro-throws|--throws 3 --frame-ms 1000.5
0|zindaro-throws|--throws 3 --stall-every 2 --stall-ms 1000
2|zindaro-throws|--throws 3 --stall-every 2 --stall-ms 1e-14
2|zindaro-throws|--throws 3 --stall-every 2 --stall-ms 1001
2|zindaro-throws|--throws 3 --stall-every 18446744073709551617 --stall-ms 50
2|zindaro-throws|--throws 18446744073709551616
TABLE
)
while IFS='|' read -r want tool args; do
  rc=0
  # shellcheck disable=SC2086
  timeout 60 "$TOOLS/$tool" $args >"$WORK/out" 2>"$WORK/err" || rc=$?
  [ "$rc" = "$want" ] || fail "$tool $args: status $rc, not $want: $(head -c 300 "$WORK/err")"
  if [ "$want" != 0 ] && [ "$rc" != 124 ]; then
    [ -s "$WORK/err" ] || fail "$tool $args failed without a word"
  fi
done <<<"$CASES"

# The empty path itself (an argument the table's word splitting cannot carry).
rc=0
"$TOOLS/zindaro-autoplay" --games 1 --trace "" >/dev/null 2>"$WORK/err" || rc=$?
[ "$rc" = 2 ] || fail "--trace \"\": status $rc, not 2"

# A trace that can be written is whole: one line per decision and an end line per game.
"$TOOLS/zindaro-autoplay" --games 3 --trace "$WORK/trace.jsonl" >/dev/null
[ "$(grep -c '"end":true' "$WORK/trace.jsonl")" = 3 ] || fail "the trace lacks its end lines"
tail -c 1 "$WORK/trace.jsonl" | od -c | grep -q '\\n' || fail "the trace ends in the middle of a line"

# The review of every game: the expert loses nothing and is accurate every time; the ordinary
# computer loses points on some decisions.
review() { "$TOOLS/zindaro-autoplay" --games 4 --players 2 --seed 5 --review "$@"; }
out=$(review --expert 1)
echo "$out" | grep -q '"mean_points_lost":\[0,' || fail "the expert lost points: $out"
echo "$out" | grep -q '"accuracy":\[1,' || fail "the expert was not accurate every time: $out"
echo "$out" | grep -Eq '"mean_points_lost":\[0,[1-9][0-9]*\.' || fail "the ordinary computer lost nothing: $out"

# Statistics to a full output: an error, not a silent loss.
rc=0
"$TOOLS/zindaro-throws" --throws 2 >/dev/full 2>/dev/null || rc=$?
[ "$rc" = 1 ] || fail "zindaro-throws into /dev/full: status $rc, not 1"
rc=0
"$TOOLS/zindaro-autoplay" --games 1 >/dev/full 2>/dev/null || rc=$?
[ "$rc" = 1 ] || fail "zindaro-autoplay into /dev/full: status $rc, not 1"
echo "tools test passed"
