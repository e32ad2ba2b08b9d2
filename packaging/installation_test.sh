#!/bin/bash
# Installs the build into a scratch DESTDIR under another prefix and checks
# what arrives: exactly the expected files, icons of the sizes their folders
# name, manual pages (English with one subsection per tsp-batch command, and
# German), programs that run from there, and no source tree path compiled
# into them as data.
#   installation_test.sh BUILD_DIR SOURCE_DIR PROGRAM...
set -euo pipefail
build=$1
quelle=$2
programme=("${@:3}")
ziel=$(mktemp -d)
trap 'rm -rf "$ziel"' EXIT
fehler=0
fail() { echo "FAIL: $*"; fehler=1; }

DESTDIR="$ziel" cmake --install "$build" --prefix /opt/tsp >/dev/null
wurzel=$ziel/opt/tsp

erwartet=()
for p in "${programme[@]}"; do
  erwartet+=("bin/$p" "share/man/man1/$p.1.gz" "share/man/de/man1/$p.1.gz")
done
if [[ " ${programme[*]} " == *" tsp-workbench "* ]]; then
  erwartet+=(share/applications/tsp-workbench.desktop)
  for n in 16 32 48 64 128 256; do erwartet+=("share/icons/hicolor/${n}x${n}/apps/tsp-workbench.png"); done
fi
for s in tsp-batch schritte uebung dateien browser sprachen bauen; do erwartet+=("share/doc/tsp-workbench/docs/$s.md"); done
erwartet+=(share/doc/tsp-workbench/README.md share/tsp-workbench/beispiele/beispiel.tsp
           share/tsp-workbench/beispiele/tsplib/README.md share/tsp-workbench/beispiele/tsplib/optima.txt)
for f in "$quelle"/tests/data/tsplib/*.tsp; do erwartet+=("share/tsp-workbench/beispiele/tsplib/$(basename "$f")"); done

if ! diff -u <(printf '%s\n' "${erwartet[@]}" | sort) <(cd "$wurzel" && find . -type f -printf '%P\n' | sort) \
     >"$ziel/liste.diff"; then
  fail "installed files differ from the expected list (- expected, + installed):"
  cat "$ziel/liste.diff"
fi
# Nothing outside the prefix.
if [ -n "$(cd "$ziel" && find . -mindepth 1 -maxdepth 1 ! -name opt ! -name liste.diff)" ]; then
  fail "files outside the prefix: $(cd "$ziel" && find . -mindepth 1 -maxdepth 1 ! -name opt)"
fi

# Each icon's PNG header (width and height, big-endian at bytes 16..23).
for f in "$wurzel"/share/icons/hicolor/*/apps/tsp-workbench.png; do
  [ -f "$f" ] || continue
  n=$(basename "$(dirname "$(dirname "$f")")"); n=${n%%x*}
  groesse=$(od -An -tu1 -j16 -N8 "$f" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }')
  [ "$groesse" = "${n}x${n}" ] || fail "$f is $groesse"
done

for p in "${programme[@]}"; do
  exe=$wurzel/bin/$p
  [ -x "$exe" ] || { fail "$p not executable"; continue; }
  "$exe" --version | grep -q "^$p " || fail "installed $p --version"
  # Strings the program keeps as data that point into the source tree; the
  # names of source files (debug builds' assertion texts, a sanitizer's
  # notes on globals, generated tables included) do not count.
  treffer=$(objcopy -O binary --only-section=.rodata "$exe" /dev/stdout 2>/dev/null | strings -n 8 |
            grep -F "$quelle" | grep -Ev '\.(cpp|h|hpp|c|inc)$' || true)
  [ -z "$treffer" ] || fail "$p holds source tree paths: $treffer"
  seite=$wurzel/share/man/man1/$p.1.gz
  [ -f "$seite" ] && gzip -dc "$seite" | grep -q "^\.TH \"\?$(echo "$p" | tr a-z A-Z)" || fail "$p.1.gz is no manual page of $p"
  # The German page: its own, in German, with the language option.
  seite=$wurzel/share/man/de/man1/$p.1.gz
  gzip -dc "$seite" | grep -q "^\.TH $(echo "$p" | tr a-z A-Z) 1" || fail "de/$p.1.gz is no manual page of $p"
  for zeile in '^\.SH BESCHREIBUNG' 'lang'; do
    gzip -dc "$seite" | grep -q "$zeile" || fail "de/$p.1.gz lacks $zeile"
  done
done

# tsp-batch(1): a subsection per command of its usage lines, and the README's and its pages'
# examples pointing at the installed samples.
seite=$wurzel/share/man/man1/tsp-batch.1.gz
if [ -f "$seite" ]; then
  text=$(gzip -dc "$seite")
  for befehl in $("$wurzel/bin/tsp-batch" --help | sed -n 's/^  tsp-batch \([a-z][a-z]*\) .*/\1/p'); do
    grep -q "^\.SS \"$befehl " <<<"$text" || fail "tsp-batch(1) has no subsection for $befehl"
  done
  grep -q '^\.SH EXAMPLES' <<<"$text" || fail "tsp-batch(1) has no EXAMPLES"
  grep -q 'share/tsp\\-workbench/beispiele/beispiel.tsp' <<<"$text" ||
    fail "the examples of tsp-batch(1) do not name the installed samples"
fi

[ "$fehler" -eq 0 ] && echo "ok: ${#erwartet[@]} files"
exit "$fehler"
