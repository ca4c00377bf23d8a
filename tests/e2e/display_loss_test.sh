#!/usr/bin/env bash
# A lost display is a close: the X server killed under a running game, the game ends with
# status 0, the game is kept for Continue Game and the settings are written (a name typed in
# this session is in them), as after SIGTERM.
source "$(dirname "$0")/lib.sh" "$1"
export XDG_DATA_HOME=$HOME/.local/share
HISTORY=$XDG_DATA_HOME/Qorv/Zindaro/zindaro.sqlite

start_x 1024x768
start_game
WID=$(wait_window)
wait_drawn "$WID"
name_first_player "Lost"
click 700 555   # Start Game: after the typed name, in the display's order
wait_fact "turn player=1"
click 600 300   # a throw: the dice fly as the display goes

note "the X server killed under the game"
kill -KILL "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
wait_exit 20
[ "$RC" = 0 ] || fail "exit status $RC after the display was lost: $(cat "$WORK/game.log")"
grep -q "display is gone" "$WORK/game.log" || fail "the close was not told: $(cat "$WORK/game.log")"
[ "$(sqlite3 "$HISTORY" "SELECT count(*) FROM saved_game")" = 1 ] || fail "the running game was not kept"
[ "$(ini_value Player1)" = "Lost" ] || fail "the settings were not written: Player1=$(ini_value Player1)"

note "the next start offers the game kept"
start_x 1024x768
start_game
WID=$(wait_window)
wait_drawn "$WID"
click 400 175   # Continue Game
wait_fact "screen game"
kill -TERM "$GAME_PID"
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC after the game was continued and closed"
! grep -q "cannot be continued" "$WORK/game.log" || fail "the kept game was refused: $(cat "$WORK/game.log")"
[ "$(sqlite3 "$HISTORY" "SELECT count(*) FROM saved_game")" = 1 ] || fail "the continued game was not kept again"
[ "$(sqlite3 "$HISTORY" "SELECT count(*) FROM games")" = 0 ] || fail "the game was written as ended"
echo "PASS"
