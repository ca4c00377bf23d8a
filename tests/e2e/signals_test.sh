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
  name_first_player "Sig$sig"
  click 60 555    # Back: after the typed name, in the display's order
  wait_fact "screen menu"
  kill -s "$sig" "$GAME_PID"
  wait_exit 10
  [ "$RC" = 0 ] || fail "exit status $RC after SIG$sig: $(cat "$WORK/game.log")"
  [ "$(ini_value Player1)" = "Sig$sig" ] || fail "Player1=$(ini_value Player1) after SIG$sig"
done
echo "signals test passed"
