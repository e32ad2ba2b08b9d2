#!/usr/bin/env bash
# Bounded fuzz run of the instance file reader: builds the libFuzzer target
# with clang (AddressSanitizer and UBSan), seeds the corpus with valid files
# from the writer and fuzzes for FUZZ_SECONDS (default 60) seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TO_RUN=${FUZZ_SECONDS:-60}
BUILD=build-fuzz
FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DTSP_WERROR=ON -DTSP_FUZZ=ON -DTSP_WITH_SDL=OFF >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target tspdatei_fuzz tspdatei_korpus

SEEDS="$BUILD/fuzz-saat"
CORPUS="$BUILD/fuzz-korpus"
mkdir -p "$SEEDS" "$CORPUS"
"$BUILD/tests/fuzz/tspdatei_korpus" "$SEEDS"

ASAN_OPTIONS=detect_leaks=0 "$BUILD/tests/fuzz/tspdatei_fuzz" \
  -max_total_time="$SECONDS_TO_RUN" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -dict=tests/fuzz/tspdatei.dict "$CORPUS" "$SEEDS"
echo "fuzz run of the file reader passed"
