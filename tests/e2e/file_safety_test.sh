#!/usr/bin/env bash
# Every file the game and its tools write is a regular file they may replace: the export,
# the history tool's database and the autoplay trace, aimed at a FIFO, a device, a folder, a
# socket, a dangling link or a link to a file, are refused with status 1 and a reason, and
# what was there is left as it was. The tools make no folder they were not asked for, and
# every refused argument says why.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export HOME=$WORK/home XDG_DATA_HOME=$WORK/home/.local/share XDG_CONFIG_HOME=$WORK/home/.config
mkdir -p "$HOME"

# The places, each with the test that it is still what it was.
mkfifo "$WORK/fifo"
mkdir "$WORK/folder"
ln -s "$WORK/nowhere" "$WORK/dangling"
echo "keep me" >"$WORK/target"
ln -s "$WORK/target" "$WORK/link"
python3 -c "import socket,sys; s=socket.socket(socket.AF_UNIX); s.bind(sys.argv[1])" "$WORK/socket"
PLACES="fifo:-p folder:-d dangling:-L link:-L socket:-S"
# A device of our own (the null device's numbers): made only where we may, never a system one.
if mknod "$WORK/device" c 1 3 2>/dev/null; then
  PLACES="$PLACES device:-c"
else
  echo "-- no device case: mknod is not allowed here"
fi

# tool | arguments before the place (the place comes last)
WRITERS=$(cat <<TABLE
$BUILD/zindaro|--export-history
$BUILD/tools/zindaro-history|--games 2
$BUILD/tools/zindaro-autoplay|--games 1 --trace
TABLE
)
for entry in $PLACES; do
  place=$WORK/${entry%%:*} kind=${entry##*:}
  while IFS='|' read -r tool args; do
    rc=0
    # shellcheck disable=SC2086
    timeout 60 env -u DISPLAY "$tool" $args "$place" >/dev/null 2>"$WORK/err" || rc=$?
    [ "$rc" = 1 ] || fail "$(basename "$tool") onto ${entry%%:*}: status $rc, not 1: $(cat "$WORK/err")"
    grep -q "not a regular file" "$WORK/err" || fail "$(basename "$tool") onto ${entry%%:*}: no reason: $(cat "$WORK/err")"
    test "$kind" "$place" || fail "$(basename "$tool") replaced the ${entry%%:*}"
  done <<<"$WRITERS"
done
[ "$(cat "$WORK/target")" = "keep me" ] || fail "the file behind the link was changed"
[ ! -e "$WORK/nowhere" ] || fail "the dangling link's target was made"

# A regular file is replaced whole.
echo old >"$WORK/out.csv"
env -u DISPLAY "$BUILD/zindaro" --export-history "$WORK/out.csv" || fail "export onto a regular file failed"
head -1 "$WORK/out.csv" | grep -q '^game,started' || fail "the regular file was not replaced"

# No folder is made that was not asked for.
rc=0
"$BUILD/tools/zindaro-history" --games 1 "$WORK/no/such/history.sqlite" 2>"$WORK/err" || rc=$?
[ "$rc" = 1 ] || fail "zindaro-history into a missing folder: status $rc"
[ ! -e "$WORK/no" ] || fail "zindaro-history made the missing folder"
grep -q "no/such" "$WORK/err" || fail "zindaro-history did not name the missing folder: $(cat "$WORK/err")"

# Help is an answer, not a refusal; every refused argument says why.
"$BUILD/tools/zindaro-history" --help >"$WORK/out" || fail "zindaro-history --help refused"
grep -q "usage" "$WORK/out" || fail "zindaro-history --help printed no usage"
# status | tool | arguments | words the reason holds
CASES=$(cat <<'TABLE'
2|zindaro-history|--games|needs a number
2|zindaro-history|--games -3 x.sqlite|not a whole number
2|zindaro-history|--bogus x.sqlite|unknown option --bogus
2|zindaro-history|a.sqlite b.sqlite|one file only
2|zindaro-history||no file given
2|zindaro-throws|--bogus 1|unknown option --bogus
2|zindaro-throws|--throws|needs a value
2|zindaro-throws|--throws 0|--throws 0: not a whole number
2|zindaro-throws|--frame-ms 0.5|--frame-ms 0.5: not a number from 1 to 1000
2|zindaro-throws|--stall-every 3|go together
TABLE
)
while IFS='|' read -r want tool args words; do
  rc=0
  # shellcheck disable=SC2086
  (cd "$WORK" && timeout 60 "$BUILD/tools/$tool" $args) >/dev/null 2>"$WORK/err" || rc=$?
  [ "$rc" = "$want" ] || fail "$tool $args: status $rc, not $want"
  grep -q -- "$words" "$WORK/err" || fail "$tool $args: the reason does not say \"$words\": $(cat "$WORK/err")"
done <<<"$CASES"
echo "PASS"
