#!/usr/bin/env bash
# A game killed (SIGKILL: no close, nothing put away) after each kind of move, on the real
# program under Xvfb: the next start offers Continue Game, which brings the game back as it
# stood after that move (a throw, a hold, Roll Again, a record, End Game asked: the question
# is not asked again). The game is played on to its end and is in the history once.
# Screenshots go to $SHOTS when that is set.
source "$(dirname "$0")/lib.sh" "$1"
export XDG_DATA_HOME=$HOME/.local/share
HISTORY=$XDG_DATA_HOME/Qorv/Zindaro/zindaro.sqlite

start_x 1024x768
sql() { sqlite3 "$HISTORY" "$1"; }
# By the mouse, as keys would show the dice's numbers (a window just started shows none).
throw_dice() { click 600 300; wait_rest; }
roll_again() { click 66 128; }
end_game() { click 68 506; }
# The sheet's row N on the game screen (sheet at 16, 150).
record_row() { click 116 $((150 + 7 + 21 * $1 + 10)); wait_fact "record player=1 row=$1"; }

# kill_and_continue NAME: SIGKILL now; the next start's Continue Game shows NAME again.
kill_and_continue() {
  local pid=$GAME_PID ae
  kill -KILL "$pid"
  GAME_PID=""
  wait "$pid" 2>/dev/null || true
  ls "$XDG_DATA_HOME/Qorv/Zindaro/" | grep -q 'zindaro.sqlite-game-' || fail "$1: no journal of the game left"
  start_game
  WID=$(wait_window)
  wait_drawn "$WID"
  click 400 175   # Continue Game
  wait_fact "screen game"
  wait_fact "dice-at-rest|turn"
  shot "$1-continued"
  ae=$(compare -metric AE -fuzz 2% "$WORK/$1.png" "$WORK/$1-continued.png" null: 2>&1 || true)
  [ "${ae%% *}" -lt 200 ] || fail "$1: the continued game differs from the one killed ($ae pixels)"
  [ "$(sql "SELECT count(*) FROM saved_game")" = 0 ] || fail "$1: the game continued is still kept for later"
}

note "a classic game for one"
start_game
WID=$(wait_window)
wait_drawn "$WID"
name_first_player "Killed"
click 700 555   # Start Game
wait_fact "turn player=1"

note "killed after a throw (kept as its dice flew): continued with its dice at rest as they fell"
throw_dice
shot throw
kill_and_continue throw

note "killed after a hold"
read -r hx hy < <(bright_blobs throw 260 40 490 490 150 | head -1)
[ -n "${hx:-}" ] || fail "no die found to hold"
click "$hx" "$hy"
wait_fact "held count=1"
shot hold
kill_and_continue hold

note "killed after Roll Again"
roll_again
shot again
kill_and_continue again

note "killed after a record"
throw_dice
record_row 1
wait_fact "turn player=1"
shot record
kill_and_continue record

note "killed with End Game's question open: continued without it"
throw_dice
shot asked
end_game
wait_fact "end-game-asked"
kill_and_continue asked

note "the game played to its end is in the history once"
record_row 2
for row in $(seq 3 12); do
  throw_dice
  record_row "$row"
done
wait_fact "game-ended finished=1"
[ "$(sql "SELECT count(*) FROM games")" = 1 ] || fail "$(sql "SELECT count(*) FROM games") games in the history"
[ "$(sql "SELECT count(*) FROM scores")" = 12 ] || fail "$(sql "SELECT count(*) FROM scores") scores in the history"
[ "$(sql "SELECT name FROM players")" = Killed ] || fail "the player is $(sql "SELECT name FROM players")"
"$BUILD/tests/wm-close" "$WID"
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC"
ls "$XDG_DATA_HOME/Qorv/Zindaro/" | grep -q 'zindaro.sqlite-game-' && fail "a journal is left after the game ended and the window closed"
echo "kill resume test passed"
