#!/usr/bin/env bash
# The game history from the outside: the command line lists and runs the export, without a
# display, from the history in the player's data folder.
source "$(dirname "$0")/lib.sh" "$1"
export XDG_DATA_HOME=$HOME/.local/share
HISTORY=$XDG_DATA_HOME/Qorv/Zindaro/zindaro.sqlite

note "--help names the export"
env -u DISPLAY "$BUILD/zindaro" --help >"$WORK/help.txt" 2>&1 || fail "--help failed: $(cat "$WORK/help.txt")"
grep -q -- "--export-history" "$WORK/help.txt" || fail "--help does not list --export-history: $(cat "$WORK/help.txt")"

note "an export of no history is a header line"
env -u DISPLAY "$BUILD/zindaro" --export-history "$WORK/empty.csv" || fail "export of an empty history failed"
[ "$(wc -l <"$WORK/empty.csv")" = 1 ] || fail "an empty history exports $(wc -l <"$WORK/empty.csv") lines"

note "an export of made-up games: one line per player per game"
mkdir -p "$(dirname "$HISTORY")"
"$BUILD/tools/zindaro-history" --games 40 --seed 3 "$HISTORY" || fail "zindaro-history failed"
players=$(sqlite3 "$HISTORY" "SELECT count(*) FROM players")
env -u DISPLAY "$BUILD/zindaro" --export-history "$WORK/history.csv" || fail "export failed"
lines=$(($(wc -l <"$WORK/history.csv") - 1))
[ "$lines" = "$players" ] || fail "$lines lines exported for $players players"
[ "$(cut -d, -f1 "$WORK/history.csv" | sort -u | grep -c '^[0-9]')" = 40 ] || fail "not 40 games in the export"

note "an export to a folder that does not exist fails with a reason"
if env -u DISPLAY "$BUILD/zindaro" --export-history "$WORK/no/such/folder.csv" 2>"$WORK/err.txt"; then
  fail "an export to a missing folder succeeded"
fi
grep -q "cannot" "$WORK/err.txt" || fail "no reason given: $(cat "$WORK/err.txt")"
echo "PASS"
