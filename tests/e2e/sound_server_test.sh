#!/usr/bin/env bash
# The sound server dies under a running game at random moments, again and again, while a
# computer player throws the dice with music and sound on: the game never dies, says once that
# the sound went and once that it came back, and after the last return the drop sound is heard
# again within a few throws. The last absence is long (LAST_DOWN, 8 s): longer than Qt's
# connection to the server waits for it, so the drop sound must come back over a connection of
# its own. KILLS (20) sets the number of kills, SOUND_SEED (19) the moments; KEEP_GOING=1 counts
# crashes and goes on with a fresh game instead of failing (for measuring).
# The kills come on the wall clock while three computers play one game to the end: the game
# clock runs at its own speed, so the game outlasts the kills and the listening. A stuck call
# into the sound server, anywhere, shows as a game that stops telling of the losses and never
# plays the drop sound again.
ZINDARO_TEST_TIME_SCALE=1
source "$(dirname "$0")/lib.sh" "$1"
source "$(dirname "$0")/pulse.sh"
KILLS=${KILLS:-20}
RANDOM=${SOUND_SEED:-19}
KEEP_GOING=${KEEP_GOING:-}
LAST_DOWN=${LAST_DOWN:-8}
BURST=4 # quick kills halfway

# A game of three computer players: the dice are thrown again and again. One player's game
# is over after about two minutes, before a slow machine is through the kills and the
# listening; three players' lasts about six.
start_play() {
  start_game
  WID=$(wait_window)
  wait_drawn "$WID"
  click 400 230   # Classic Game
  wait_fact "screen classic-setup"
  click 220 236   # Player 2
  click 220 276   # Player 3
  click 524 196   # Players 1, 2 and 3 are computers
  click 524 236
  click 524 276
  click 700 555   # Start Game
}
# pause LOW HIGH: a random wait of LOW to HIGH tenths of a second.
pause() { sleep "$(awk -v r=$RANDOM -v lo="$1" -v hi="$2" 'BEGIN { printf "%.1f", (lo + r % (hi - lo + 1)) / 10 }')"; }
kill_server() {
  kill -KILL "$PULSE_PID" 2>/dev/null || true
  wait "$PULSE_PID" 2>/dev/null || true
  PULSE_PID=""
}
CRASHES=0
alive() {
  kill -0 "$GAME_PID" 2>/dev/null && return 0
  RC=0
  wait "$GAME_PID" || RC=$?
  GAME_PID=""
  [ -n "$KEEP_GOING" ] || fail "the game died (status $RC) after kill $1: $(tail -5 "$WORK/game.log")"
  CRASHES=$((CRASHES + 1))
  note "the game died (status $RC) after kill $1"
  start_play
}

start_x 1024x768
start_play
for k in $(seq "$KILLS"); do
  pause 3 40   # into the play
  kill_server
  # The server is away. The last time for long: Qt's own connection to the server tries again
  # only once, about two and a half seconds after the loss, and then never again.
  if [ "$k" = "$KILLS" ]; then sleep "$LAST_DOWN"; else pause 5 25; fi
  alive "$k"
  start_server
  # Halfway, a burst: the server killed again and again as it comes back, so that streams die
  # while they open and while they are written to.
  if [ "$k" = "$((KILLS / 2))" ]; then
    for _ in $(seq "$BURST"); do
      pause 0 4
      kill_server
      pause 0 2
      start_server
    done
  fi
  BACK_AT=$(date +%s.%N)
  pause 5 20
  alive "$k"
done
note "$CRASHES crashes in $KILLS kills"
[ "$CRASHES" = 0 ] || exit 0 # measuring a build that crashes: nothing more to check

# The music's own stream is muted, so what the sink plays is the dice (Qt's stream, or the
# drop sound's own).
mute_music() {
  pactl list sink-inputs |
    awk '/^Sink Input #/ { id = substr($3, 2) } /media.name = / && !/QtmPulseStream|Zindaro drop sound/ { print id }' |
    while read -r id; do pactl set-sink-input-mute "$id" 1 || true; done
}
note "after the last return: the drop sound within a few throws"
HEARD=""
for try in $(seq 6); do
  mute_music
  RMS=$(record drops-$try 5)
  [ "$RMS" = server-died ] && fail "the test's sound server died by itself"
  note "RMS $RMS"
  if louder_than "$RMS" 0.001; then HEARD=yes; break; fi
done
[ -n "$HEARD" ] || fail "no drop sound after the server came back; streams: $(pactl list sink-inputs short); log: $(cat "$WORK/game.log")"
note "the drop sound heard again within $(awk -v a="$BACK_AT" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s of the server's return"
alive end
grep -q "the sound output is gone" "$WORK/game.log" || fail "the loss was not told: $(cat "$WORK/game.log")"
[ "$(grep -c 'the sound output is back' "$WORK/game.log")" -le "$((KILLS + BURST))" ] || fail "told too often"
"$BUILD/tests/wm-close" "$WID"
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC"
echo "sound server test passed"
