#!/usr/bin/env bash
# Game files kept from an earlier build (tests/fixtures/old-files), from the outside: the
# headless player replays each to the totals that build printed, and the program's analysis
# prints the same JSON values as that build did (the same words and numbers; the order of the
# keys and how a number is written may change).
source "$(dirname "$0")/lib.sh" "$1"
OLD=$(cd "$(dirname "$0")/../fixtures/old-files" && pwd)

for game in classic professional; do
  note "$game.zgame"
  "$BUILD/tools/zindaro-autoplay" --replay "$OLD/$game.zgame" >"$WORK/$game.replay.txt" 2>&1 \
    || fail "the replay of $game.zgame failed: $(cat "$WORK/$game.replay.txt")"
  cmp -s "$OLD/$game.replay.txt" "$WORK/$game.replay.txt" \
    || fail "the replay of $game.zgame ends otherwise: $(diff "$OLD/$game.replay.txt" "$WORK/$game.replay.txt")"
  env -u DISPLAY QT_QPA_PLATFORM=offscreen "$BUILD/zindaro" --analyse "$OLD/$game.zgame" --json \
    >"$WORK/$game.analysis.json" 2>"$WORK/err.txt" || fail "the analysis of $game.zgame failed: $(cat "$WORK/err.txt")"
  python3 -c 'import json, sys; sys.exit(json.load(open(sys.argv[1])) != json.load(open(sys.argv[2])))' \
    "$OLD/$game.analysis.json" "$WORK/$game.analysis.json" \
    || fail "the analysis of $game.zgame is not what it was: $(cat "$WORK/$game.analysis.json")"
done
echo "old files test passed"
