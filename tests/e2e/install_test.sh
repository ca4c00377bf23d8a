#!/usr/bin/env bash
# The installed game, away from the build tree: `cmake --install` into a temporary prefix lays
# out the standard tree; the launcher entry and the AppStream metadata pass their validators;
# the installed program, started from another folder, shows the menu, starts a game, opens the
# installed help page in the browser and writes its settings when closed, opens its own sound
# module where a sound server is named, and hosts a game across machines through its own network
# module (neither it nor what it links mapped before) that a joiner from the build joins. Then the Debian package: its control data and file list,
# and the program run from the package unpacked into a temporary root. Screenshots (and the help page as the browser draws it) go to $SHOTS when set.
source "$(dirname "$0")/lib.sh" "$1"

ID=$(sed -n 's/^ZINDARO_APP_ID:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
[ -n "$ID" ] || fail "no application id in the build"
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
ICON_SIZES="16 22 24 32 48 64 128 256 512"

# expect_tree ROOT BINDIR: the installed tree under ROOT (a prefix such as /usr), the program
# in BINDIR.
expect_tree() {
  local root=$1 f
  [ -x "$root/$2/zindaro" ] || fail "no program $2/zindaro under $root"
  for f in share/zindaro/zindarohelp.html share/zindaro/Data/start.png \
    share/zindaro/Data/LobsterTwo-BoldItalic.otf share/zindaro/Data/LobsterTwo-LICENSE.txt \
    share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
    share/icons/hicolor/scalable/apps/$ID.svg share/man/man6/zindaro.6.gz \
    share/doc/zindaro/README.md share/doc/zindaro/copyright share/doc/zindaro/changelog.gz \
    libexec/zindaro/zindaro-net.so libexec/zindaro/zindaro-sound.so; do
    [ -f "$root/$f" ] || fail "$f is not installed under $root"
  done
  for f in $ICON_SIZES; do
    [ "$(identify -format '%wx%h' "$root/share/icons/hicolor/${f}x$f/apps/$ID.png")" = "${f}x$f" ] ||
      fail "the ${f}px icon is missing or of the wrong size"
  done
  [ ! -e "$root/share/zindaro/Data/.stamp" ] || fail "the build's stamp file is installed"
  for f in de es fr ru; do
    [ -f "$root/share/zindaro/translations/zindaro_$f.qm" ] || fail "the $f translation is not installed under $root"
  done
}

# speaks BINARY LANGUAGE WORDS: the program's --help, in a desktop of that language, starts
# with WORDS: it found its installed translation.
speaks() {
  local out
  out=$(LANGUAGE=$2 LANG=${2}_XX.UTF-8 "$1" --help 2>&1) || fail "$1 --help: $out"
  [[ $out == "$3"* ]] || fail "$1 does not speak $2: $(head -1 <<<"$out")"
}

# run_installed BINARY NAME: starts the program from a folder with no build tree in sight,
# checks the menu, starts a classic game, opens the help (with the stub browser) and closes
# the window; the settings must be written.
run_installed() {
  local bin=$1 name=$2 wid
  rm -rf "$XDG_CONFIG_HOME/Qorv" "$WORK/browser.log"
  mkdir -p "$WORK/elsewhere"
  (cd "$WORK/elsewhere" && exec "$bin" >"$WORK/game.log" 2>&1) &
  GAME_PID=$!
  FACTS_SEEN=0
  wid=$(wait_window)
  wait_drawn "$wid"
  shot "$name-menu"
  [ "$(colours "$name-menu")" -gt 500 ] || fail "$name: blank main menu"
  # The window carries the die icon and the class the launcher entry names.
  # (grep reads it all: stopping early would break the pipe under pipefail)
  xprop -id "$wid" _NET_WM_ICON | grep 'Icon (16 x 16)' >/dev/null || fail "$name: the window has no 16 px icon"
  xprop -id "$wid" WM_CLASS | grep -q "\"$(sed -n 's/^StartupWMClass=//p' "$PREFIX/share/applications/$ID.desktop")\"" ||
    fail "$name: window class $(xprop -id "$wid" WM_CLASS)"
  click 400 410 # Help
  for _ in $(seq 50); do [ -s "$WORK/browser.log" ] && break; sleep 0.1; done
  HELP_URL=$(head -1 "$WORK/browser.log" 2>/dev/null || true)
  click 400 230 # Classic Game
  click 700 555 # Start Game
  wait_fact "turn player=1"
  shot "$name-game"
  [ "$(pixel "$name-game" 300 470)" = "0 128 0" ] || fail "$name: no game screen (floor $(pixel "$name-game" 300 470))"
  "$BUILD/tests/wm-close" "$wid"
  wait_exit 10
  [ "$RC" = 0 ] || fail "$name: exit status $RC: $(cat "$WORK/game.log")"
  [ -f "$SETTINGS" ] || fail "$name: no settings written"
}

# sound_installed BINARY NAME MODULE: the installed program, run from elsewhere with a sound
# server named (none answers there), opens MODULE, the installation's sound module, and finds no
# output.
sound_installed() {
  local bin=$1 name=$2 module=$3 wid
  (cd "$WORK/elsewhere" && PULSE_SERVER=unix:$WORK/no-server exec "$bin" >"$WORK/game.log" 2>&1) &
  GAME_PID=$!
  FACTS_SEEN=0
  wid=$(wait_window)
  wait_drawn "$wid"
  output_judged() { grep -q '^zindaro: no audio output device' "$WORK/game.log"; }
  until_true 20 "$name: the sound output was never looked for: $(cat "$WORK/game.log")" output_judged
  grep -q " $module\$" "/proc/$GAME_PID/maps" || fail "$name: the sound output did not come from $module"
  "$BUILD/tests/wm-close" "$wid"
  wait_exit 10
  [ "$RC" = 0 ] || fail "$name: exit status $RC with a sound server named: $(cat "$WORK/game.log")"
}

# host_installed BINARY NAME MODULE: the installed program, run from elsewhere, maps neither its
# network module nor Qt WebSockets or OpenSSL on its menu; Host Game opens MODULE, the installation's network module; a headless
# joiner of the build joins with the address and code the window tells, and the game starts.
JOINER=""
trap '[ -z "$JOINER" ] || stop_process "$JOINER"; cleanup' EXIT
host_installed() {
  local bin=$1 name=$2 module=$3 wid
  no_network_linked "$bin"
  (cd "$WORK/elsewhere" && ZINDARO_TEST_LOOPBACK=1 exec "$bin" >"$WORK/game.log" 2>&1) &
  GAME_PID=$!
  FACTS_SEEN=0
  wid=$(wait_window)
  wait_drawn "$wid"
  [ "$(network_mapped "$GAME_PID")" = 0 ] || fail "$name: the menu maps the network"
  click 140 330 # Host Game
  wait_hosting
  grep -q " $module\$" "/proc/$GAME_PID/maps" || fail "$name: Host Game did not open $module"
  "$BUILD/tools/zindaro-autoplay" --join "127.0.0.1:$HOST_PORT" --code-file <(echo "$HOST_CODE") --name ann --timeout-ms 120000 \
    >"$WORK/joiner.out" 2>&1 &
  JOINER=$!
  start_hosted "$name: the hosted game did not start"
  wait_fact "turn player=1"
  shot "$name-hosted"
  "$BUILD/tests/wm-close" "$wid"
  wait_exit 10
  [ "$RC" = 0 ] || fail "$name: exit status $RC after hosting: $(cat "$WORK/game.log")"
  stop_process "$JOINER"
  JOINER=""
}

# A browser stub first on PATH: it notes what it was asked to open.
mkdir -p "$WORK/stubs"
printf '#!/bin/sh\necho "$@" >> "%s"\n' "$WORK/browser.log" >"$WORK/stubs/xdg-open"
chmod +x "$WORK/stubs/xdg-open"
cp "$WORK/stubs/xdg-open" "$WORK/stubs/x-www-browser"
export PATH=$WORK/stubs:$PATH BROWSER=$WORK/stubs/x-www-browser
# Nothing of the machine's own data folders may stand in for the installed one.
export XDG_DATA_HOME=$WORK/xdg-home XDG_DATA_DIRS=$WORK/xdg-system

start_x 1024x768

note "install into a temporary prefix"
PREFIX=$WORK/prefix
cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" || fail "install: $(cat "$WORK/install.log")"
expect_tree "$PREFIX" bin
speaks "$PREFIX/bin/zindaro" de "Aufruf: zindaro"

note "the launcher entry and the AppStream metadata validate without a remark"
out=$(desktop-file-validate "$PREFIX/share/applications/$ID.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --pedantic --no-color "$PREFIX/share/metainfo/$ID.metainfo.xml" 2>&1) ||
  fail "appstreamcli: $out"
grep -q '^✔ Validation was successful' <<<"$out" && ! grep -qE '^[EWIP]:' <<<"$out" || fail "appstreamcli: $out"
grep -q "^Icon=$ID$" "$PREFIX/share/applications/$ID.desktop" || fail "the launcher entry names another icon"
grep -q "<release version=\"$VERSION\"" "$PREFIX/share/metainfo/$ID.metainfo.xml" || fail "the metainfo's release is not $VERSION"

note "the installed program, run from elsewhere"
run_installed "$PREFIX/bin/zindaro" installed
[ "$HELP_URL" = "file://$PREFIX/share/zindaro/zindarohelp.html" ] || fail "Help opened '$HELP_URL'"
sound_installed "$PREFIX/bin/zindaro" installed "$PREFIX/libexec/zindaro/zindaro-sound.so"
host_installed "$PREFIX/bin/zindaro" installed "$PREFIX/libexec/zindaro/zindaro-net.so"

note "the help page in a headless browser"
chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$WORK/chromium" --window-size=1000,1400 \
  --screenshot="$WORK/help.png" "$HELP_URL" >"$WORK/chromium.log" 2>&1 || fail "chromium: $(tail -5 "$WORK/chromium.log")"
[ "$(colours help)" -gt 200 ] || fail "the help page looks blank"
[ -z "${SHOTS:-}" ] || cp "$WORK/help.png" "$SHOTS/"

note "the Debian package"
cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" >"$WORK/cpack.log" 2>&1 || fail "cpack: $(cat "$WORK/cpack.log")"
DEB=$(ls "$WORK"/package/zindaro_"$VERSION"_*.deb)
info=$(dpkg-deb --info "$DEB")
for field in "Package: zindaro" "Version: $VERSION" "Section: games" "Priority: optional"; do
  grep -q "^ $field$" <<<"$info" || fail "no '$field' in the package: $info"
done
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
# (Qt Multimedia and libpulse for the sound module; Qt Network, Qt WebSockets and OpenSSL for
# the network module.)
for dep in libqt6multimedia6 libqt6widgets6 libqt6sql6 libqt6sql6-sqlite libpulse0 libc6 gstreamer1.0-plugins-base \
  libqt6network6 libqt6websockets6 libssl3 \
  gstreamer1.0-plugins-good fonts-lobstertwo fonts-noto-core fonts-droid-fallback; do
  grep -qE "(^|, )$dep( |,|$)" <<<"$depends" || fail "the package does not depend on $dep: $depends"
done
grep -q '^ Recommends: qt6-translations-l10n$' <<<"$info" || fail "the package does not recommend Qt's translations: $info"
grep -q '^ Description: ' <<<"$info" && [ "$(sed -n '/^ Description:/,$p' <<<"$info" | wc -l)" -gt 2 ] ||
  fail "no short and long description: $info"
# Every file lies under /usr; the package leaves nothing elsewhere to remove by hand.
contents=$(dpkg-deb --contents "$DEB" | awk '{print $6}')
outside=$(grep -vE '^\./(usr/.*)?$' <<<"$contents" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
[ -z "$(dpkg-deb --ctrl-tarfile "$DEB" | tar -t | grep -E 'preinst|postinst|prerm|postrm' || true)" ] ||
  fail "the package runs maintainer scripts"

note "installed and removed in a private dpkg root: nothing is left behind"
R=$WORK/dpkg-root
mkdir -p "$R/var/lib/dpkg/updates" "$R/var/lib/dpkg/info"
touch "$R/var/lib/dpkg/status"
dpkg=(dpkg --root="$R" --log=/dev/null --force-not-root --force-script-chrootless)
"${dpkg[@]}" --force-depends -i "$DEB" >"$WORK/dpkg.log" 2>&1 || fail "dpkg -i: $(cat "$WORK/dpkg.log")"
[ -x "$R/usr/games/zindaro" ] || fail "dpkg did not install the program"
"${dpkg[@]}" --purge zindaro >"$WORK/dpkg.log" 2>&1 || fail "dpkg --purge: $(cat "$WORK/dpkg.log")"
left=$(find "$R" -mindepth 1 -not -path "$R/var/lib/dpkg*" -not -path "$R/var" -not -path "$R/var/lib")
[ -z "$left" ] || fail "left behind after removal: $left"

note "the unpacked package runs"
dpkg-deb -x "$DEB" "$WORK/root"
# The display font comes from the fonts-lobstertwo package, through a relative link: the
# dependency, as it would be installed.
FONT=usr/share/fonts/opentype/lobstertwo/LobsterTwo-BoldItalic.otf
[ "$(readlink "$WORK/root/usr/share/zindaro/Data/LobsterTwo-BoldItalic.otf")" = ../../fonts/opentype/lobstertwo/LobsterTwo-BoldItalic.otf ] ||
  fail "the font is not linked to the fonts-lobstertwo package's"
mkdir -p "$WORK/root/$(dirname $FONT)"
cp "/$FONT" "$WORK/root/$FONT"
expect_tree "$WORK/root/usr" games
speaks "$WORK/root/usr/games/zindaro" fr "Utilisation : zindaro"
run_installed "$WORK/root/usr/games/zindaro" unpacked
[ "$HELP_URL" = "file://$WORK/root/usr/share/zindaro/zindarohelp.html" ] || fail "Help opened '$HELP_URL'"
sound_installed "$WORK/root/usr/games/zindaro" unpacked "$WORK/root/usr/libexec/zindaro/zindaro-sound.so"
host_installed "$WORK/root/usr/games/zindaro" unpacked "$WORK/root/usr/libexec/zindaro/zindaro-net.so"
note "ok"
