#!/usr/bin/env bash
# compare over twenty 50-city maps on one thread and on every core, in the
# same run, alternating which goes first; checks that both print the same
# table apart from the seconds and prints the wall times and their ratio.
#   bench/vergleich_kerne.sh [build dir] [repeats]
# Every method that runs without a city picked by hand, the improvement
# methods from nearest neighbour, except branch and bound: on 50 map cities
# its searches take minutes each (its own benchmark is BabKerne in
# kerne_bench.cpp).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
wiederholungen=${2:-3}
batch=$build/app/tsp-batch
alle=$(nproc)
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
"$batch" generate "$ordner/karten" --kind map --cities 50 --count 20 --seed 7 >/dev/null
methoden=(--methods 6-29,31-39 --from 6 --seed 1 --format csv)

# Wall seconds of one compare; its table without the seconds column into $2.
lauf() {
  local faeden=$1 ziel=$2 beginn ende
  beginn=$(date +%s.%N)
  "$batch" compare "$ordner"/karten/*.tsp "${methoden[@]}" --threads "$faeden" 2>/dev/null |
    awk -F, '{NF--; print}' OFS=, >"$ziel"
  ende=$(date +%s.%N)
  awk -v a="$beginn" -v e="$ende" 'BEGIN { print e - a }'
}

summe1=0 summeN=0
for ((i = 1; i <= wiederholungen; ++i)); do
  if ((i % 2)); then
    s1=$(lauf 1 "$ordner/eins.csv"); sN=$(lauf "$alle" "$ordner/alle.csv")
  else
    sN=$(lauf "$alle" "$ordner/alle.csv"); s1=$(lauf 1 "$ordner/eins.csv")
  fi
  cmp -s "$ordner/eins.csv" "$ordner/alle.csv" || { echo "the tables differ" >&2; exit 1; }
  printf 'run %d: 1 thread %.2f s, %d threads %.2f s\n' "$i" "$s1" "$alle" "$sN"
  summe1=$(awk -v a="$summe1" -v b="$s1" 'BEGIN { print a + b }')
  summeN=$(awk -v a="$summeN" -v b="$sN" 'BEGIN { print a + b }')
done
printf 'rows %d, same table on 1 and %d threads\n' "$(($(wc -l <"$ordner/eins.csv") - 1))" "$alle"
awk -v a="$summe1" -v b="$summeN" -v w="$wiederholungen" -v n="$alle" \
  'BEGIN { printf "mean: 1 thread %.2f s, %d threads %.2f s, ratio %.2f\n", a / w, n, b / w, a / b }'
