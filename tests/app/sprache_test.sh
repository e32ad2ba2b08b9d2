#!/usr/bin/env bash
# --lang and the locale variables in both programs: a bad choice is refused
# before anything runs; the language reaches the drawn screen (tsp-batch
# render draws the main menu) and leaves solve's JSON as it is.
# Usage: sprache_test.sh TSP-WORKBENCH TSP-BATCH INSTANCE
set -u
W=$1 B=$2 F=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
unset LC_ALL LC_MESSAGES LANG

for args in "--lang xx" "--lang" "--lang=" "--bla"; do
  # shellcheck disable=SC2086
  env LANG=en_US.UTF-8 "$W" $args >/dev/null 2>"$tmp/err"; rc=$?
  [ $rc -eq 2 ] || fail "tsp-workbench $args: exit $rc"
  grep -q "^tsp-workbench: .*(see tsp-workbench --help)$\|^tsp-workbench: unknown language" "$tmp/err" || fail "tsp-workbench $args: $(cat "$tmp/err")"
done
"$B" --lang xx solve "$F" >/dev/null 2>"$tmp/err"; rc=$?
[ $rc -eq 2 ] || fail "tsp-batch --lang xx: exit $rc"
grep -q "unknown language 'xx' for --lang (de, en)" "$tmp/err" || fail "tsp-batch --lang xx: $(cat "$tmp/err")"

# The locale leaves solve's JSON German (but for the time taken).
json() { "$@" solve "$F" --method 7 | sed 's/"seconds":[-+.0-9eE]*//'; }
json "$B" >"$tmp/de.json" || fail "solve"
grep -q '"title":"TSP: Start-Nachbar-Verfahren"' "$tmp/de.json" || fail "solve: $(cat "$tmp/de.json")"
json env LANG=en_GB.UTF-8 "$B" >"$tmp/lang.json" || fail "solve with LANG"
cmp -s "$tmp/de.json" "$tmp/lang.json" || fail "LANG=en_GB changed the JSON"

# The screen: --lang and the variables in their order.
bild() { "$@" render "$F" "$tmp/bild.png" >/dev/null || fail "render $*"; cksum <"$tmp/bild.png"; }
de=$(bild "$B" --lang de)
en=$(bild "$B" --lang en)
[ "$de" != "$en" ] || fail "--lang en drew the German screen"
[ "$(bild env LANG=C.UTF-8 "$B")" = "$de" ] || fail "LANG=C.UTF-8 is not German"
[ "$(bild env LANG=en_US.UTF-8 "$B")" = "$en" ] || fail "LANG=en_US.UTF-8 is not English"
[ "$(bild env LANG=de_DE.UTF-8 LC_MESSAGES=en_US.UTF-8 "$B")" = "$en" ] || fail "LC_MESSAGES before LANG"
[ "$(bild env LANG=en_US.UTF-8 LC_ALL=de_DE.UTF-8 "$B")" = "$de" ] || fail "LC_ALL before LANG"
[ "$(bild env LANG=en_US.UTF-8 "$B" --lang de)" = "$de" ] || fail "--lang before the variables"
echo "ok"
