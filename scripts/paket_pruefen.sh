#!/usr/bin/env bash
# The Debian package as a lab PC gets it: builds it (scripts/package.sh;
# arguments go to its configure step), and when running as root on a Debian
# machine installs it with apt-get, checks that the manual page, the
# programs and the samples work from the installed places, removes it
# again and checks that no file of it is left.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/package.sh "$@"
deb=$(ls "$PWD"/build-package/tsp-workbench_*.deb)

if [ "$(id -u)" -ne 0 ] || [ ! -f /etc/debian_version ] || ! command -v apt-get >/dev/null; then
  echo "package built: $deb (install check needs root on Debian; skipped)"
  exit 0
fi

fehler=0
fail() { echo "FAIL: $*"; fehler=1; }
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >/dev/null
dpkg-query -W -f='${db:Status-Abbrev}' tsp-workbench | grep -q '^ii' || fail "tsp-workbench not installed"

# Slim Debian images keep manual pages out of every package.
if grep -rqs '^path-exclude=\?/usr/share/man' /etc/dpkg/dpkg.cfg /etc/dpkg/dpkg.cfg.d/; then
  echo "note: dpkg excludes /usr/share/man here; man -w not checked"
else
  seite=$(man -w tsp-batch 2>&1) || fail "man -w tsp-batch: $seite"
  [ "$seite" = /usr/share/man/man1/tsp-batch.1.gz ] || fail "man -w tsp-batch gave $seite"
  man -w tsp-workbench >/dev/null 2>&1 || fail "man -w tsp-workbench"
fi
version=$(/usr/bin/tsp-batch --version) || fail "tsp-batch --version failed"
echo "installed: $version, $(/usr/bin/tsp-workbench --version)"
[[ "$version" =~ ^tsp-batch\ [0-9]+\.[0-9]+ ]] || fail "tsp-batch --version printed '$version'"
# The first example of tsp-batch(1), on the installed sample.
loesung=$(tsp-batch solve /usr/share/tsp-workbench/beispiele/beispiel.tsp --method 6 --start 2) ||
  fail "tsp-batch solve on the installed sample"
grep -q '"tour":\[2,3,1,2\],"length":1299706,' <<<"$loesung" || fail "installed sample solved to $loesung"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate /usr/share/applications/tsp-workbench.desktop | grep -E ': (error|warning): ' &&
    fail "installed menu entry does not validate"
fi
[ -f /usr/share/icons/hicolor/48x48/apps/tsp-workbench.png ] || fail "icon not installed"

apt-get remove -y -qq tsp-workbench >/dev/null
dpkg-query -W -f='${db:Status-Abbrev}' tsp-workbench 2>/dev/null | grep -q '^ii' && fail "still installed after remove"
uebrig=0
while read -r datei; do
  if [ -e "$datei" ] || [ -L "$datei" ]; then fail "left after remove: $datei"; uebrig=1; fi
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|')
[ -d /usr/share/tsp-workbench ] && fail "left after remove: /usr/share/tsp-workbench/"
[ "$uebrig" -eq 0 ] && [ "$fehler" -eq 0 ] && echo "package $deb: installed, checked, removed without a trace"
exit "$fehler"
