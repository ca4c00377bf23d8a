# Shared by the end-to-end tests that listen: a private PulseAudio with a null sink, in the
# test's own runtime folder, started and ended by the test. Source it after lib.sh: it starts
# the server, or skips the test (status 0) on a machine without PulseAudio.
KEEP_LOG=${KEEP_LOG:-}
if ! command -v pulseaudio >/dev/null || ! command -v parec >/dev/null; then
  echo "no PulseAudio here: skipped"
  exit 0
fi

PULSE_PID=""
PULSE_LOG=$WORK/pulse.log
# The game's clients must not start a server of their own while the test's is away.
printf 'autospawn = no\n' >"$WORK/client.conf"
export PULSE_CLIENTCONFIG=$WORK/client.conf

# A private server in the foreground of a background job, so the test knows whether it is
# alive. No real-time threads: a loaded machine must not get it killed for overrunning its
# real-time budget.
start_server() {
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --disable-shm=yes --realtime=no \
    --high-priority=no --log-target="file:$PULSE_LOG" \
    -L module-native-protocol-unix -L "module-null-sink sink_name=zindaro_test" \
    -L module-always-sink >/dev/null 2>&1 &
  PULSE_PID=$!
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && { pactl set-default-sink zindaro_test; return 0; }
    kill -0 "$PULSE_PID" 2>/dev/null || break
    sleep 0.1
  done
  fail "cannot start PulseAudio: $(tail -20 "$PULSE_LOG" 2>/dev/null)"
}
stop_server() {
  [ -n "$PULSE_PID" ] && kill "$PULSE_PID" 2>/dev/null && wait "$PULSE_PID" 2>/dev/null
  PULSE_PID=""
}
trap 'stop_server || true; cleanup' EXIT
start_server

# record NAME SECONDS: what the sink plays, raw 16-bit stereo at 44.1 kHz in $WORK/NAME.raw;
# prints its RMS amplitude, or "server-died" when the test's own server went away under it
# (a fault of the test machine, not of the game: the phase is then run again on a new server).
record() {
  local name=$1 bytes attempt
  for attempt in 1 2; do
    timeout "$2" parec --device=zindaro_test.monitor --format=s16le --rate=44100 \
      --channels=2 >"$WORK/$name.raw" 2>"$WORK/$name.err" || true
    [ -n "$KEEP_LOG" ] && cp "$WORK/$name.raw" "$WORK/$name.err" "$PULSE_LOG" /tmp/ 2>/dev/null
    bytes=$(stat -c %s "$WORK/$name.raw")
    if ! kill -0 "$PULSE_PID" 2>/dev/null; then
      echo "-- the sound server died during $name: $(tail -5 "$PULSE_LOG")" >&2
      echo server-died
      return 0
    fi
    [ "$bytes" -ge 44100 ] && break
    echo "-- recording $name got $bytes bytes: $(cat "$WORK/$name.err")" >&2
  done
  [ "$bytes" -ge 44100 ] || fail "recording $name got $bytes bytes: $(cat "$WORK/$name.err")"
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$WORK/$name.raw" -n stat 2>&1 |
    awk '/RMS +amplitude/ {print $3}'
}
louder_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
