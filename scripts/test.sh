#!/usr/bin/env bash
# Fresh machine to green: installs packages, builds the normal and the
# sanitizer configuration, runs every test, builds (and as root installs and
# removes) the Debian package, then a bounded fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
JOBS=$(nproc)
# The tests compare with the German screen; the machine's locale must not
# choose the language (the tests of that choice set their own variables).
export LC_ALL=C.UTF-8

# The normal configuration is the one users build (Release); warnings are
# errors in both, so that a new warning fails the run.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTSP_WERROR=ON -DTSP_BENCH=ON >/dev/null
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"
# The tests that start a worker thread once more on a single core (the
# first this script may use): how many cores a machine has must not decide
# whether a computation is still running when a key or a signal arrives.
EIN_KERN=$(taskset -pc $$ | sed 's/.*: *//; s/[-,].*//')
taskset -c "$EIN_KERN" ctest --test-dir build --output-on-failure -j 2 -L worker

# The Debian package, with the Release build's options so that ccache serves
# its compilations; as root on Debian (CI) it is also installed, checked and
# removed again.
bash scripts/paket_pruefen.sh -DTSP_WERROR=ON

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTSP_WERROR=ON -DTSP_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j "$JOBS"

# The computations beside the window under ThreadSanitizer: only the tests
# that start a worker thread or a watcher (label worker).
cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTSP_WERROR=ON -DTSP_TSAN=ON >/dev/null
cmake --build build-tsan -j "$JOBS" --target tsp_lauf_tests tsp_batch_lauf_tests
TSAN_OPTIONS=halt_on_error=1 ctest --test-dir build-tsan --output-on-failure -j "$JOBS" -L worker

# The browser build in headless chromium, compared with the native build
# above (about a minute and a half).
TSP_NATIVE_BUILD=build bash tests/web/run.sh

if [ -f scripts/fuzz.sh ]; then
  bash scripts/fuzz.sh
fi
echo "all tests passed"
