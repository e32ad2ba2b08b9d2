#!/usr/bin/env bash
# The workbench in a browser.
#   scripts/web.sh               builds the page into build-web/site/
#   scripts/web.sh serve [PORT]  serves build-web/site/ on 127.0.0.1 (default
#                                port 8080) with the headers its threads need
#   scripts/web.sh dist          builds, then packs the site with a LIESMICH
#                                (German) and a README (English)
#                                into build-web/tsp-workbench-web-VERSION.zip
# Needs Debian's emscripten (installed here when missing); nothing is fetched
# from elsewhere. The screen font is made by the native generator, since the
# browser build has no zlib to read the console font with.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
OUT=$ROOT/build-web

if [ "${1:-}" = serve ]; then
  PORT=${2:-8080}
  [ -f "$OUT/site/index.html" ] || { echo "build-web/site/ is missing: run scripts/web.sh first" >&2; exit 1; }
  exec python3 "$ROOT/scripts/web_server.py" "$OUT/site" "$PORT"
fi

DIST=0
if [ "${1:-}" = dist ]; then
  DIST=1
fi

need=()
for p in emscripten console-setup-linux zlib1g-dev g++ cmake; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
# Debian's emcc finds its JavaScript helpers (acorn) only here.
export NODE_PATH=/usr/share/nodejs

mkdir -p "$OUT/host" "$OUT/site"
FONT=/usr/share/consolefonts/Uni2-VGA8.psf.gz
if [ ! -x "$OUT/host/psf2font" ] || [ platform/tools/psf2font.cpp -nt "$OUT/host/psf2font" ] ||
   [ platform/cp437.cpp -nt "$OUT/host/psf2font" ]; then
  g++ -std=c++20 -O2 -I"$ROOT" platform/tools/psf2font.cpp platform/cp437.cpp -lz -o "$OUT/host/psf2font"
fi
if [ ! -f "$OUT/host/font_data.cpp" ] || [ "$OUT/host/psf2font" -nt "$OUT/host/font_data.cpp" ]; then
  "$OUT/host/psf2font" "$FONT" "$OUT/host/font_data.cpp"
fi

emcmake cmake -S . -B "$OUT/wasm" -DCMAKE_BUILD_TYPE=Release -DTSP_WERROR=ON \
  -DTSP_FONT_SOURCE="$OUT/host/font_data.cpp" >/dev/null
cmake --build "$OUT/wasm" -j "${JOBS:-2}" --target tsp-workbench tsp-web-vergleich

VERSION=$(sed -n 's/^project(tsp_workbench VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
cp platform/web/web_seite.html "$OUT/site/index.html"
for f in tsp-workbench.js tsp-workbench.wasm tsp-workbench.worker.js; do
  cp "$OUT/wasm/$f" "$OUT/site/$f"
done
# The service worker's cache is named after the version and the files, so
# any new build replaces what browsers keep.
STAND=$(cat "$OUT/site/index.html" "$OUT/site"/tsp-workbench.* platform/web/web_sw.js | sha256sum | cut -c1-12)
sed "s/@VERSION@/$VERSION-$STAND/" platform/web/web_sw.js > "$OUT/site/sw.js"
# The benchmark page of bench/web.md, beside the site.
mkdir -p "$OUT/bench"
cp bench/web_vergleich.html "$OUT/bench/index.html"
for f in tsp-web-vergleich.js tsp-web-vergleich.wasm tsp-web-vergleich.worker.js; do
  cp "$OUT/wasm/$f" "$OUT/bench/$f"
done
echo "built $OUT/site (serve with: scripts/web.sh serve)"

if [ "$DIST" = 1 ]; then
  ZIP=$OUT/tsp-workbench-web-$VERSION.zip
  python3 - "$OUT/site" "$ZIP" "tsp-workbench-web-$VERSION" "$VERSION" <<'PY'
import pathlib, sys, zipfile
site, ziel, ordner, version = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
liesmich = f"""TSP-Werkbank im Browser, Version {version}

So kommt die Seite auf einen Webspace (Schul-Server, Homepage, statisches Hosting):
1. Dieses Archiv entpacken.
2. Alle Dateien aus dem Ordner {ordner} unverändert in ein Verzeichnis des
   Webspace hochladen (per FTP oder im Dateimanager des Anbieters):
   index.html, sw.js, tsp-workbench.js, tsp-workbench.wasm, tsp-workbench.worker.js
3. Die Adresse dieses Verzeichnisses im Browser öffnen, z. B.
   https://www.meine-schule.de/tsp/
   Beim ersten Besuch lädt sich die Seite einmal neu. Danach läuft sie auf
   diesem Rechner auch ohne Internet.

Am Server ist nichts einzustellen. Die Adresse muss mit https:// beginnen
(oder http://localhost sein). Ein Doppelklick auf index.html (file://) geht nicht.

Auf dem eigenen Rechner ausprobieren: im Ordner {ordner} ein Terminal öffnen,
   python3 -m http.server 8000
eingeben und im Browser http://localhost:8000/ öffnen.

Gespeicherte Dateien bleiben im Browser des Rechners, auf dem gespeichert wurde.
Zum Sichern: "Meine Dateien ..." -> "Alle herunterladen".

Für eine Klasse: tsp-batch generate gibt zu jeder Instanz einen Code aus;
   https://www.meine-schule.de/tsp/?code=CODE&seed=7
öffnet die Seite mit dieser Instanz, und die Zufallsverfahren (5, 35, 36)
geben mit seed=7 auf jedem Rechner dieselben Wege wie tsp-batch solve --seed 7.
"""
readme = f"""TSP workbench in the browser, version {version}

How to put the page on web space (a school server, a home page, static hosting):
1. Unpack this archive.
2. Upload every file of the folder {ordner} unchanged into one directory
   of the web space (by FTP or in the provider's file manager):
   index.html, sw.js, tsp-workbench.js, tsp-workbench.wasm, tsp-workbench.worker.js
3. Open the address of that directory in the browser, e.g.
   https://www.my-school.org/tsp/  (in English: https://www.my-school.org/tsp/?lang=en)
   On the first visit the page reloads once. After that it runs on this
   computer without the internet too.

Nothing needs setting up on the server. The address must begin with https://
(or be http://localhost). Double-clicking index.html (file://) does not work.

To try it on your own computer: open a terminal in the folder {ordner},
   python3 -m http.server 8000
and open http://localhost:8000/?lang=en in the browser.

Saved files stay in the browser of the computer they were saved on.
To keep a copy: "My files …" -> "Download all (zip)".

For a class: tsp-batch generate prints a code for each instance;
   https://www.my-school.org/tsp/?code=CODE&seed=7
opens the page with that instance, and with seed=7 the random methods
(5, 35, 36) give every computer the tours of tsp-batch solve --seed 7.
"""
with zipfile.ZipFile(ziel, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr(f"{ordner}/LIESMICH.txt", liesmich)
    z.writestr(f"{ordner}/README.txt", readme)
    for f in sorted(site.iterdir()):
        if f.is_file():
            z.write(f, f"{ordner}/{f.name}")
print(f"wrote {ziel}")
PY
fi
