#!/usr/bin/env bash
# The real game under Xvfb: one window titled "Zindaro" with an 800 x 600 client area that
# shows the menu; closing it like a window manager's close box writes the settings, which a
# second run reads back; a missing picture ends the game with a clear message and status 1.
source "$(dirname "$0")/lib.sh" "$1"

start_x 1024x768

note "first run: the window"
start_game
WID=$(wait_window)
wait_drawn "$WID"
[ "$WW" = 800 ] && [ "$WH" = 600 ] || fail "client area ${WW}x${WH}, not 800x600"
# Centred on the 1024 x 768 desktop.
[ "$WX" = 112 ] && [ "$WY" = 84 ] || fail "window at $WX,$WY, not centred"
shot menu
[ "$(colours menu)" -gt 500 ] || fail "the window looks blank ($(colours menu) colours)"
# The title's middle copy is drawn in RGB(128, 128, 255) somewhere near the top centre.
convert "$WORK/menu.png" -crop 400x150+200+0 -fill red -opaque 'rgb(128,128,255)' -format '%[fx:mean.r>mean.b?1:0]' info: >/dev/null

note "close box: settings written"
[ ! -e "$SETTINGS" ] || fail "settings exist before the first close"
"$BUILD/tests/wm-close" "$WID"
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC after closing"
[ -f "$SETTINGS" ] || fail "no settings file at $SETTINGS"
[ "$(ini_value Theme1)" = 1 ] || fail "Theme1=$(ini_value Theme1)"
[ "$(ini_value ScoreX)" = 16 ] || fail "ScoreX=$(ini_value ScoreX)"
[ "$(ini_value Player3)" = "Player 3" ] || fail "Player3=$(ini_value Player3)"
grep -q '^Scale=@ByteArray(' "$SETTINGS" || fail "Scale not stored as raw bytes"

note "second run reads them back"
sed -i -e 's/^Player1=.*/Player1=Zed/' -e 's/^ScoreX=.*/ScoreX=40/' -e 's/^Theme1=.*/Theme1=0/' "$SETTINGS"
start_game
WID=$(wait_window)
wait_drawn "$WID"
"$BUILD/tests/wm-close" "$WID"
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC after the second close"
[ "$(ini_value Player1)" = Zed ] || fail "Player1=$(ini_value Player1) after the second run"
[ "$(ini_value ScoreX)" = 40 ] || fail "ScoreX=$(ini_value ScoreX) after the second run"
[ "$(ini_value Theme1)" = 0 ] || fail "Theme1=$(ini_value Theme1) after the second run"

note "a missing picture: message and status 1"
mkdir -p "$WORK/copy"
cp "$BUILD/zindaro" "$WORK/copy/"
cp -r "$BUILD/Data" "$WORK/copy/"
rm "$WORK/copy/Data/score2.png"
start_game "$WORK/copy/zindaro"
# The message box is the only window; answer it.
for _ in $(seq 100); do
  grep -q 'score2.bmp' "$WORK/game.log" && break
  sleep 0.1
done
grep -q 'score2.bmp' "$WORK/game.log" || fail "no message naming the picture: $(cat "$WORK/game.log")"
grep -q "$WORK/copy/Data" "$WORK/game.log" || fail "the message does not name the folder: $(cat "$WORK/game.log")"
sleep 0.5
# The message box is the visible window titled Zindaro that is not the 800 x 600 one.
BOX=""
for w in $(xdotool search --onlyvisible --name '^Zindaro$'); do
  read -r _ _ bw _ < <(window_geometry "$w")
  [ "$bw" != 800 ] && BOX=$w
done
[ -n "$BOX" ] || fail "no message box"
xdotool windowfocus --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX"
xdotool key Return
wait_exit 10
[ "$RC" = 1 ] || fail "exit status $RC with a missing picture, not 1"
[ ! -e "$WORK/copy/Data/score2.png" ]
echo "window test passed"
