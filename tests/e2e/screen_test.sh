#!/usr/bin/env bash
# The window on a 1920 x 1080 desktop with a window manager: maximised, then full screen with
# F11, the game is played by clicking where things are drawn at that size (throw, hold a die,
# record a row); the dice are drawn sharp at the real pixels, the margins beside the 4:3 screen
# show the table; closing and starting again brings the full screen and the size back.
# Screenshots go to $SHOTS when that is set.
source "$(dirname "$0")/lib.sh" "$1"

start_x 1920x1080
openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!
trap 'kill $WM_PID 2>/dev/null || true; cleanup' EXIT
until_true 10 "no window manager" wmctrl -m

# wait_geometry WID W H: until the client area is W x H.
wait_geometry() {
  for _ in $(seq 100); do
    read -r WX WY WW WH < <(window_geometry "$1")
    [ "$WW" = "$2" ] && [ "$WH" = "$3" ] && return 0
    sleep 0.1
  done
  fail "the window is ${WW}x${WH}, not $2x$3"
}

# The logical 800 x 600 screen on the full 1920 x 1080 screen: scale 1.8, 240 pixels of margin
# left and right. at X Y: the screen point of a logical point.
at() { echo $((240 + $1 * 18 / 10)) $(($2 * 18 / 10)); }
lclick() { read -r x y < <(at "$1" "$2"); click "$x" "$y"; }

start_game
WID=$(wait_window)
wait_drawn "$WID"
[ "$WW" = 800 ] && [ "$WH" = 600 ] || fail "first start: ${WW}x${WH}, not 800x600"

note "maximise, then F11"
wmctrl -i -r "$WID" -b add,maximized_vert,maximized_horz
for _ in $(seq 100); do
  read -r WX WY WW WH < <(window_geometry "$WID")
  [ "$WW" = 1920 ] && break
  sleep 0.1
done
[ "$WW" = 1920 ] || fail "maximised window is ${WW} wide"
shot 01-maximised
xdotool windowfocus "$WID" 2>/dev/null || true
xdotool key F11
wait_geometry "$WID" 1920 1080
[ "$WX" = 0 ] && [ "$WY" = 0 ] || fail "full screen at $WX,$WY"

note "the margins show the menu's texture, the title is drawn at its scaled place"
margins_drawn() {
  shot 02-menu
  [ "$(convert "$WORK/02-menu.png" -crop 240x1080+0+0 +repage -format %k info:)" -gt 50 ] &&
    [ "$(pixel 02-menu 100 540)" != "0 0 0" ]
}
until_true 10 "a plain or black left margin" margins_drawn

note "a classic game, thrown"
lclick 400 226   # Classic Game
wait_fact "screen classic-setup"
lclick 690 553   # Start Game
wait_fact "turn player=1"
shot 03-game
[ "$(pixel 03-game 960 800)" = "0 128 0" ] || fail "no green floor at the middle: $(pixel 03-game 960 800)"
[ "$(pixel 03-game 100 540)" != "0 0 0" ] || fail "a black margin in the game"
lclick 600 300
wait_rest
shot 04-thrown

# Dice at rest on the floor: bright blobs inside the box (the box spans logical x 230..790).
mapfile -t DICE < <(bright_blobs 04-thrown 660 90 1000 850 200 -morphology Close Disk:4)
[ "${#DICE[@]}" -ge 1 ] || fail "no dice found on the floor"

note "the dice are sharp: a die's edge passes from floor to die within a few pixels"
# Down columns through each die (its centre and 4 pixels either side), from the floor above it
# (shadows fall below the dice) to its face: the pixels from the last floor green to the first
# bright face pixel are the outline and its anti-aliasing. One column may meet a corner turned
# towards it, so the middle value of all the columns counts.
edge_width() {
  convert "$WORK/04-thrown.png" -crop 1x70+"$1"+$(($2 - 70)) +repage txt:- |
    awk -F'[(),]' 'NR>1 {i++; r=$3+0; g=$4+0; b=$5+0;
         if (r<40 && g>100 && g<150 && b<40) {last=i; first=0} else if (last && !first && r>170 && g>160) first=i}
         END {print (last && first) ? first - last - 1 : -1}'
}
widths=()
for d in "${DICE[@]}"; do
  read -r cx cy <<<"$d"
  for off in -4 0 4; do widths+=("$(edge_width $((cx + off)) "$cy")"); done
done
edge=$(printf '%s\n' "${widths[@]}" | sort -n | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}')
[ "$edge" -ge 1 ] && [ "$edge" -le 4 ] || fail "die edges ${widths[*]} pixels wide: blurred or missing"
read -r dx dy <<<"${DICE[0]}"

note "hold a die by clicking it"
before=$(bright_blobs 04-thrown 660 0 1000 90 60 | wc -l)
click "$dx" "$dy"
wait_fact "held count=1"
shot 05-held
after=$(bright_blobs 05-held 660 0 1000 90 60 | wc -l)
[ "$after" -gt "$before" ] || fail "no die went onto the wall ($before, $after)"

note "record Ones by clicking its row"
lclick 116 188
wait_fact "record player=1 row=1"
shot 06-recorded
# The recorded number, in the sheet's dark ink, where row 1's number is written (logical 156, 177).
read -r nx ny < <(at 156 177)
ink=$(convert "$WORK/06-recorded.png" -crop 72x36+"$nx"+"$ny" +repage -fx '(r<0.45 && g<0.2 && b<0.2) ? 1 : 0' -format '%[fx:int(mean*w*h)]' info:)
[ "$ink" -gt 20 ] || fail "no number in row 1 ($ink dark pixels)"

note "close full screen: the state is kept and comes back"
"$BUILD/tests/wm-close" "$WID"
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC"
[ "$(ini_value FullScreen)" = 1 ] || fail "FullScreen=$(ini_value FullScreen)"
[ "$(ini_value Maximized)" = 1 ] || fail "Maximized=$(ini_value Maximized)"
start_game
WID=$(wait_window)
wait_geometry "$WID" 1920 1080
wait_drawn "$WID"
shot 07-again
xdotool windowfocus "$WID" 2>/dev/null || true
xdotool key F11
for _ in $(seq 100); do
  read -r WX WY WW WH < <(window_geometry "$WID")
  [ "$WH" != 1080 ] && break
  sleep 0.1
done
[ "$WW" = 1920 ] && [ "$WH" -lt 1080 ] || fail "F11 left ${WW}x${WH}, not the maximised window"
# The window manager takes full screen away and puts maximised back as two changes: close only
# once it says the window is maximised and no longer full screen, as a person would see it.
for _ in $(seq 50); do
  state=$(xprop -id "$WID" _NET_WM_STATE 2>/dev/null || true)
  [[ "$state" == *MAXIMIZED_HORZ* && "$state" != *FULLSCREEN* ]] && break
  sleep 0.1
done
sleep 0.3
"$BUILD/tests/wm-close" "$WID"
wait_exit 10
[ "$(ini_value FullScreen)" = 0 ] || fail "FullScreen=$(ini_value FullScreen) after leaving it"
[ "$(ini_value WindowWidth)" = 800 ] || fail "WindowWidth=$(ini_value WindowWidth)"
echo "screen test passed"
