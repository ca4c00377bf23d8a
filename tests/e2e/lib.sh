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

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }

cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

# start_x WIDTHxHEIGHT: a fresh Xvfb on a free display number.
start_x() {
  local size=${1:-1024x768}
  for n in $(seq 90 140); do
    if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then
      Xvfb :$n -screen 0 ${size}x24 -nolisten tcp -noreset >/dev/null 2>&1 &
      XVFB_PID=$!
      export DISPLAY=:$n
      for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
      kill $XVFB_PID 2>/dev/null || true
    fi
  done
  fail "no X server"
}

# start_game [BINARY]: runs the game in the background, output in $WORK/game.log.
start_game() {
  local bin=${1:-$BUILD/zindaro}
  "$bin" >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
}

# wait_window: the game's window id, once it is mapped.
wait_window() {
  local id=""
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name '^Zindaro$' 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended early: $(cat "$WORK/game.log")"
    sleep 0.1
  done
  fail "no window titled Zindaro"
}

# wait_drawn WID: WX WY WW WH of the client area, once the window shows its first screen (the
# main menu: a picture of many colours); the start-up of a sanitizer build on a busy machine can
# take seconds.
wait_drawn() {
  for _ in $(seq 200); do
    read -r WX WY WW WH < <(window_geometry "$1")
    shot started
    [ "$(colours started)" -gt 500 ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended early: $(cat "$WORK/game.log")"
    sleep 0.1
  done
  fail "the window stayed blank for 20 s"
}

# wait_exit SECONDS: sets RC to the game's exit status; fails if it is still running.
wait_exit() {
  local limit=$1
  for _ in $(seq $((limit * 10))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      RC=0
      wait "$GAME_PID" || RC=$?
      GAME_PID=""
      return 0
    fi
    sleep 0.1
  done
  fail "the game did not end within $limit s"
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

# wait_still [LIMIT]: returns once three shots half a second apart are the same (thrown dice
# at rest, or nearly: a die may still creep by less than a pixel); fails after LIMIT seconds
# (default 30).
wait_still() {
  local limit=${1:-30} n ae same=0
  shot still-a
  for n in $(seq $((limit * 2))); do
    sleep 0.5
    shot still-b
    ae=$(compare -metric AE "$WORK/still-a.png" "$WORK/still-b.png" null: 2>&1 || true)
    if [ "${ae%% *}" = 0 ]; then
      same=$((same + 1))
      [ "$same" = 2 ] && return 0
    else
      same=0
    fi
    mv "$WORK/still-b.png" "$WORK/still-a.png"
  done
  fail "the picture still moves after $limit s"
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
