#!/usr/bin/env bash
# Sound on a real (private) sound server: PulseAudio with a null sink whose monitor is recorded
# while the game runs. Music on: the menu is not silent. Music off: silence on the menu, and the
# dice knocking on the floor when they are thrown.
# What is heard takes its real time (a recording starts after the throw): the game clock runs
# at its own speed here.
ZINDARO_TEST_TIME_SCALE=1
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/pulse.sh"

# Each phase returns 75 when the server died under it.
SERVER_DIED=75
close_game() {
  "$BUILD/tests/wm-close" "$WID"
  wait_exit 10
  [ "$RC" = 0 ] || fail "exit status $RC"
}

music_on() {
  note "music on: the menu plays a track"
  sed -i 's/^Music=.*/Music=1/' "$SETTINGS" 2>/dev/null || true
  start_game
  WID=$(wait_window)
  sleep 3
  RMS=$(record music-on 4)
  [ "$RMS" = server-died ] && return $SERVER_DIED
  note "RMS $RMS"
  louder_than "$RMS" 0.005 || fail "silence with music on (RMS $RMS): $(cat "$WORK/game.log")"
  close_game
}

music_off() {
  note "music off: silence, then the drop sound when the dice land"
  sed -i 's/^Music=.*/Music=0/' "$SETTINGS"
  start_game
  WID=$(wait_window)
  sleep 2
  wait_drawn "$WID"
  RMS=$(record music-off 3)
  [ "$RMS" = server-died ] && return $SERVER_DIED
  note "RMS $RMS"
  louder_than 0.0005 "$RMS" || fail "sound on the menu with music off (RMS $RMS)"
  click 400 230   # Classic Game
  wait_fact "screen classic-setup"
  click 700 555   # Start Game
  wait_fact "turn player=1"
  click 600 300   # throw
  RMS=$(record drops 4)
  [ "$RMS" = server-died ] && return $SERVER_DIED
  shot drops
  note "RMS $RMS"
  louder_than "$RMS" 0.001 ||
    fail "no drop sound while the dice land (RMS $RMS): $(head -c 600 "$WORK/game.log")"
  close_game
}

# run_phase NAME: once more on a fresh server if the first server died under it.
run_phase() {
  local rc=0
  "$1" || rc=$?
  [ "$rc" = 0 ] && return 0
  [ "$rc" = $SERVER_DIED ] || fail "$1 ended with status $rc"
  { [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null && wait "$GAME_PID"; } 2>/dev/null || true
  GAME_PID=""
  stop_server || true
  start_server
  "$1" || fail "$1 failed again on a fresh sound server (status $?)"
}

start_x 1024x768
run_phase music_on
run_phase music_off
echo "music test passed"
