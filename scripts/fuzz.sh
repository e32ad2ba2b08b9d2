#!/usr/bin/env bash
# Bounded fuzz runs, built with clang (AddressSanitizer and UBSan):
#   tspdatei_fuzz  the instance file reader (own format and TSPLIB), seeded
#                  with valid files from the writer, the files it refuses
#                  (misread hand edits, cut and binary files) and the TSPLIB
#                  files (public instances and format fixtures);
#   tsplib_fuzz    TSPLIB import -> export -> import, seeded with the TSPLIB
#                  files.
# FUZZ_SECONDS (default 80) is the whole budget, split evenly between the two.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${FUZZ_SECONDS:-80}
EACH=$(( (SECONDS_TO_RUN + 1) / 2 ))
BUILD=build-fuzz
FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DTSP_WERROR=ON -DTSP_FUZZ=ON -DTSP_WITH_SDL=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target tspdatei_fuzz tsplib_fuzz tspdatei_korpus

SEEDS="$BUILD/fuzz-saat"
TSPLIB_SEEDS="$BUILD/fuzz-saat-tsplib"
rm -rf "$SEEDS" "$TSPLIB_SEEDS"
mkdir -p "$SEEDS" "$TSPLIB_SEEDS" "$BUILD/fuzz-korpus" "$BUILD/fuzz-korpus-tsplib"
"$BUILD/tests/fuzz/tspdatei_korpus" "$SEEDS"
cp tests/data/tsplib/*.tsp tests/data/tsplib/formate/*.tsp "$TSPLIB_SEEDS"/

ASAN_OPTIONS=detect_leaks=0 "$BUILD/tests/fuzz/tspdatei_fuzz" \
  -max_total_time="$EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -dict=tests/fuzz/tspdatei.dict "$BUILD/fuzz-korpus" "$SEEDS" "$TSPLIB_SEEDS"
echo "fuzz run of the file reader passed"

ASAN_OPTIONS=detect_leaks=0 "$BUILD/tests/fuzz/tsplib_fuzz" \
  -max_total_time="$EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -dict=tests/fuzz/tspdatei.dict "$BUILD/fuzz-korpus-tsplib" "$TSPLIB_SEEDS"
echo "fuzz run of TSPLIB import, export and import passed"
