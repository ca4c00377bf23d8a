#!/usr/bin/env bash
# A game left by closing the window and continued on the next start, on the real program under
# Xvfb: two throws, the close box, "Continue Game" on the main menu brings back the screen that
# was left, the game is played to its end and the Scores screen has it. Screenshots go to $SHOTS
# when that is set.
source "$(dirname "$0")/lib.sh" "$1"
export XDG_DATA_HOME=$HOME/.local/share
HISTORY=$XDG_DATA_HOME/Qorv/Zindaro/zindaro.sqlite

start_x 1024x768

# At 800 x 600: the main items centred 50 pixels apart, Continue Game above Classic Game.
MENU_X=400
continue_item() { click $MENU_X 175; }
classic_game() { click $MENU_X 230; }
scores_item() { click $MENU_X 330; }
start_game_item() { click 700 555; }
# The sheet's row N on the game screen (sheet at 16, 150).
row_point() { echo 116 $((150 + 7 + 21 * $1 + 10)); }
throw_dice() { click 600 300; wait_rest; }
record_row() {
  local rx ry
  read -r rx ry < <(row_point "$1")
  click "$rx" "$ry"
  wait_fact "record player=1 row=$1"
}
sql() { sqlite3 "$HISTORY" "$1"; }

note "a classic game for one: two throws, then the close box"
start_game
WID=$(wait_window)
wait_drawn "$WID"
shot 01-menu-before
classic_game
wait_fact "screen classic-setup"
click 420 196   # Player 1's name box
xdotool key ctrl+a
xdotool type --delay 30 "Resumer"
start_game_item
wait_fact "turn player=1"
throw_dice
record_row 1
throw_dice
shot 02-left
"$BUILD/tests/wm-close" "$WID"
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC after closing: $(cat "$WORK/game.log")"
[ "$(sql "SELECT count(*) FROM saved_game")" = 1 ] || fail "no game kept for later"
[ "$(sql "SELECT count(*) FROM games")" = 0 ] || fail "the game left was written as ended"

note "the next start offers Continue Game, which brings back the screen left"
start_game
WID=$(wait_window)
wait_drawn "$WID"
shot 03-menu-continue
ae=$(compare -metric AE -fuzz 2% "$WORK/01-menu-before.png" "$WORK/03-menu-continue.png" null: 2>&1 || true)
[ "${ae%% *}" -gt 500 ] || fail "the main menu looks as it did without a game to continue ($ae pixels differ)"
continue_item
wait_rest
shot 04-continued
ae=$(compare -metric AE -fuzz 2% "$WORK/02-left.png" "$WORK/04-continued.png" null: 2>&1 || true)
[ "${ae%% *}" -lt 200 ] || fail "the continued game differs from the one left ($ae pixels)"

note "the game played to its end"
record_row 2
for row in $(seq 3 12); do
  throw_dice
  record_row "$row"
done
wait_fact "screen results"
wait_fact "game-ended finished=1"
shot 05-results
[ "$(sql "SELECT count(*) FROM games WHERE finished = 1")" = 1 ] || fail "the finished game is not in the history once"
[ "$(sql "SELECT count(*) FROM games")" = 1 ] || fail "$(sql "SELECT count(*) FROM games") games in the history"
[ "$(sql "SELECT count(*) FROM scores")" = 12 ] || fail "$(sql "SELECT count(*) FROM scores") scores in the history"
[ "$(sql "SELECT name FROM players")" = Resumer ] || fail "the player is $(sql "SELECT name FROM players")"
[ "$(sql "SELECT count(*) FROM saved_game")" = 0 ] || fail "the ended game is still kept for later"

note "Scores shows the game"
click 400 300   # leaves the results
wait_fact "screen menu"
shot 06-menu-after
scores_item
wait_fact "screen scores"
shot 07-scores
# The top ten's first line: its rank and total in the screen's maroon ink.
ink=$(convert "$WORK/07-scores.png" -crop 320x24+20+234 +repage -fx '(r>0.35 && g<0.15 && b<0.15) ? 1 : 0' \
  -format '%[fx:int(mean*w*h)]' info:)
[ "$ink" -gt 50 ] || fail "no line in the top ten ($ink ink pixels)"
"$BUILD/tests/wm-close" "$WID"
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC"

note "no game to continue after that"
start_game
WID=$(wait_window)
wait_drawn "$WID"
shot 08-menu-plain
ae=$(compare -metric AE -fuzz 2% "$WORK/01-menu-before.png" "$WORK/08-menu-plain.png" null: 2>&1 || true)
[ "${ae%% *}" -lt 200 ] || fail "Continue Game is still offered ($ae pixels differ)"
"$BUILD/tests/wm-close" "$WID"
wait_exit 10
echo "resume test passed"
