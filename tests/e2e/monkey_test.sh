#!/usr/bin/env bash
# Random input over the real program under Xvfb for MONKEY_SECONDS (default 60): clicks, drags
# with and without Ctrl, keys, typed names, the Roll Again and End Game buttons, held dice,
# classic and professional games set up through the menus with computer players, options
# switched back and forth. The program must stay alive all along, come back to the main menu
# after every stretch, still answer at the end, quit with Exit (status 0) and write its settings.
# MONKEY_SEED chooses the sequence of input (2006 unless given, so a run in CI can be replayed;
# the program's timing still differs from run to run); MONKEY_SEED=random draws a fresh one.
source "$(dirname "$0")/lib.sh" "$1"

DURATION=${MONKEY_SECONDS:-60}
SEED=${MONKEY_SEED:-2006}
[ "$SEED" = random ] && SEED=$(( $(date +%s%N) / 1000 % 32768 ))
RANDOM=$SEED
ACTIONS=$WORK/actions.log
note "monkey: $DURATION s, seed $SEED"

# On failure, show what the monkey did last and what the program said.
fail() {
  echo "FAIL: $*" >&2
  echo "-- last actions (seed $SEED):" >&2
  tail -n 25 "$ACTIONS" >&2 || true
  echo "-- program output:" >&2
  tail -n 40 "$WORK/game.log" >&2 || true
  exit 1
}
# A command of the test itself that fails (xdotool, convert) says where, with the same context.
set -E
trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR

# Help and the About links must not start a real browser: a stand-in records what was opened.
mkdir -p "$WORK/bin"
printf '#!/bin/sh\necho "$@" >> "%s/opened.log"\n' "$WORK" >"$WORK/bin/xdg-open"
chmod +x "$WORK/bin/xdg-open"
export PATH=$WORK/bin:$PATH BROWSER=$WORK/bin/xdg-open

SCREEN_W=1024 SCREEN_H=768
start_x ${SCREEN_W}x$SCREEN_H
start_game
WID=$(wait_window)
wait_drawn "$WID"
[ "$WW" = 800 ] && [ "$WH" = 600 ] || fail "client area ${WW}x${WH}"
shot menu-ref
[ "$(colours menu-ref)" -gt 500 ] || fail "blank main menu at start"

act() { echo "$(date +%T.%N | cut -c1-12) $*" >>"$ACTIONS"; }
alive() { kill -0 "$GAME_PID" 2>/dev/null || { RC=0; wait "$GAME_PID" || RC=$?; GAME_PID=""; fail "the game died (status $RC)"; }; }
nap() { local n=$(( $1 + RANDOM % ($2 - $1 + 1) )); sleep "$(printf '0.%02d' "$n")"; }   # nap 2 10: 0.02..0.10 s

# The Exit item of the main menu (and a margin round it) never gets a press or a release.
in_exit_zone() { [ "$1" -ge 280 ] && [ "$1" -le 520 ] && [ "$2" -ge 485 ] && [ "$2" -le 570 ]; }
# random_point [L T R B]: PX PY inside the client area (or the given box), away from Exit.
# (Globals, not output: a command substitution would draw from a reseeded RANDOM.)
random_point() {
  local l=${1:-0} t=${2:-0} r=${3:-799} b=${4:-599}
  while :; do
    PX=$(( l + RANDOM % (r - l + 1) )); PY=$(( t + RANDOM % (b - t + 1) ))
    in_exit_zone "$PX" "$PY" || return 0
  done
}
click_random() { random_point "$@"; press_at "$PX" "$PY" "${BUTTON:-1}"; }

# pointer_to X Y: the pointer to client point X Y, kept on the screen (a drag may aim past its edge,
# and xdotool reads a negative coordinate as an option).
pointer_to() {
  local x=$((WX + $1)) y=$((WY + $2))
  x=$(( x < 0 ? 0 : x > SCREEN_W - 1 ? SCREEN_W - 1 : x ))
  y=$(( y < 0 ? 0 : y > SCREEN_H - 1 ? SCREEN_H - 1 : y ))
  xdotool mousemove "$x" "$y"
}

press_at() { # press_at X Y [BUTTON]
  act "click $1 $2 button ${3:-1}"
  pointer_to "$1" "$2"
  xdotool click "${3:-1}"
  nap 2 12
}

drag() { # drag CTRL: a drag in a few steps; now and then it ends outside the window
  local x1 y1 x2 y2 k
  random_point; x1=$PX y1=$PY
  if [ $((RANDOM % 10)) = 0 ]; then x2=$(( -150 + RANDOM % 1100 )); y2=$(( -80 + RANDOM % 760 ))
    in_exit_zone "$x2" "$y2" && x2=-40
  else random_point; x2=$PX y2=$PY; fi
  act "drag ctrl=$1 $x1 $y1 -> $x2 $y2"
  pointer_to "$x1" "$y1"
  [ "$1" = 1 ] && xdotool keydown ctrl
  xdotool mousedown 1
  for k in 1 2 3 4 5; do
    pointer_to $((x1 + (x2 - x1) * k / 5)) $((y1 + (y2 - y1) * k / 5))
    sleep 0.02
  done
  xdotool mouseup 1
  [ "$1" = 1 ] && xdotool keyup ctrl
  nap 2 10
}

KEYS=(a z Q 1 5 space Return KP_Enter Escape Tab shift+Tab BackSpace Delete Left Right Up Down
      Home End Page_Up F1 F5 ctrl+a ctrl+c ctrl+v ctrl+x ctrl+z ctrl+y shift+Insert Menu)
key_press() {
  local k=${KEYS[$((RANDOM % ${#KEYS[@]}))]}
  act "key $k"
  xdotool key "$k"
  nap 2 8
}

NAMES=("Ada" "Zoë Ünïcödé" "名前" "a very long player name that goes on" "  " "x'\"\\;%s%n" "Ω≈ç√∫")
type_name() { # click into a name box (when one shows) and type
  local n=$((1 + RANDOM % 5)) s
  s=${NAMES[$((RANDOM % ${#NAMES[@]}))]}
  press_at $((360 + RANDOM % 120)) $((196 + 40 * (n - 1)))
  act "type '$s'"
  xdotool key ctrl+a
  xdotool type --delay 8 "$s"
}

roll_again() { press_at 68 128; }
end_game() { press_at 68 506; }

# Bright blobs in the box on a fresh screenshot: the dice; one of them gets a click.
click_die() {
  local pts
  shot dice
  mapfile -t pts < <(bright_blobs dice 230 40 560 480 60)
  if [ "${#pts[@]}" -gt 0 ]; then
    press_at ${pts[$((RANDOM % ${#pts[@]}))]}
  else
    act "no die seen"
  fi
}

same_as_menu() { # same_as_menu NAME: the shot shows the main menu as at start
  local ae
  ae=$(compare -metric AE -fuzz 2% "$WORK/menu-ref.png" "$WORK/$1.png" null: 2>&1 || true)
  [ "${ae%% *}" -lt 2000 ] 2>/dev/null
}

# From any screen back to the main menu: close a popup, end a running game, click the
# results away, Back from a sub-screen; then the main menu must show, as at start.
go_home() {
  local try
  for try in 1 2 3; do
    act "home, try $try"
    pointer_to 700 300
    xdotool key Escape; sleep 0.1; xdotool key Escape
    end_game; sleep 0.2; end_game; sleep 0.4 # End Game asks, a second press ends
    press_at 700 300; sleep 0.3
    press_at 60 555; sleep 0.5
    alive
    shot home
    same_as_menu home && return 0
  done
  local keep=${SHOTS:-/tmp/zindaro-monkey-$SEED}
  mkdir -p "$keep" && cp "$WORK/home.png" "$keep/stuck.png"
  fail "not back on the main menu after three tries (screenshot: $keep/stuck.png)"
}

# Set-up screen toggles: player n at (220, y), its computer box at (524, y).
player_y() { echo $((196 + 40 * ($1 - 1))); }

set_up_classic() { # players 1..N, each a computer with probability PCT %
  local players=$1 pct=$2 n
  press_at 400 230; sleep 0.3   # Classic Game
  for n in 2 3 4 5; do [ "$n" -le "$players" ] && press_at 220 "$(player_y $n)"; done
  for n in $(seq 1 "$players"); do [ $((RANDOM % 100)) -lt "$pct" ] && press_at 524 "$(player_y $n)"; done
  act "classic: $players players, computers at $pct %"
  press_at 700 555; sleep 0.5   # Start Game
}

set_up_professional() {
  local n
  press_at 400 290; sleep 0.3   # Professional Game
  for n in 1 2; do [ $((RANDOM % 2)) = 0 ] && press_at 524 "$(player_y $n)"; done
  act "professional"
  press_at 700 555; sleep 0.5
}

game_action() {
  local r=$((RANDOM % 100))
  if   [ $r -lt 22 ]; then click_random 230 40 790 520     # throw / click in the box
  elif [ $r -lt 32 ]; then click_die
  elif [ $r -lt 44 ]; then click_random 20 155 220 420     # a score sheet row
  elif [ $r -lt 53 ]; then roll_again
  elif [ $r -lt 65 ]; then drag 0
  elif [ $r -lt 71 ]; then drag 1
  elif [ $r -lt 79 ]; then key_press
  elif [ $r -lt 89 ]; then click_random
  elif [ $r -lt 90 ]; then end_game
  elif [ $r -lt 92 ]; then BUTTON=3 click_random
  else act "watch"; sleep 0.$((3 + RANDOM % 7)); fi
  alive
}

menu_action() {
  local r=$((RANDOM % 100))
  if   [ $r -lt 45 ]; then click_random
  elif [ $r -lt 55 ]; then drag $((RANDOM % 2))
  elif [ $r -lt 67 ]; then key_press
  elif [ $r -lt 77 ]; then type_name
  elif [ $r -lt 82 ]; then BUTTON=3 click_random
  elif [ $r -lt 90 ]; then press_at 60 555                              # Back
  else press_at 400 $((200 + 60 * (RANDOM % 5) + 30)); fi              # a main item other than Exit
  alive
}

options_action() {
  local choices=("388 244" "388 284" "316 324" "316 364" "316 404")   # Classic, Stone, sound, music, shadows
  press_at ${choices[$((RANDOM % 5))]}
  alive
}

# Runs ACTION until SECONDS_LEFT of the phase are used up or the whole run is over.
run_for() {
  local action=$1 until=$(( $(date +%s) + $2 ))
  [ "$until" -gt "$END" ] && until=$END
  while [ "$(date +%s)" -lt "$until" ]; do "$action"; done
}

END=$(( $(date +%s) + DURATION ))
PHASES=0
while [ "$(date +%s)" -lt "$END" ]; do
  PHASES=$((PHASES + 1))
  p=$((RANDOM % 10))
  case $p in
    0|1) act "phase: menus"; run_for menu_action $((6 + RANDOM % 8)) ;;
    2|3|4) set_up_classic $((1 + RANDOM % 5)) 40; run_for game_action $((12 + RANDOM % 20)) ;;
    5|6) set_up_professional; run_for game_action $((12 + RANDOM % 20)) ;;
    7) act "phase: options"; press_at 400 350; sleep 0.3; run_for options_action $((3 + RANDOM % 4)) ;;
    8|9) set_up_classic $((1 + RANDOM % 5)) 100       # computers only: watch, poke now and then
       until=$(( $(date +%s) + 15 + RANDOM % 15 ))
       while [ "$(date +%s)" -lt "$until" ] && [ "$(date +%s)" -lt "$END" ]; do
         sleep 0.$((5 + RANDOM % 5)); alive; [ $((RANDOM % 3)) = 0 ] && game_action
       done ;;
  esac
  go_home
done
note "$PHASES phases, $(wc -l <"$ACTIONS") actions, alive throughout"

note "still answers: options and back"
press_at 400 350; sleep 0.5
shot options
same_as_menu options && fail "Options did not open"
press_at 60 555; sleep 0.5
shot back
same_as_menu back || fail "Back did not return to the main menu"

note "exit"
press_at 400 530
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC after Exit"
[ -f "$SETTINGS" ] || fail "no settings file at $SETTINGS"
grep -q '^Theme1=' "$SETTINGS" && grep -q '^Player5=' "$SETTINGS" || fail "settings incomplete: $(cat "$SETTINGS")"
[ -s "$WORK/opened.log" ] && note "links opened: $(sort -u "$WORK/opened.log" | tr '\n' ' ')"
WARN=$(grep -vc '^zindaro-test: ' "$WORK/game.log" || true)
[ "$WARN" = 0 ] || { note "program output ($WARN lines):"; grep -v '^zindaro-test: ' "$WORK/game.log" | sort | uniq -c | sort -rn | head -10; }
echo "monkey test passed"
