// The page side of the browser backend (web_backend.h), built into the
// program's script ahead of emscripten's own code (--pre-js), so it reaches
// the file system and the memory directly. The program calls the Module.tsp*
// functions on the browser's main thread; the page's controls call the
// program through its exported tsp_web_* functions.
(function () {
  if (typeof document === 'undefined') return;  // the program's threads load this file too

  const ORDNER = '/tsp';  // the instance folder, kept in IndexedDB
  let zeichnung = null;
  let leinwand = null;
  let speicherLaeuft = false;
  let speicherNochmal = false;
  const angeboten = [];  // what was handed out, for the tests

  function speicher() {
    return HEAPU8.buffer === wasmMemory.buffer ? HEAPU8 : new Uint8Array(wasmMemory.buffer);
  }

  // Writes the folder to IndexedDB; a request meanwhile runs once more after.
  function sichern() {
    return new Promise((fertig) => {
      if (speicherLaeuft) {
        speicherNochmal = true;
        fertig();
        return;
      }
      speicherLaeuft = true;
      FS.syncfs(false, () => {
        speicherLaeuft = false;
        if (speicherNochmal) {
          speicherNochmal = false;
          sichern().then(fertig);
        } else {
          fertig();
        }
      });
    });
  }

  // The largest whole multiple of the picture that fits beside the controls,
  // as the desktop window does; shrunk to fit when not even one does.
  function anordnen() {
    if (!leinwand) return;
    const rand = document.getElementById('leiste');
    const hoehe = window.innerHeight - (rand ? rand.offsetHeight : 0) - 8;
    const breite = window.innerWidth - 8;
    const f = Math.min(breite / leinwand.width, hoehe / leinwand.height);
    const k = f >= 1 ? Math.floor(f) : f;
    leinwand.style.width = Math.floor(leinwand.width * k) + 'px';
    leinwand.style.height = Math.floor(leinwand.height * k) + 'px';
  }

  // File names in the folder: what the prompt can type back.
  function dateiname(name) {
    const n = name.replace(/[^A-Za-z0-9._-]/g, '_');
    return n.length ? n : 'datei.tsp';
  }

  async function uebernehmen(datei) {
    const name = dateiname(datei.name);
    const inhalt = new Uint8Array(await datei.arrayBuffer());
    FS.writeFile(ORDNER + '/' + name, inhalt);
    await sichern();
    ccall('tsp_web_oeffnen', null, ['string'], [name]);
  }

  Module.tspGroesse = (w, h) => {
    leinwand = document.getElementById('screen');
    leinwand.width = w;
    leinwand.height = h;
    zeichnung = leinwand.getContext('2d');
    anordnen();
  };
  Module.tspZeigen = (p, w, h) => {
    // putImageData takes no shared memory: slice copies the frame out.
    const bytes = speicher().slice(p, p + w * h * 4);
    zeichnung.putImageData(new ImageData(new Uint8ClampedArray(bytes.buffer), w, h), 0, 0);
    window.tspBilder = (window.tspBilder || 0) + 1;
  };
  Module.tspBereit = () => {
    leinwand.setAttribute('data-ready', '1');
  };
  Module.tspZeiger = (sichtbar) => {
    if (leinwand) leinwand.style.cursor = sichtbar ? 'default' : 'none';
  };
  Module.tspAnbieten = (pfad, name) => {
    let inhalt;
    try {
      inhalt = FS.readFile(pfad);
    } catch (e) {
      return 0;
    }
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([inhalt]));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    angeboten.push({ name: name, groesse: inhalt.length });
    return 1;
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir(ORDNER);
    FS.mount(IDBFS, {}, ORDNER);
    FS.chdir(ORDNER);
    addRunDependency('tsp-ordner');
    FS.syncfs(true, () => removeRunDependency('tsp-ordner'));
  });
  Module.onExit = () => {
    document.getElementById('status').textContent = 'Programm beendet.';
    sichern();
  };

  // Saving, a picture or a series writes into the folder: it goes to
  // IndexedDB within half a second, and when the page is left.
  setInterval(() => {
    if (typeof FS !== 'undefined' && calledRun) sichern();
  }, 500);
  window.addEventListener('pagehide', () => sichern());

  window.tspSichern = sichern;
  window.tspAngeboten = angeboten;
  window.addEventListener('resize', anordnen);
  window.addEventListener('DOMContentLoaded', () => {
    const bild = document.getElementById('screen');
    // The program's keys that the browser has a use for too (F5) go to the
    // program only while the canvas has the focus: it takes it at the start
    // and with every press on it (the program's handler keeps the press from
    // moving the focus by itself).
    bild.focus();
    bild.addEventListener('mousedown', () => bild.focus());
    bild.addEventListener('contextmenu', (e) => e.preventDefault());
    bild.addEventListener('dragover', (e) => e.preventDefault());
    bild.addEventListener('drop', (e) => {
      e.preventDefault();
      if (e.dataTransfer.files.length) uebernehmen(e.dataTransfer.files[0]);
    });
    const oeffnen = document.getElementById('open');
    oeffnen.addEventListener('change', () => {
      if (oeffnen.files.length) uebernehmen(oeffnen.files[0]);
      oeffnen.value = '';
      bild.focus();
    });
    document.getElementById('download').addEventListener('click', (e) => {
      e.preventDefault();
      ccall('tsp_web_herunterladen', null, [], []);
    });
  });
})();
