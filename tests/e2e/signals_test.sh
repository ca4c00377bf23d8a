#!/usr/bin/env bash
# Logout, shutdown and a closed terminal: SIGTERM, SIGHUP and SIGINT close the real game as its
# close box does. A name typed in this session is in the settings afterwards, the status is 0.
source "$(dirname "$0")/lib.sh" "$1"

start_x 1024x768

for sig in TERM HUP INT; do
  note "SIG$sig after a name change"
  start_game
  WID=$(wait_window)
  wait_drawn "$WID"
  click 400 230   # Classic Game
  sleep 0.3
  click 420 196   # Player 1's name box
  xdotool key ctrl+a
  xdotool type --delay 30 "Sig$sig"
  sleep 0.3
  kill -s "$sig" "$GAME_PID"
  wait_exit 10
  [ "$RC" = 0 ] || fail "exit status $RC after SIG$sig: $(cat "$WORK/game.log")"
  [ "$(ini_value Player1)" = "Sig$sig" ] || fail "Player1=$(ini_value Player1) after SIG$sig"
done
echo "signals test passed"
