#!/usr/bin/env bash
# The whole program by keys alone, on the real program under Xvfb: a solitaire game of twelve
# turns to the results and back to the menu, then a game against a computer ended early, then
# Exit. The pointer never moves. Screenshots go to $SHOTS when that is set.
source "$(dirname "$0")/lib.sh" "$1"

start_x 1024x768
start_game
WID=$(wait_window)
wait_drawn "$WID"
xdotool mousemove 1000 760 # off the window, out of the way, for good
# There is no window manager to give the window the keyboard: the test does, as a desktop would.
xdotool windowfocus --sync "$WID"

# Keys reach the window in order; a key that changes the screen is followed by a wait for it.
key() { xdotool key --window "$WID" "$@"; }

# highlighted NAME X Y W H: how many pixels of the keys' highlight colour the box holds.
highlighted() {
  convert "$WORK/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -fuzz 4% -fill white -opaque "rgb(200,70,0)" \
    -fill black +opaque white -format "%[fx:int(mean*w*h)]" info:
}
# The arrow by the name of the player whose turn it is, in the standings at the top left.
whose_turn() { shot turn; convert "$WORK/turn.png" -crop 14x36+23+12 +repage "$WORK/$1.png"; }
same_picture() { [ "$(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 || true)" = 0 ]; }

# One turn of a person, once it has come: throw, wait for the dice, the first free row, record.
turn() {
  key space
  wait_rest
  key Down
  [ -n "${1:-}" ] && shot "$1"
  key Return
  wait_fact "record player=1"
}

note "solitaire: Classic Game, Start Game, by keys"
key Down
key Return
wait_fact "screen classic-setup"
shot 01-setup
[ "$(highlighted 01-setup 200 176 40 40)" -gt 20 ] || fail "player 1's toggle shows no focus"
key shift+Tab
key shift+Tab # Start Game
key Return

note "twelve turns"
wait_fact "turn player=1"
turn 02-game-row-and-numbers
for n in $(seq 2 12); do wait_fact "turn player=1"; turn; done
wait_fact "screen results"
shot 03-results
key Escape
wait_fact "screen menu"
shot 04-menu
[ "$(highlighted 04-menu 250 195 300 60)" -gt 100 ] || fail "not back on the main menu with Classic Game highlighted"

note "a game against a computer: two rounds, then End Game"
key Return # Classic Game
wait_fact "screen classic-setup"
key Tab    # player 1's name
key Tab    # player 1's computer toggle
key Tab    # player 1's expert toggle
key Tab    # player 2
key space  # player 2 takes part
key Tab
key Tab
key space  # player 2 is a computer
key shift+Tab
key shift+Tab
key shift+Tab
key shift+Tab
key shift+Tab
key shift+Tab
key shift+Tab
key shift+Tab # back past player 1's row and Back: Start Game
key Return
wait_fact "game-started players=2"
wait_fact "turn player=1"
whose_turn person
for round in 1 2; do
  turn
  # The computer's turn, then the person's again: the standings' arrow shows whose it is.
  wait_fact "turn player=2"
  whose_turn now
  same_picture person now && fail "the computer's turn is not shown"
  wait_fact "record player=2"
  wait_fact "turn player=1"
  whose_turn now
  same_picture person now || fail "the person's turn is not shown after the computer's"
done
key e # asks
wait_fact end-game-asked
key Return # ends
wait_fact "screen results"
shot 05-results
key Escape
wait_fact "screen menu"
shot 06-menu
[ "$(highlighted 06-menu 250 195 300 60)" -gt 100 ] || fail "not back on the main menu after the second game"

note "Exit by keys"
key Up # round to Exit
# Exit acts on the press: the window may be gone before the release is sent to it.
xdotool key --window "$WID" Return 2>/dev/null || true
wait_exit 10
[ "$RC" = 0 ] || fail "exit status $RC"
echo "keys test passed"
