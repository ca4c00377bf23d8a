#!/usr/bin/env bash
# The music as stored (Ogg Vorbis in the Data folder) sounds as the generator made it: decoded,
# each track has the length, the loudness, the peak and the level of every frequency band of
# its PCM original, within a fraction of a dB.
source "$(dirname "$0")/lib.sh" "$1"

# level FILE [EFFECTS...]: the RMS level in dB of FILE (both channels mixed) after EFFECTS.
level() { local f=$1; shift; sox "$f" -n remix - "$@" stats 2>&1 | sed -n 's/^RMS lev dB *//p'; }
peak() { sox "$1" -n remix - stats 2>&1 | sed -n 's/^Pk lev dB *//p'; }
# close A B LIMIT: |A - B| <= LIMIT.
close() { awk -v a="$1" -v b="$2" -v l="$3" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= l) }'; }

for n in 1 2 3; do
  pcm=$BUILD/generated/music/$n.wav
  [ -f "$BUILD/Data/$n.ogg" ] || fail "no $n.ogg in the Data folder"
  oggdec --quiet --output="$WORK/$n.wav" "$BUILD/Data/$n.ogg" || fail "$n.ogg does not decode"
  [ "$(soxi -s "$WORK/$n.wav")" = "$(soxi -s "$pcm")" ] || fail "track $n: $(soxi -s "$WORK/$n.wav") samples, not $(soxi -s "$pcm")"
  [ "$(soxi -c "$WORK/$n.wav")" = "$(soxi -c "$pcm")" ] || fail "track $n: channel count changed"
  a=$(level "$pcm") b=$(level "$WORK/$n.wav")
  close "$a" "$b" 0.2 || fail "track $n: RMS $b dB after encoding, $a dB before"
  a=$(peak "$pcm") b=$(peak "$WORK/$n.wav")
  close "$a" "$b" 0.5 || fail "track $n: peak $b dB after encoding, $a dB before"
  # The spectrum, band by band, over half a minute from the middle of the piece.
  for band in -200 200-800 800-3000 3000-8000 8000-16000; do
    a=$(level "$pcm" trim 20 30 sinc "$band") b=$(level "$WORK/$n.wav" trim 20 30 sinc "$band")
    # Bands far below the music's level may move more; they are not heard.
    limit=0.5
    close "$a" -100 40 && limit=1.5
    close "$a" "$b" "$limit" || fail "track $n, band $band Hz: $b dB after encoding, $a dB before"
    note "track $n, $band Hz: $a dB -> $b dB"
  done
done
note "ok"
