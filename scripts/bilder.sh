#!/usr/bin/env bash
# Makes the pictures and the comparison table in docs/ again, from the
# program itself: the workbench screen drawn by `tsp-batch render`, the
# charts of `tsp-batch compare` and the page of the methods' cards
# (`tsp-batch explain`). Run it after a change of the screen.
set -euo pipefail
# The pictures show the German screen, whatever the locale of the machine.
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."
BATCH=build/app/tsp-batch
if [ ! -x "$BATCH" ]; then
  bash scripts/deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build --target tsp-batch -j "$(nproc)"
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Every method's card and the code of its family, one page in each
# language, from the catalogue as tsp-batch explain prints them.
"$BATCH" explain --all --format md >docs/verfahren.md
"$BATCH" --lang en explain --all --format md >docs/verfahren-en.md

# st70: the nearest-neighbour tour (previous) under its 2+3-exchange
# improvement (current), as the tour overlay shows them.
"$BATCH" import tests/data/tsplib/st70.tsp "$tmp/st70.tsp"
"$BATCH" solve "$tmp/st70.tsp" --method 6 --save "$tmp/st70-nn.tsp" >/dev/null
"$BATCH" solve "$tmp/st70-nn.tsp" --method 38 --save "$tmp/st70-38.tsp" >/dev/null
"$BATCH" render "$tmp/st70-38.tsp" docs/st70-overlay.png --tour both
# The same screen in English.
"$BATCH" --lang en render "$tmp/st70-38.tsp" docs/st70-overlay-en.png --tour both
# The proved optimum of st70 on the screen.
"$BATCH" optimum "$tmp/st70.tsp" >"$tmp/opt.json"
python3 - "$tmp/st70.tsp" "$tmp/opt.json" "$tmp/st70-opt.tsp" <<'PY'
import json, re, sys
text = open(sys.argv[1], encoding="latin-1").read()
tour = json.load(open(sys.argv[2]))["tour"]
# The current tour section of the workbench file: city numbers ended by -1.
text = re.sub(r"(#aktueller Weg\(-1: Ende\), Laenge: )[0-9.]+\n[^\n]*\n",
              lambda m: m.group(1) + "0.000\n" + " ".join(str(c) for c in tour) + " -1\n", text)
open(sys.argv[3], "w", encoding="latin-1").write(text)
PY
"$BATCH" render "$tmp/st70-opt.tsp" docs/st70-optimum.png

# A method at work: nearest insertion building a tour on burma14's map, then
# the two-edge exchange (first step) improving it.
"$BATCH" import tests/data/tsplib/burma14.tsp "$tmp/burma14.tsp" --as-map
"$BATCH" animate "$tmp/burma14.tsp" docs/schritte-einfuegen.gif --method 12 --start 1 --delay 700 >/dev/null
"$BATCH" solve "$tmp/burma14.tsp" --method 12 --start 1 --save "$tmp/burma14-ni.tsp" >/dev/null
"$BATCH" animate "$tmp/burma14-ni.tsp" docs/schritte-2opt.gif --method 34 --delay 700 >/dev/null
# The same insertion as a worked page: each step's text and picture.
(cd "$tmp" && "$OLDPWD/$BATCH" worked burma14.tsp "$OLDPWD/docs/einfuegen-rechenweg.html" --method 12 --start 1) \
   >/dev/null

# The exercise (F6) in the window, drawn by the window program itself on the
# scripted backend: nearest neighbour from city 1 on burma14's map, city 8
# named right, then city 9 where the method takes 11. The clicks are the
# pixels of those cities on the 800 x 600 screen (the map's fixed scale).
SKRIPTLAUF=build/tests/web/tsp_skriptlauf
[ -x "$SKRIPTLAUF" ] || cmake --build build --target tsp_skriptlauf -j "$(nproc)"
mkdir "$tmp/uebung"
cp "$tmp/burma14.tsp" "$tmp/uebung/"
cat >"$tmp/uebung/skript.txt" <<'SKRIPT'
click 760 499
key backspace
type burma14.tsp
key enter
click 760 295
click 80 127
click 666 592
key f6
click 760 346
click 382 437
click 397 411
key space
click 449 451
snapshot uebung.png
SKRIPT
(cd "$tmp/uebung" && "$OLDPWD/$SKRIPTLAUF" skript.txt .)
cp "$tmp/uebung/uebung.png" docs/uebung.png

# The step view with its legend (L) and its code (C), in the window on the
# scripted backend: nearest insertion from city 1 on burma14's map, paused
# at its seventh step.
mkdir "$tmp/legende"
cp "$tmp/burma14.tsp" "$tmp/legende/"
{
  printf 'click 760 499\nkey backspace\ntype burma14.tsp\nkey enter\nkey f5\n'
  printf 'click 760 295\nclick 220 196\nclick 666 592\nclick 760 346\nclick 382 437\nkey space\nidle 10\n'
  for _ in 1 2 3 4 5 6; do printf 'key right\nidle 5\n'; done
  printf 'key l\nidle 5\nsnapshot schritte-legende.png\nkey c\nidle 5\nsnapshot schritte-code.png\nkey end\n'
} >"$tmp/legende/skript.txt"
(cd "$tmp/legende" && "$OLDPWD/$SKRIPTLAUF" skript.txt .)
cp "$tmp/legende/schritte-legende.png" "$tmp/legende/schritte-code.png" docs/

# Branch and bound worked as on paper: the five-city table of docs/schritte.md,
# the page `worked` writes and the window's matrix view of its first node.
cat >"$tmp/fuenf.atsp" <<'TSP'
NAME: fuenf
TYPE: ATSP
DIMENSION: 5
EDGE_WEIGHT_TYPE: EXPLICIT
EDGE_WEIGHT_FORMAT: FULL_MATRIX
EDGE_WEIGHT_SECTION
0 20 30 10 11
15 0 16 4 2
3 5 0 2 4
19 6 18 0 3
16 4 7 16 0
TSP
"$BATCH" import "$tmp/fuenf.atsp" "$tmp/fuenf.tsp"
# Without a folder: the page names the file as typed.
(cd "$tmp" && "$OLDPWD/$BATCH" worked fuenf.tsp "$OLDPWD/docs/bab-rechenweg.html" --method 30 \
   --picture "$OLDPWD/docs/bab-matrix.png") >/dev/null
# Every method on five public instances against the proved optimum.
files=()
for name in burma14 ulysses22 bays29 dantzig42 berlin52; do
  "$BATCH" import "tests/data/tsplib/$name.tsp" "$tmp/$name.tsp"
  files+=("$tmp/$name.tsp")
done
(cd "$tmp" && "$OLDPWD/$BATCH" compare "${files[@]##*/}" --from 6 --tries 1000 --seed 1 --time-limit 30 --threads 1 \
   --chart "$OLDPWD/docs/vergleich.png" --chart-time "$OLDPWD/docs/vergleich-zeit.png") \
   >docs/vergleich.txt 2>"$tmp/notes.txt"

# An experiment as a class would run it: twenty random 50-city maps, the
# constructions and the two-edge exchange after nearest neighbour against the
# optimum; then five maps per size from 10 to 70 cities for the growth of the
# time. The tables, both charts and the page to hand out.
mkdir "$tmp/exp50"
"$BATCH" generate "$tmp/exp50" --kind map --cities 50 --count 20 --seed 2026 >"$tmp/exp50/saaten.jsonl"
# Names without a folder: the page shows its command line as typed.
(cd "$tmp/exp50" && "$OLDPWD/$BATCH" compare inst*.tsp --methods 6-22,33,34 --from 6 \
   --chart experiment.png --report experiment.html --seeds saaten.jsonl) >docs/experiment.txt 2>"$tmp/notes.txt"
cp "$tmp/exp50/experiment.png" "$tmp/exp50/experiment.html" docs/
# The seconds of runs one after the other: side by side they share the cores.
"$BATCH" generate "$tmp/wachstum" --kind map --cities 10-70:10 --count 5 --seed 2026 >/dev/null
(cd "$tmp/wachstum" && "$OLDPWD/$BATCH" compare inst*.tsp --methods 6,11,13,19,22,33,35 --from 6 --threads 1 \
   --chart-time experiment-zeit.png) >docs/experiment-zeit.txt 2>"$tmp/notes.txt"
cp "$tmp/wachstum/experiment-zeit.png" docs/
# The page in English (?lang=en), where the browser build and chromium are
# there (scripts/web.sh, tests/web/run.sh).
if [ -f build-web/site/index.html ] && [ -d tests/web/node_modules ] && command -v chromium >/dev/null; then
  node tests/web/seitenbild.mjs docs/im-browser-en.png
  node tests/web/seitenbild.mjs docs/im-browser-schritte.png schritte
else
  echo "docs/im-browser-en.png not made again: needs scripts/web.sh and tests/web/run.sh first" >&2
fi
echo "docs/ made again: $(ls docs)"
