#!/usr/bin/env bash
# Sound on a real (private) sound server: PulseAudio with a null sink whose monitor is recorded
# while the game runs. Music on: the menu is not silent. Music off: silence on the menu, and the
# dice knocking on the floor when they are thrown.
source "$(dirname "$0")/lib.sh" "$1"
KEEP_LOG=${KEEP_LOG:-}

if ! command -v pulseaudio >/dev/null || ! command -v parecord >/dev/null; then
  echo "no PulseAudio here: skipped"
  exit 0
fi

pulseaudio -n --daemonize=yes --exit-idle-time=-1 --disable-shm=yes \
  -L module-native-protocol-unix -L "module-null-sink sink_name=zindaro_test" -L module-always-sink 2>/dev/null ||
  fail "cannot start PulseAudio"
trap 'pulseaudio --kill 2>/dev/null || true; cleanup' EXIT
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink zindaro_test

# record NAME SECONDS: what the sink plays, as $WORK/NAME.wav; prints its RMS amplitude.
record() {
  timeout "$2" parecord --device=zindaro_test.monitor --file-format=wav "$WORK/$1.wav" 2>"$WORK/$1.err" || true
  [ -n "$KEEP_LOG" ] && cp "$WORK/$1.wav" "$WORK/$1.err" /tmp/ 2>/dev/null; true
  sox "$WORK/$1.wav" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}'
}
louder_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

start_x 1024x768

note "music on: the menu plays a track"
start_game
WID=$(wait_window)
sleep 3
RMS=$(record music-on 4)
note "RMS $RMS"
louder_than "$RMS" 0.005 || fail "silence with music on (RMS $RMS): $(cat "$WORK/game.log")"
"$BUILD/tests/wm-close" "$WID"
wait_exit 10

note "music off: silence, then the drop sound when the dice land"
sed -i 's/^Music=.*/Music=0/' "$SETTINGS"
start_game
WID=$(wait_window)
sleep 2
read -r WX WY WW WH < <(window_geometry "$WID")
RMS=$(record music-off 3)
note "RMS $RMS"
louder_than 0.0005 "$RMS" || fail "sound on the menu with music off (RMS $RMS)"
click 400 230   # Classic Game
sleep 0.3
click 700 555   # Start Game
sleep 1
click 600 300   # throw
RMS=$(record drops 4)
shot drops
note "RMS $RMS"
louder_than "$RMS" 0.001 || fail "no drop sound while the dice land (RMS $RMS): $(head -c 600 "$WORK/game.log")"
"$BUILD/tests/wm-close" "$WID"
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC"
echo "music test passed"
