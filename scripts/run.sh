#!/usr/bin/env bash
# Installs what is missing, builds and starts the workbench in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target tsp-workbench
exec ./build/app/tsp-workbench
