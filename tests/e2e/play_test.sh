#!/usr/bin/env bash
# A player's evening, on the real program under Xvfb: set up a classic game with two people and
# a computer, throw, hold two dice, roll again, record, watch the computer's turn, end the game,
# read the results, return to the menu, switch to the Stone theme without shadows, exit, and find
# everything as it was left on the next start. Screenshots go to $SHOTS when that is set.
source "$(dirname "$0")/lib.sh" "$1"

start_x 1024x768
start_game
WID=$(wait_window)
wait_drawn "$WID"

# Menu rectangles at 800 x 600 (the main items are centred, 60 pixels apart from y 200).
MENU_X=400
classic_game() { click $MENU_X 230; }
options() { click $MENU_X 350; }
exit_item() { click $MENU_X 530; }
back() { click 60 555; }
start_game_item() { click 700 555; }
# Game screen: the box's floor and the score sheet rows (sheet at 16, 150).
floor_probe() { pixel "$1" 300 470; }
row_point() { echo 116 $((150 + 7 + 21 * $1 + 10)); }

shot 01-menu
[ "$(colours 01-menu)" -gt 500 ] || fail "blank main menu"

note "classic set-up: players 2 and 3, player 3 a computer, a name"
classic_game
wait_fact "screen classic-setup"
click 220 236   # Player 2
click 220 276   # Player 3
click 524 276   # Player 3 is a computer
click 420 196   # Player 1's name box
xdotool key ctrl+a
xdotool type --delay 30 "Ada"
shot 02-setup
start_game_item
wait_fact "turn player=1"
shot 03-game
[ "$(floor_probe 03-game)" = "0 128 0" ] || fail "no green Classic floor: $(floor_probe 03-game)"

# Finds the dice at rest on the screenshot NAME: centres "x y" of the bright blobs in the box.
dice_centres() { bright_blobs "$1" 230 40 560 480 60 -morphology Close Disk:3; }

note "throw, hold two dice, roll again"
click 600 300
wait_rest
shot 04-thrown
# Dice standing on the wall top of the shot NAME: bright blobs above the floor.
held_dice() { bright_blobs "$1" 230 0 560 40 40 | wc -l; }
# hold_die N: clicks a die seen on the floor until the game holds it and N dice stand on the
# wall. Overlapping dice may look like one blob whose middle is on neither: then a player clicks
# again, looking anew.
hold_die() {
  local try
  for try in $(seq 10); do
    shot "04-look-$1"
    mapfile -t DICE < <(dice_centres "04-look-$1" | awk '$2 > 70')
    [ "${#DICE[@]}" -ge 1 ] || fail "found no die on the floor"
    click ${DICE[$(( (try - 1) % ${#DICE[@]} ))]}
    held_now() { next_fact_is "held count=$1"; }
    if (until_true 2 "" held_now "$1") 2>/dev/null; then
      next_fact_is "held count=$1"
      shot 05-held
      [ "$(held_dice 05-held)" -ge "$1" ] || fail "$(held_dice 05-held) dice on the wall for die $1"
      return 0
    fi
  done
  fail "no die held after 10 clicks for die $1"
}
hold_die 1
hold_die 2
xdotool mousemove $((WX + 68)) $((WY + 128)) click 1   # Roll Again
click 600 300
wait_fact "dice-at-rest throw=2 player=1"
shot 06-second-throw

note "record a row"
read -r RX RY < <(row_point 11)
xdotool mousemove $((WX + RX)) $((WY + RY))
sleep 0.3
shot 07-hover
click $RX $RY
wait_fact "record player=1 row=11"

note "player 2 throws and records"
wait_fact "turn player=2"
click 600 300
wait_fact "dice-at-rest throw=1 player=2"
read -r RX RY < <(row_point 11)
click $RX $RY
wait_fact "record player=2 row=11"

note "the computer plays its turn"
wait_fact "turn player=3"
shot 08-computer-start
wait_fact "record player=3"
wait_fact "turn player=1"
shot 09-computer-done
# By now the turn has passed back to player 1 and the sheet shows Ada's column again.

note "end game, results, back to the menu"
xdotool mousemove $((WX + 68)) $((WY + 506)) click 1   # End Game asks
wait_fact end-game-asked
shot 10-end-asked
xdotool click 1                                         # a second press ends
wait_fact "screen results"
wait_fact "game-ended finished=0"
shot 10-results
# The results table stands in the middle: golden paper there.
seen=$(results_shown 10-results) || fail "no results table in the middle: $seen"
click 400 300
wait_fact "screen menu"
shot 11-menu-again
[ "$(compare -metric AE -fuzz 2% "$WORK/01-menu.png" "$WORK/11-menu-again.png" null: 2>&1 || true)" -lt 2000 ] ||
  fail "not back on the main menu"

note "options: Stone, no shadows, exit"
options
wait_fact "screen options"
click 388 284   # Stone
click 316 404   # Draw Shadows off
sleep 0.3
shot 12-options
back
wait_fact "screen menu"
exit_item
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC after Exit"
[ "$(ini_value Theme1)" = 0 ] || fail "Theme1=$(ini_value Theme1)"
[ "$(ini_value DrawShadows)" = 0 ] || fail "DrawShadows=$(ini_value DrawShadows)"
[ "$(ini_value Player1)" = Ada ] || fail "Player1=$(ini_value Player1)"

note "the next start finds it all as it was left"
start_game
WID=$(wait_window)
wait_drawn "$WID"
options
wait_fact "screen options"
shot 13-options-again
[ "$(compare -metric AE "$WORK/12-options.png" "$WORK/13-options-again.png" null: 2>&1 || true)" -lt 50 ] ||
  fail "the options screen differs from how it was left"
back
wait_fact "screen menu"
classic_game
wait_fact "screen classic-setup"
shot 14-setup-again
start_game_item
wait_fact "turn player=1"
shot 15-stone-game
[ "$(floor_probe 15-stone-game)" = "218 238 251" ] || fail "no Stone floor: $(floor_probe 15-stone-game)"
"$BUILD/tests/wm-close" "$WID"
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC"
echo "play test passed"
