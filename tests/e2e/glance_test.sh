#!/usr/bin/env bash
# A two-player game against a computer, read at a glance: the standings stand in the top left
# corner, the computer's record is marked on its own sheet before play moves on, the
# standings follow the scores and the turn, and End Game asks once. Screenshots go to $SHOTS
# when that is set.
# The record marks are looked at while they last (1.5 s of game time): the clock runs only
# twice as fast here, so a mark stays long enough to be photographed on a busy machine.
ZINDARO_TEST_TIME_SCALE=2
source "$(dirname "$0")/lib.sh" "$1"

mkdir -p "$(dirname "$SETTINGS")"
printf '[General]\nMusic=0\nSound=0\nPlayer1=Ada\nPlayer2=Robo\n' >"$SETTINGS"
start_x 1024x768
start_game
WID=$(wait_window)
wait_drawn "$WID"

# Classic set-up: player 2 takes part, as a computer.
click 400 230
wait_fact "screen classic-setup"
click 220 236
click 524 236
click 700 555
wait_fact "turn player=1"
shot 01-start
# The standings: a panel of the sheet's golden paper in the top left corner, clear of Roll
# Again (y 112) and of the box (x 224).
paper=0
for p in "120 22" "120 38" "200 30"; do
  read -r r g b < <(pixel 01-start $p)
  [ "$r" -gt 150 ] && [ "$g" -gt 120 ] && [ "$b" -lt 130 ] && paper=$((paper + 1))
done
[ "$paper" -ge 2 ] || fail "no standings panel in the top left corner"
standings() { convert "$WORK/$1.png" -crop 205x44+16+4 +repage "$WORK/$2.png"; }
arrows() { convert "$WORK/$1.png" -crop 14x36+23+12 +repage "$WORK/$2.png"; }
standings 01-start standings-start
arrows 01-start arrows-person

# The record mark: a frame in the candidate's dark green around a row of the sheet.
mark_pixels() {
  convert "$WORK/$1.png" -crop 208x332+16+150 +repage -fuzz 10% -fill white -opaque 'rgb(0,80,0)' \
    -fill black +opaque white -format '%[fx:int(mean*w*h)]' info:
}
[ "$(mark_pixels 01-start)" -lt 50 ] || fail "a record marked before any was made"

note "the person throws and records Bonus"
click 600 300
wait_rest
BONUS_Y=$((150 + 7 + 21 * 11 + 10))
click 116 $BONUS_Y
wait_fact "record player=1 row=11"
xdotool mousemove $((WX + 600)) $((WY + 20))
shot 02-person-record
[ "$(mark_pixels 02-person-record)" -gt 200 ] || fail "the person's record is not marked"

note "the computer's turn: its record is marked on its own sheet"
# The computer's mark shows once it has thrown and decided.
wait_fact "record player=2"
computer_marked() { shot 03-computer-record; [ "$(mark_pixels 03-computer-record)" -gt 200 ]; }
until_true 10 "no record mark on the computer's sheet" computer_marked
# Shown before play moves on: the arrow is still at the computer, and the standings carry
# both records.
arrows 03-computer-record arrows-now
ae=$(compare -metric AE "$WORK/arrows-person.png" "$WORK/arrows-now.png" null: 2>&1 || true)
[ "${ae%% *}" -gt 10 ] || fail "the turn had passed before the computer's record was shown ($ae)"
standings 03-computer-record standings-now
ae=$(compare -metric AE "$WORK/standings-start.png" "$WORK/standings-now.png" null: 2>&1 || true)
[ "${ae%% *}" -gt 40 ] || fail "the standings did not change after two records ($ae)"

note "play moves on to the person"
wait_fact "turn player=1"
shot back
arrows back arrows-now
[ "$(compare -metric AE "$WORK/arrows-person.png" "$WORK/arrows-now.png" null: 2>&1 || true)" = 0 ] ||
  fail "the turn did not come back to the person"
[ "$(mark_pixels back)" -lt 50 ] || fail "the computer's mark stayed after its turn"

note "End Game asks once; Escape plays on; a second press ends"
click 68 506
wait_fact end-game-asked
shot 04-end-asked
xdotool key Escape
# Playing on has no fact of its own: the question's picture going away is waited for.
question_gone() {
  shot 05-play-on
  ae=$(compare -metric AE "$WORK/04-end-asked.png" "$WORK/05-play-on.png" null: 2>&1 || true)
  [ "${ae%% *}" -gt 1000 ]
}
until_true 10 "the question did not show or did not go" question_gone
click 68 506
wait_fact end-game-asked
click 68 506
wait_fact "screen results"
shot 06-results
seen=$(results_shown 06-results) || fail "no results table after the second press: $seen"
click 400 300
wait_fact "screen menu"
click 400 530 # Exit
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC"
note "ok"
