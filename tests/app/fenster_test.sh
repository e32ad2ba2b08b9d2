#!/usr/bin/env bash
# The real window: tsp-workbench on a virtual X server, driven with xdotool
# clicks and keys as a user would (scatter cities, table from the map, choose
# nearest neighbour with automatic start, compute, the picture key, save
# under a typed name, end). The saved file is then checked by
# tsp_dateipruefung, and the picture must be an 800 x 600 PNG next to it.
# First F11 twice: the picture must come back where it was.
# Before saving, a run of an external program that sleeps for an hour: the
# message bar must be repainted while it runs, a click on the map meanwhile
# must not add a city, and Escape must end the run and the program.
# Usage: fenster_test.sh WORKBENCH CHECKER PICTURE
set -u
WORKBENCH=$1
CHECKER=$2
PICTURE=$3
command -v Xvfb >/dev/null || { echo "Xvfb missing"; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool missing"; exit 1; }

work=$(mktemp -d)
cleanup() {
  [ -n "${app:-}" ] && kill "$app" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number, chosen by the server itself.
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"

cd "$work"
"$WORKBENCH" >"$work/app.log" 2>&1 &
app=$!
win=$(timeout 20 xdotool search --sync --name "Traveling Salesman Problem" | head -n1)
[ -n "$win" ] || { echo "no window"; cat "$work/app.log"; exit 1; }
sleep 0.5

# Canvas pixels equal window pixels at the window's first size (800 x 600).
click() {
  xdotool mousemove --window "$win" "$1" "$2"
  sleep 0.15
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.3
}
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
typed() { xdotool type --delay 80 "$1"; sleep 0.3; }

# F11 twice: full screen and back. No window manager runs here, so the
# window itself never moves or grows; its picture must be the one before,
# where it was (the clicks below rely on it).
whole() { "$PICTURE" "$win" 0 0 800 600; }
before=$(whole)
keys F11
keys F11
sleep 0.5
after=$(whole)
[ -n "$before" ] && [ "$before" = "$after" ] || { echo "F11 twice moved the picture"; exit 1; }

click 760 90                 # "Städte ergänzen"
keys BackSpace BackSpace
typed 12
keys Return
click 760 193                # "Entfernungen"
click 100 592                # "aus Karte"
click 760 295                # "Verfahren"
click 80 127                 # method 6, nearest neighbour
click 400 592                # automatic start: "ja"
click 760 346                # "Berechnen"
sleep 0.5

# The message bar's fingerprint (window pixels 1..798 x 586..598).
bar() { "$PICTURE" "$win" 1 586 798 13; }
click 760 295                # "Verfahren"
click 640 541                # method 40, external program
click 400 592                # automatic start: "ja"
click 760 346                # "Berechnen"
typed "sleep 3600"
keys Return
sleep 0.2
first=$(bar)
sleep 1.6
second=$(bar)
[ -n "$first" ] && [ "$first" != "$second" ] || { echo "message bar not repainted during the run"; exit 1; }
pgrep -P "$app" >/dev/null || { echo "the external program is not running"; exit 1; }
click 300 300                # on the map: no city while the method runs
keys Escape
sleep 0.5
third=$(bar)
[ "$third" != "$second" ] || { echo "no message after Escape"; exit 1; }
if pgrep -P "$app" >/dev/null; then echo "the external program was left running"; exit 1; fi

keys Print                   # the picture, next to the instance files
click 760 448                # "Speichern"
keys BackSpace
typed fenster
keys Return
click 760 550                # "Ende"
click 400 592                # "Ja"

for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "program did not end"; exit 1; fi
wait "$app"; status=$?
app=""
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$work/app.log"; exit 1; }
[ -f "$work/fenster.tsp" ] || { echo "fenster.tsp was not saved"; ls -la "$work"; exit 1; }
"$CHECKER" "$work/fenster.tsp" 12 || exit 1
pictures=$(ls "$work"/tsp-*.png 2>/dev/null)
[ "$(echo "$pictures" | grep -c png)" -eq 1 ] || { echo "Print saved: '$pictures'"; exit 1; }
# PNG signature, then the header's width and height (800, 600).
head=$(od -An -tx1 -N24 "$pictures" | tr -d ' \n')
[ "$head" = "89504e470d0a1a0a0000000d4948445200000320""00000258" ] || { echo "not an 800 x 600 PNG: $head"; exit 1; }
