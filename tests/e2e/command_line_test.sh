#!/usr/bin/env bash
# The real program's command line, with no display at all: --help and --version print and end
# with status 0, an unknown option gets a short error and status 2. A program with no Data
# folder anywhere says where it looked.
source "$(dirname "$0")/lib.sh" "$1"
unset DISPLAY WAYLAND_DISPLAY

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in the build's cache"

note "--version"
out=$("$BUILD/zindaro" --version) || fail "--version ended with status $?"
[ "$out" = "Zindaro $version" ] || fail "--version printed '$out', not 'Zindaro $version'"

note "--help"
out=$("$BUILD/zindaro" --help) || fail "--help ended with status $?"
for option in --help --version; do
  grep -q "^  $option " <<<"$out" || fail "--help does not list $option: $out"
done

note "an unknown option: status 2, two lines on stderr, nothing on stdout"
RC=0
"$BUILD/zindaro" --no-such-option >"$WORK/out" 2>"$WORK/err" || RC=$?
[ "$RC" = 2 ] || fail "status $RC for an unknown option"
[ ! -s "$WORK/out" ] || fail "an unknown option printed on stdout: $(cat "$WORK/out")"
grep -q "^zindaro: unknown option '--no-such-option'$" "$WORK/err" || fail "message: $(cat "$WORK/err")"
[ "$(wc -l <"$WORK/err")" = 2 ] || fail "the error is not short: $(cat "$WORK/err")"

note "no Data folder anywhere: the message names the folders searched"
mkdir -p "$WORK/alone/bin"
cp "$BUILD/zindaro" "$WORK/alone/bin/"
export XDG_DATA_HOME=$WORK/xdg-home XDG_DATA_DIRS=$WORK/xdg-system
QT_QPA_PLATFORM=offscreen "$WORK/alone/bin/zindaro" >"$WORK/game.log" 2>&1 &
GAME_PID=$!
for _ in $(seq 100); do
  grep -q 'Cannot find the Data folder' "$WORK/game.log" && break
  kill -0 "$GAME_PID" 2>/dev/null || break
  sleep 0.1
done
for folder in "$WORK/alone/bin/Data" "$WORK/alone/share/zindaro/Data" "$WORK/xdg-home/zindaro/Data" \
  "$WORK/xdg-system/zindaro/Data"; do
  grep -qF "\"$folder\"" "$WORK/game.log" || fail "the message does not name $folder: $(cat "$WORK/game.log")"
done
note "ok"
