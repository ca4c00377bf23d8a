#!/usr/bin/env bash
# The same throws on every build: the dice and game layers built alone with GCC at -O0, with
# clang at -O2, with both at -O3 for this very processor (-march=native: fused multiply-adds
# at hand) and with GCC for aarch64 run under user-mode emulation, and the program's own
# build beside them, must all print exactly what tests/crossbuild/golden holds: 3000 throws
# (faces, steps to rest, a hash of every bit of the world at rest), a whole game played by
# computers as its game file, and the review of that game and of two game files kept from an
# earlier build. A difference names the build and the first line that differs (for the
# throws, the first throw). A build whose compiler or emulator is not installed is skipped
# with a line that says so; scripts/install-deps installs them all.
# Usage: crossbuild_test.sh DICE_CHECK WORK_DIR
#   DICE_CHECK: dice-check of the program's own build; WORK_DIR: where the builds are kept
#   (built again only where a source changed).
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)
NORMAL=$1
WORK=$2
GOLDEN=$HERE/golden
OLD=$ROOT/tests/fixtures/old-files
mkdir -p "$WORK"
LAUNCHER=()
if command -v ccache >/dev/null; then
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=1
fi

FAILED=0
fail() { echo "FAIL: $*" >&2; FAILED=1; }

# first_difference EXPECTED GOT: the first line where they part, or the line one of them lacks.
first_difference() {
  awk 'NR == FNR { want[FNR] = $0; n = FNR; next }
       !done && want[FNR] != $0 { printf "first difference on line %d\n  expected: %s\n  got:      %s\n", FNR, want[FNR], $0; done = 1 }
       { m = FNR }
       END { if (!done && m != n) printf "%d lines where %d were expected\n", m, n }' "$1" "$2"
}

# check NAME RUNNER...: runs dice-check through RUNNER (the binary, or an emulator and it) and
# compares every output with its golden file.
check() {
  local name=$1; shift
  local out=$WORK/$name-out
  mkdir -p "$out"
  local f ok=1
  # A run that fails (a game file refused: its moves no longer give its totals) says why.
  run() {
    f=$1; shift
    if ! "$@" >"$out/$f" 2>"$out/$f.err"; then
      fail "$name: making $f failed: $(cat "$out/$f.err")"
      ok=0
    fi
  }
  run throws.txt "$@" throws 3000
  run play.zgame "$@" play
  run review-play.txt "$@" review "$GOLDEN/play.zgame"
  run review-classic.txt "$@" review "$OLD/classic.zgame"
  run review-professional.txt "$@" review "$OLD/professional.zgame"
  for f in throws.txt play.zgame review-play.txt review-classic.txt review-professional.txt; do
    if ! cmp -s "$GOLDEN/$f" "$out/$f"; then
      fail "$name: $f is not the golden one: $(first_difference "$GOLDEN/$f" "$out/$f")"
      ok=0
    fi
  done
  [ "$ok" = 1 ] && echo "$name: the same throws, game and reviews"
  return 0
}

# build NAME COMPILER FLAGS [CMAKE_ARGS...]: the two layers and dice-check in WORK/NAME.
build() {
  local name=$1 compiler=$2 flags=$3; shift 3
  if ! command -v "$compiler" >/dev/null; then
    echo "SKIPPED: $name: $compiler is not installed (scripts/install-deps installs it)"
    return 1
  fi
  cmake -S "$HERE" -B "$WORK/$name" -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER="$compiler" \
    -DCMAKE_CXX_FLAGS="$flags" "${LAUNCHER[@]}" "$@" >"$WORK/$name.log" 2>&1 \
    && cmake --build "$WORK/$name" -j "$(nproc)" >>"$WORK/$name.log" 2>&1 \
    || { fail "$name: the build failed: $(tail -20 "$WORK/$name.log")"; return 1; }
}

check normal "$NORMAL"
for cfg in "gcc-O0|g++|-O0" "clang-O2|clang++|-O2" "gcc-O3-native|g++|-O3 -march=native" \
           "clang-O3-native|clang++|-O3 -march=native"; do
  IFS='|' read -r name compiler flags <<<"$cfg"
  build "$name" "$compiler" "$flags" && check "$name" "$WORK/$name/dice-check"
done

# aarch64: linked statically, so the emulator needs no libraries of that processor.
if ! command -v qemu-aarch64 >/dev/null; then
  echo "SKIPPED: aarch64-O2: qemu-aarch64 is not installed (scripts/install-deps installs qemu-user)"
elif build aarch64-O2 aarch64-linux-gnu-g++ "-O2" -DCMAKE_SYSTEM_NAME=Linux -DCMAKE_SYSTEM_PROCESSOR=aarch64 \
    -DCMAKE_EXE_LINKER_FLAGS=-static; then
  check aarch64-O2 qemu-aarch64 "$WORK/aarch64-O2/dice-check"
fi

[ "$FAILED" = 0 ] || exit 1
echo "crossbuild test passed"
