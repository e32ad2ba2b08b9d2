#!/usr/bin/env bash
# Builds the Debian package build-package/tsp-workbench_VERSION_ARCH.deb:
# a Release configuration installed under /usr, only the programs and what
# is made from them (manual pages, icon), then CPack's DEB generator, whose
# dependencies dpkg-shlibdeps computes from the libraries the programs link.
# Further arguments go to the configure step (scripts/test.sh passes the
# options of its Release build, so ccache serves the compilations).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build-package
# CMAKE_SKIP_INSTALL_ALL_DEPENDENCY: CPack would otherwise build every
# target (tests, tools) before installing.
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON "$@" >/dev/null
cmake --build "$BUILD" -j "$(nproc)" --target tsp-batch tsp-workbench tsp_manseiten tsp_manseiten_de tsp_symbole
rm -f "$BUILD"/tsp-workbench_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
deb=$(ls "$BUILD"/tsp-workbench_*.deb)
echo "$deb"
dpkg-deb --field "$deb" Package Version Architecture Depends
