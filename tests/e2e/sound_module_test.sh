#!/usr/bin/env bash
# The sound stack (Qt Multimedia, libpulse, the decoders, and Qt Network that Qt Multimedia
# brings) is the sound module's, which the program opens only where a sound server may answer.
# With none, nothing of it is mapped, stderr says the game plays without sound, and a game is
# played silent. With a server named (in the environment or on the display), the module opens (here that server is not there: Qt finds
# no output and the game plays silent); with a server named and no module that opens, stderr
# says why and the game plays silent too.
source "$(dirname "$0")/lib.sh" "$1"

# sound_mapped PID: how many of the process's mappings are the sound module or what it brings.
sound_mapped() { grep -cE 'Multimedia|pulse|sndfile|libQt6Network|zindaro-sound' "/proc/$1/maps" || true; }
# said TEXT: the game's stderr holds a line with TEXT.
said() { grep -qF "$1" "$GAME_LOG"; }

needed=$(readelf -d "$BUILD/zindaro" | grep NEEDED)
! grep -qE 'Multimedia|pulse|Network' <<<"$needed" || fail "the program links the sound stack: $needed"

# No server of the user's own may be started by a client here, whoever runs the test.
printf 'autospawn = no\n' >"$WORK/client.conf"
export PULSE_CLIENTCONFIG=$WORK/client.conf
NOBODY=$WORK/no-server
start_x 1024x768

# run_silent WHAT LINE MAPPED: starts the game, waits for LINE on stderr and for the menu, checks
# that the sound stack is mapped (MAPPED yes) or not (no), plays a throw and closes the window.
run_silent() {
  local what=$1 line=$2 mapped=$3 wid
  note "$what"
  start_game
  wid=$(wait_window)
  wait_drawn "$wid"
  until_true 20 "$what: stderr never said '$line'" said "$line"
  if [ "$mapped" = no ]; then
    [ "$(sound_mapped "$GAME_PID")" = 0 ] ||
      fail "$what: the sound stack is mapped: $(grep -E 'Multimedia|pulse|sndfile|Network|zindaro-sound' "/proc/$GAME_PID/maps")"
  else
    grep -q "zindaro-sound.so\$" "/proc/$GAME_PID/maps" || fail "$what: the sound module is not open"
  fi
  click 400 230 # Classic Game
  click 700 555 # Start Game
  wait_fact "turn player=1"
  xdotool key --window "$wid" space
  wait_rest
  [ "$mapped" = yes ] || [ "$(sound_mapped "$GAME_PID")" = 0 ] || fail "$what: a throw mapped the sound stack"
  "$BUILD/tests/wm-close" "$wid"
  wait_exit 10
  [ "$RC" = 0 ] || fail "$what: exit status $RC: $(cat "$GAME_LOG")"
}

run_silent "no sound server: no sound library is mapped" \
  "zindaro: no audio output device; playing without music and sound" no

PULSE_SERVER=unix:$NOBODY run_silent "a server named that is not there: the module opens, Qt finds no output" \
  "zindaro: no audio output device; playing without music and sound" yes

xprop -root -f PULSE_SERVER 8s -set PULSE_SERVER "unix:$NOBODY"
run_silent "a server named on the display's root window: the module opens" \
  "zindaro: no audio output device; playing without music and sound" yes
xprop -root -remove PULSE_SERVER

PULSE_SERVER=unix:$NOBODY ZINDARO_SOUND_MODULE=$WORK/missing.so run_silent "no module that opens: stderr says why" \
  "zindaro: cannot open the sound module (Cannot load library $WORK/missing.so" no
note "ok"
