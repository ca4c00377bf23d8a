# Shared by the end-to-end tests: a private X server, a private home, the real binary.
# Usage: source lib.sh BUILD_DIR
set -euo pipefail
BUILD=$(cd "$1" && pwd)
WORK=$(mktemp -d)
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
SETTINGS=$XDG_CONFIG_HOME/Qorv/Zindaro.conf
XVFB_PID=""
GAME_PID=""
# The game runs on the test clock, ZINDARO_TEST_TIME_SCALE times faster (the dice, the
# computers' pacing, the record marks), and tells on stderr what it does (src/shell/TestChannel.h):
# a script waits on those facts, not on the screen settling.
export ZINDARO_TEST_TIME_SCALE=${ZINDARO_TEST_TIME_SCALE:-10} ZINDARO_TEST_CHANNEL=1
# The game speaks English, whatever the desktop's language; a script about another language
# sets its own.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
GAME_LOG=$WORK/game.log
FACTS_SEEN=0 # lines of the game's stderr that wait_fact has gone past

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }

# stop_process PID: asks it to end and waits (10 s at most) until it has: a game closing on
# SIGTERM still writes its settings and history into the private home.
stop_process() {
  kill "$1" 2>/dev/null || return 0
  timeout 10 tail --pid="$1" -f /dev/null || true
}

cleanup() {
  [ -n "$GAME_PID" ] && stop_process "$GAME_PID"
  [ -n "$XVFB_PID" ] && stop_process "$XVFB_PID"
  rm -rf "$WORK"
}
trap cleanup EXIT

# until_true SECONDS WHAT COMMAND...: runs COMMAND every 0.05 s until it succeeds; fails with
# WHAT after SECONDS (times PATIENCE), or as soon as the game that was started has ended
# without it. The deadlines are for a quiet machine; PATIENCE (3) stretches them for a sanitizer
# build sharing the cores with other tests. They only bound a test that hangs.
PATIENCE=${ZINDARO_TEST_PATIENCE:-3}
until_true() {
  local limit=$(($1 * PATIENCE)) what=$2 end
  shift 2
  end=$(($(date +%s%N) + limit * 1000000000))
  until "$@"; do
    if [ -n "$GAME_PID" ] && ! kill -0 "$GAME_PID" 2>/dev/null; then
      "$@" && return 0
      fail "$what: the game ended: $(tail -20 "$GAME_LOG")"
    fi
    [ "$(date +%s%N)" -lt "$end" ] || fail "$what: not within $limit s"
    sleep 0.05
  done
}

# start_x WIDTHxHEIGHT: a fresh Xvfb. It picks a free display itself and names it once it takes
# connections, so tests running side by side never race for a display.
start_x() {
  local size=${1:-1024x768} fd
  : >"$WORK/display"
  exec {fd}>"$WORK/display"
  Xvfb -displayfd "$fd" -screen 0 "${size}x24" -nolisten tcp -noreset >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  exec {fd}>&-
  display_named() { grep -q '^[0-9]' "$WORK/display"; }
  until_true 30 "no X server ($(cat "$WORK/xvfb.log"))" display_named
  export DISPLAY=:$(head -1 "$WORK/display")
}

# start_game [BINARY]: runs the game in the background, its output in $GAME_LOG.
start_game() {
  local bin=${1:-$BUILD/zindaro}
  "$bin" >"$GAME_LOG" 2>&1 &
  GAME_PID=$!
  FACTS_SEEN=0
}

# wait_fact PATTERN [SECONDS]: waits for the game's next fact (a line "zindaro-test: FACT")
# matching the extended regular expression PATTERN from its start, after the facts already
# waited for; FACT holds the line. Fails after SECONDS (default 60).
wait_fact() {
  local pattern=$1 limit=${2:-60}
  until_true "$limit" "the game never said '$pattern'" next_fact_is "$pattern"
}
next_fact_is() {
  local n
  n=$(tail -n +$((FACTS_SEEN + 1)) "$GAME_LOG" | grep -n -m1 -E "^zindaro-test: ($1)( |$)" | cut -d: -f1)
  [ -n "$n" ] || return 1
  FACTS_SEEN=$((FACTS_SEEN + n))
  FACT=$(sed -n "${FACTS_SEEN}p" "$GAME_LOG")
  FACT=${FACT#zindaro-test: }
}
# skip_facts: the facts said so far are old news; wait_fact looks only at later ones.
skip_facts() { FACTS_SEEN=$(wc -l <"$GAME_LOG"); }
# wait_rest [SECONDS]: the dice thrown last lie still.
wait_rest() { wait_fact dice-at-rest "${1:-60}"; }

# network_mapped PID: how many of the process's mappings are the game's network module or what
# only it brings (Qt WebSockets, OpenSSL), which the window opens for a game across machines.
# (Qt Network is not counted: the sound module maps it too, through Qt Multimedia.)
network_mapped() { grep -cE 'libQt6WebSockets|libcrypto|libssl|zindaro-net' "/proc/$1/maps" || true; }
# no_network_linked BINARY: the program itself links nothing that only the network module needs.
no_network_linked() {
  local needed
  needed=$(readelf -d "$1" | grep NEEDED)
  ! grep -qE 'WebSockets|crypto|ssl' <<<"$needed" || fail "$1 links the network stack: $needed"
}

# wait_hosting: the window hosts a game (Host Game was chosen); HOST_PORT and HOST_CODE are what
# it tells a joiner.
wait_hosting() {
  wait_fact "hosting port=[0-9]+"
  HOST_PORT=$(sed -E 's/.*port=([0-9]+).*/\1/' <<<"$FACT")
  HOST_CODE=$(sed -E 's/.*code=([A-Z0-9]+).*/\1/' <<<"$FACT")
}
# start_hosted WHAT: presses the hosted game's Start Game until the game screen shows (Start Game
# shows once every joiner is in); fails with WHAT.
start_hosted() {
  hosted_started() {
    next_fact_is "screen game" && return 0
    click 700 555 # Start Game, once it shows
    next_fact_is "screen game"
  }
  until_true 30 "$1" hosted_started
}

# wait_window: the game's window id, once it is mapped.
wait_window() {
  WINDOW_ID=""
  window_mapped() {
    WINDOW_ID=$(xdotool search --onlyvisible --name '^Zindaro$' 2>/dev/null | head -1 || true)
    [ -n "$WINDOW_ID" ]
  }
  until_true 30 "no window titled Zindaro" window_mapped
  echo "$WINDOW_ID"
}

# wait_drawn WID: WX WY WW WH of the client area, once the window shows its first screen (the
# main menu: a picture of many colours).
wait_drawn() {
  wait_fact screen
  menu_drawn() {
    read -r WX WY WW WH < <(window_geometry "$1")
    shot started
    [ "$(colours started)" -gt 500 ]
  }
  until_true 20 "the window stayed blank" menu_drawn "$1"
}

# wait_exit SECONDS: sets RC to the game's exit status; fails if it is still running.
wait_exit() {
  local pid=$GAME_PID
  GAME_PID="" # its end is what is waited for here
  game_gone() { ! kill -0 "$pid" 2>/dev/null; }
  until_true "$1" "the game did not end" game_gone
  RC=0
  wait "$pid" || RC=$?
}

# Window geometry: "X Y W H" of the client area on the root window.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# click X Y: a left click at a point of the game's client area.
click() {
  xdotool mousemove $((WX + $1)) $((WY + $2))
  sleep 0.05
  xdotool click 1
  sleep 0.15
}

# shot NAME: the window's picture as $WORK/NAME.png (kept in $SHOTS when set).
shot() {
  import -window root -crop "${WW}x${WH}+${WX}+${WY}" +repage "$WORK/$1.png"
  if [ -n "${SHOTS:-}" ]; then mkdir -p "$SHOTS"; cp "$WORK/$1.png" "$SHOTS/"; fi
}

# bright_blobs NAME X Y W H MIN_AREA [CONVERT_OPS...]: the centres "x y" (client coordinates) of
# the die-white blobs of at least MIN_AREA pixels in the box X Y W H of the shot NAME; the
# operations given are applied to the white mask before the blobs are counted.
bright_blobs() {
  local name=$1 x=$2 y=$3 w=$4 h=$5 area=$6
  shift 6
  convert "$WORK/$name.png" -crop "${w}x${h}+${x}+${y}" +repage \
    -fx '(r>0.75 && g>0.7 && b>0.6) ? 1 : 0' "$@" \
    -define connected-components:verbose=true -define connected-components:area-threshold="$area" \
    -connected-components 8 null: 2>/dev/null |
    awk -v x="$x" -v y="$y" 'NR>1 && $NF ~ /255/ {split($3,c,","); printf "%d %d\n", c[1]+x, c[2]+y}'
}

# pixel NAME X Y: "R G B" of one pixel of a shot.
pixel() {
  convert "$WORK/$1.png" -format "%[fx:int(255*p{$2,$3}.r)] %[fx:int(255*p{$2,$3}.g)] %[fx:int(255*p{$2,$3}.b)]\n" info:
}

# results_shown NAME: true when the shot NAME has the results table in the middle (golden paper
# at 400, 300); prints that pixel.
results_shown() {
  local r g b
  read -r r g b < <(pixel "$1" 400 300)
  echo "$r $g $b"
  [ "$r" -gt 150 ] && [ "$g" -gt 130 ] && [ "$b" -lt 140 ]
}

# colours NAME: the number of distinct colours of a shot.
colours() { convert "$WORK/$1.png" -format %k info:; }

# ini_value KEY: a value of the settings file.
ini_value() { sed -n "s/^$1=//p" "$SETTINGS"; }

# name_first_player NAME: from the main menu, the classic set-up with Player 1 named NAME; the
# set-up is on the screen when it returns (Start Game or Back go on from there).
name_first_player() {
  click 400 230   # Classic Game
  wait_fact "screen classic-setup"
  click 420 196   # Player 1's name box
  xdotool key ctrl+a
  xdotool type --delay 30 "$1"
}
