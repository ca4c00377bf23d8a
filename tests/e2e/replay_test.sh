#!/usr/bin/env bash
# Looking back at games in the real program: a game file written by the headless player is
# refused when damaged and watched to the same totals when whole; a person's hold is taken
# back with Ctrl+Z (the game is marked helped); the game just ended is watched again and
# reviewed from the results; the last games list reaches it from the Scores screen and saves
# it to a file another copy reads. Screenshots go to $SHOTS when that is set.
source "$(dirname "$0")/lib.sh" "$1"

GAMES=$WORK/games
mkdir -p "$GAMES"
"$BUILD/tools/zindaro-autoplay" --games 1 --players 2 --expert 2 --seed 31 --save-games "$GAMES" >/dev/null
FILE=$GAMES/game-1.zgame
EXPECTED=$("$BUILD/tools/zindaro-autoplay" --replay "$FILE" | sed -n 's/^totals: //p' | tr ' ' ',')
[ -n "$EXPECTED" ] || fail "the headless replay printed no totals"

note "a damaged file is refused in one line, before any window"
cp "$FILE" "$WORK/bad.zgame"
printf 'x' | dd of="$WORK/bad.zgame" bs=1 seek=150 conv=notrunc 2>/dev/null
RC=0
OUT=$("$BUILD/zindaro" --replay "$WORK/bad.zgame" 2>&1) || RC=$?
[ "$RC" -ne 0 ] || fail "a damaged game file was opened"
[ "$(echo "$OUT" | wc -l)" -eq 1 ] || fail "not one line: $OUT"
echo "$OUT" | grep -q "check sum" || fail "the reason is not told: $OUT"

start_x 1024x768
note "the file watched at once gives the headless totals"
start_game_with() { "$BUILD/zindaro" "$@" >"$GAME_LOG" 2>&1 & GAME_PID=$!; FACTS_SEEN=0; }
start_game_with --replay "$FILE"
WID=$(wait_window)
wait_fact "screen replay"
read -r WX WY WW WH < <(window_geometry "$WID")
shot 01-replay
xdotool key 4   # instant
wait_fact "replay-end" 120
[[ "$FACT" == *" totals=$EXPECTED" ]] || fail "the replay ended with $FACT, the file says $EXPECTED"
xdotool key a
wait_fact "screen analysis"
shot 02-analysis
xdotool key Escape
wait_fact "screen menu"
kill "$GAME_PID"; wait "$GAME_PID" 2>/dev/null || true
GAME_PID=""

note "a person's hold taken back, then the game ended and watched from the results"
start_game
WID=$(wait_window)
wait_drawn "$WID"
name_first_player "Ada"
click 700 555   # Start Game
wait_fact "turn player=1"
xdotool key space
wait_rest
xdotool key 1
wait_fact "held count=1"
xdotool key ctrl+z
wait_fact "held count=0"
wait_fact "helped"
shot 02-undone
xdotool key e
wait_fact "end-game-asked"
xdotool key Return
wait_fact "screen results"
wait_fact "game-ended finished=0"
shot 03-results
xdotool key w
wait_fact "screen replay"
xdotool key 4
wait_fact "replay-end" 60
xdotool key Escape
wait_fact "screen results"
xdotool key a
wait_fact "screen analysis"
xdotool key Escape
wait_fact "screen results"
xdotool key Escape
wait_fact "screen menu"

note "the Scores screen's last games: the game is there, marked helped, and saved to a file"
click 400 330   # Scores
wait_fact "screen scores"
xdotool key g
wait_fact "screen games"
shot 04-games
xdotool key s
saved() { SAVED=$(find "$HOME" -name 'zindaro-*.zgame' | head -1); [ -n "$SAVED" ]; }
until_true 10 "no game file was saved" saved
grep -q '^helped: yes$' "$SAVED" || fail "the saved game is not marked helped: $(head -8 "$SAVED")"
grep -q '^player: person Ada$' "$SAVED" || fail "the saved game lost its player: $(head -8 "$SAVED")"
"$BUILD/tools/zindaro-autoplay" --replay "$SAVED" | grep -q '^totals: ' || fail "another copy cannot replay the saved game"
"$BUILD/zindaro" --analyse "$SAVED" --json | grep -q '"name":"Ada"' || fail "the saved game cannot be analysed"
xdotool key Escape
wait_fact "screen scores"
echo "replay: ok"
