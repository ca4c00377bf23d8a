#!/usr/bin/env bash
# Every shipped language has every text of the sources translated: lupdate finds no text the
# .ts files lack (nor one they keep that the sources dropped), and lrelease counts no
# unfinished translation. Usage: translations_test.sh SOURCE_DIR LUPDATE LRELEASE
set -euo pipefail
SRC=$1 LUPDATE=$2 LRELEASE=$3
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for ts in "$SRC"/translations/zindaro_*.ts; do
  lang=$(basename "$ts" .ts)
  cp "$ts" "$WORK/$lang.ts"
  # The sources' texts gathered again into a copy: nothing new, nothing obsolete.
  (cd "$SRC" && "$LUPDATE" -locations none src -ts "$WORK/$lang.ts") >"$WORK/$lang.lupdate" 2>&1 ||
    fail "lupdate failed for $lang: $(cat "$WORK/$lang.lupdate")"
  grep -q "(0 new and" "$WORK/$lang.lupdate" || fail "$lang lacks texts of the sources: $(grep Found "$WORK/$lang.lupdate")"
  if grep -q 'type="obsolete"\|type="vanished"' "$WORK/$lang.ts"; then
    fail "$lang keeps texts the sources no longer have"
  fi
  "$LRELEASE" "$WORK/$lang.ts" -qm "$WORK/$lang.qm" >"$WORK/$lang.lrelease" 2>&1 || fail "lrelease failed for $lang"
  stats=$(grep "Generated" "$WORK/$lang.lrelease")
  echo "$lang: $stats"
  [[ $stats =~ \(([0-9]+)\ finished\ and\ 0\ unfinished\) ]] || fail "$lang has unfinished texts: $stats"
  grep -q "Ignored\|untranslated" "$WORK/$lang.lrelease" && fail "$lang: $(cat "$WORK/$lang.lrelease")"
  # A translation keeps the placeholders of its source.
  perl -0ne '
    while (m{<source>(.*?)</source>.*?<translation[^>]*>(.*?)</translation>}gs) {
      my ($s, $t) = ($1, $2);
      my $a = join(",", sort($s =~ /%\d/g)); my $b = join(",", sort($t =~ /%\d/g));
      print "placeholders differ: $s => $t\n" if $a ne $b;
    }' "$ts" >"$WORK/$lang.placeholders"
  [ -s "$WORK/$lang.placeholders" ] && fail "$lang: $(cat "$WORK/$lang.placeholders")"
done
echo "every language complete"
