#!/usr/bin/env bash
# Stage "web" of scripts/test.sh: builds the page and its archive
# (scripts/web.sh dist), installs
# puppeteer-core from the lockfile and runs the browser tests in Debian's
# headless chromium against the native build in build/ (tsp-batch,
# tsp_skriptlauf), or in TSP_NATIVE_BUILD.
set -euo pipefail
cd "$(dirname "$0")/../.."
for p in chromium nodejs npm; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' && ! command -v "$p" >/dev/null; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "$p"
  fi
done
bash scripts/web.sh dist
cd tests/web
npm ci --no-audit --no-fund --loglevel=error
node --test --test-reporter=tap
