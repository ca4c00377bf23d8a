#!/usr/bin/env bash
# A game across machines hosted from the real window: Host Game with two seats for players
# elsewhere, two zindaro-autoplay copies join with the code the window shows, the person at the
# window plays its seat by the keys (Space throws, Down and Enter record in the first free row),
# and the window and both joiners end the whole classic game with the same totals. The window
# maps neither its network module nor Qt WebSockets or OpenSSL until Host Game opens it. All on 127.0.0.1 (the
# loopback setting), every wait with a deadline.
source "$(dirname "$0")/lib.sh" "$1"
AUTO=$BUILD/tools/zindaro-autoplay
export ZINDARO_TEST_LOOPBACK=1
JOINERS=()
stop_joiners() { for p in "${JOINERS[@]}"; do stop_process "$p"; done; }
trap 'stop_joiners; cleanup' EXIT

start_x 1024x768
start_game
WID=$(wait_window)
wait_drawn "$WID"
no_network_linked "$BUILD/zindaro"
[ "$(network_mapped "$GAME_PID")" = 0 ] || fail "the menu maps the network: $(grep -E 'WebSockets|crypto|ssl|zindaro-net' "/proc/$GAME_PID/maps")"

note "Host Game, two seats for players elsewhere"
click 140 330 # Host Game
wait_fact "screen host"
click 400 240 # Seats for players elsewhere: 1 -> 2
wait_hosting
grep -q '/zindaro-net\.so$' "/proc/$GAME_PID/maps" || fail "hosting did not open the build's network module"
shot 01-host
for name in ann bob; do
  timeout 180 "$AUTO" --join "127.0.0.1:$HOST_PORT" --code-file <(echo "$HOST_CODE") --name "$name" --timeout-ms 150000 \
    >"$WORK/$name.out" 2>"$WORK/$name.err" &
  JOINERS+=($!)
done

note "Start Game once both have joined"
start_hosted "the game did not start"
shot 02-game

note "the window's seat plays by the keys until the game ends"
records=0
turn_or_end() { next_fact_is "turn player=1|game-ended|dice-at-rest throw=[0-9] player=1"; }
for _ in $(seq 400); do
  until_true 120 "no turn, rest or end" turn_or_end
  case "$FACT" in
    game-ended*) break ;;
    turn*) xdotool key --window "$WID" space ;;
    dice-at-rest*)
      [ $records = 2 ] && shot 03-rest
      xdotool key --window "$WID" Down Return
      records=$((records + 1)) ;;
  esac
done
[[ "$FACT" == game-ended* ]] || fail "the game did not end: $FACT"
[ "$FACT" = "game-ended finished=1" ] || fail "the game ended early: $FACT"
shot 04-results

# The window's totals from its records, against each joiner's.
window_totals() {
  local p line total=()
  for p in 1 2 3; do total[$p]=0; done
  while read -r line; do
    p=$(sed -E 's/.*player=([0-9]).*/\1/' <<<"$line")
    total[$p]=$((total[$p] + $(sed -E 's/.*score=(-?[0-9]+).*/\1/' <<<"$line")))
  done < <(grep -E '^zindaro-test: record ' "$GAME_LOG")
  echo "totals: ${total[1]} ${total[2]} ${total[3]}"
}
for i in 0 1; do
  pid=${JOINERS[$i]}
  finished() { ! kill -0 "$pid" 2>/dev/null; }
  until_true 30 "a joiner did not end" finished
  rc=0; wait "$pid" || rc=$?
  [ $rc = 0 ] || fail "joiner $i ended with status $rc: $(tail -3 "$WORK"/*.err)"
done
WINDOW=$(window_totals)
for name in ann bob; do
  [ "$(tail -1 "$WORK/$name.out")" = "$WINDOW" ] || fail "$name: $(tail -1 "$WORK/$name.out"), the window: $WINDOW"
done
note "the same totals everywhere: $WINDOW"
note "the window: $(grep -m1 -o 'net-traffic.*' "$GAME_LOG" || echo 'no traffic told')"
for name in ann bob; do note "$(grep -E "^[a-z]+: [0-9]+ messages" "$WORK/$name.err" || true)"; done
