// The page side of the browser backend (web_backend.h), built into the
// program's script ahead of emscripten's own code (--pre-js), so it reaches
// the file system and the memory directly. The program calls the Module.tsp*
// functions on the browser's main thread; the page's controls call the
// program through its exported tsp_web_* functions.
(function () {
  if (typeof document === 'undefined') return;  // the program's threads load this file too

  const ORDNER = '/tsp';  // the instance folder: a file system in memory, each file mirrored in IndexedDB
  let zeichnung = null;
  let leinwand = null;
  const angeboten = [];  // what was handed out, for the tests

  function speicher() {
    return HEAPU8.buffer === wasmMemory.buffer ? HEAPU8 : new Uint8Array(wasmMemory.buffer);
  }

  // The page's language, as the page chose it (?lang=, the stored choice).
  const T = (de, en) => (document.documentElement.lang === 'en' ? en : de);

  function status(text) {
    const s = document.getElementById('status');
    if (s) s.textContent = text;
  }

  // --- the stored folder -------------------------------------------------
  // One record per file (key: its name), written when the program closes or
  // renames the file and deleted when it is deleted: two tabs on the same
  // folder never write each other's files. What a tab stores it tells the
  // others at once (BroadcastChannel); a tab that was asleep reads the
  // store again when it comes back.
  const DB = 'tsp-workbench';
  const LAGER = 'dateien';
  const kanal = typeof BroadcastChannel !== 'undefined' ? new BroadcastChannel('tsp-workbench-ordner') : null;
  const bekannt = new Map();  // name -> time of the record this tab has in its folder
  const offen = new Set();  // names whose change is still to be stored
  // name -> the answer of the last store of that name, a promise of 1
  // (stored), 2 (storage full) or 3 (refused); a save of the program waits
  // for it (Module.tspAblegen).
  const letzte = new Map();
  const verloren = new Map();  // name -> 2 or 3: in this tab only, the store did not take it
  let vonAussen = false;  // writing what came from the store: nothing to store back
  let dbVersprechen = null;

  function db() {
    if (!dbVersprechen) {
      dbVersprechen = new Promise((fertig, fehler) => {
        const r = indexedDB.open(DB, 1);
        r.onupgradeneeded = () => r.result.createObjectStore(LAGER);
        r.onsuccess = () => fertig(r.result);
        r.onerror = () => fehler(r.error);
      });
    }
    return dbVersprechen;
  }

  function auftrag(art, arbeit) {
    return db().then((d) => new Promise((fertig, fehler) => {
      const t = d.transaction(LAGER, art);
      let ergebnis;
      arbeit(t.objectStore(LAGER), (e) => { ergebnis = e; });
      t.oncomplete = () => fertig(ergebnis);
      t.onerror = () => fehler(t.error);
      t.onabort = () => fehler(t.error);
    }));
  }

  function alleSaetze() {
    return auftrag('readonly', (s, setze) => {
      const saetze = new Map();
      s.openCursor().onsuccess = (e) => {
        const c = e.target.result;
        if (!c) return setze(saetze);
        saetze.set(c.key, c.value);
        c.continue();
      };
    });
  }

  // Names the folder's listing shows: no hidden scratch files (".tsp.XXXXXX").
  const gespeichert = (name) => name.length > 0 && name[0] !== '.' && name.indexOf('/') < 0;

  function imOrdner(pfad) {
    if (typeof pfad !== 'string') return null;
    const p = pfad.startsWith('/') ? pfad : FS.cwd() + '/' + pfad;
    if (!p.startsWith(ORDNER + '/')) return null;
    const name = p.slice(ORDNER.length + 1);
    return gespeichert(name) ? name : null;
  }

  function vormerken(name) {
    if (name === null || vonAussen) return;
    offen.add(name);
    setTimeout(ablegen, 0);
  }

  function lokal(name) {
    try {
      return FS.readFile(ORDNER + '/' + name);
    } catch (e) {
      return null;
    }
  }

  // A full store says so by its error's name (older browsers by code 22);
  // anything else is a refusal (private mode, storage switched off).
  const grund = (e) => (e && (e.name === 'QuotaExceededError' || e.code === 22) ? 2 : 3);

  let ablegenLaeuft = Promise.resolve();
  function ablegen() {
    const namen = Array.from(offen);
    offen.clear();
    if (!namen.length) return ablegenLaeuft;
    const antworten = new Map();
    for (const name of namen) letzte.set(name, new Promise((a) => antworten.set(name, a)));
    const schritt = ablegenLaeuft.then(async () => {
      for (const name of namen) {
        const inhalt = lokal(name);
        const zeit = Date.now();
        try {
          await auftrag('readwrite', (s) => {
            if (inhalt) s.put({ inhalt: inhalt, zeit: zeit }, name);
            else s.delete(name);
          });
        } catch (e) {
          if (inhalt) verloren.set(name, grund(e));
          antworten.get(name)(grund(e));
          verlorenZeigen();
          continue;
        }
        verloren.delete(name);
        antworten.get(name)(1);
        verlorenZeigen();
        if (inhalt) bekannt.set(name, zeit);
        else bekannt.delete(name);
        if (kanal) kanal.postMessage({ name: name, zeit: zeit, inhalt: inhalt });
      }
    });
    ablegenLaeuft = schritt.catch(() => {});
    return schritt;
  }

  // The program's saves wait for the store (files.h's store check, in
  // web_backend.cpp): a ticket for the file's last store, asked for its
  // answer until it has one; 0 for a file outside the folder.
  const marken = new Map();
  let marke = 0;
  Module.tspAblegen = (pfad) => {
    const name = imOrdner(pfad);
    if (name === null) return 0;
    if (offen.has(name)) ablegen();
    const antwort = letzte.get(name);
    if (!antwort) return 0;
    const m = ++marke;
    marken.set(m, 0);
    antwort.then((a) => marken.set(m, a));
    return m;
  };
  Module.tspAblageStand = (m) => {
    const a = marken.has(m) ? marken.get(m) : 3;
    if (a !== 0) marken.delete(m);
    return a;
  };

  // The notice of files the store did not take: until a later store of the
  // same name succeeds they are lost with the tab, so each is offered for
  // download.
  const GRUENDE = {
    2: ['der Speicher des Browsers ist voll', 'the browser\'s storage is full'],
    3: ['der Browser hat das Speichern abgelehnt', 'the browser refused to store it'],
  };
  function verlorenZeigen() {
    const feld = document.getElementById('verloren');
    const liste = document.getElementById('verlorenliste');
    if (!feld || !liste) return;
    for (const name of Array.from(verloren.keys())) if (!lokal(name)) verloren.delete(name);
    liste.textContent = '';
    verloren.forEach((g, name) => {
      const k = document.createElement('button');
      k.type = 'button';
      k.textContent = T('„' + name + '“ herunterladen', 'Download “' + name + '”');
      k.title = T(GRUENDE[g][0], GRUENDE[g][1]);
      k.addEventListener('click', () => {
        const inhalt = lokal(name);
        if (inhalt) anbieten(inhalt, name);
      });
      liste.append(k, ' ');
    });
    const vorher = feld.hidden;
    feld.hidden = verloren.size === 0;
    if (vorher !== feld.hidden) anordnen();
  }

  function hineinschreiben(name, inhalt, zeit) {
    vonAussen = true;
    try {
      if (inhalt) FS.writeFile(ORDNER + '/' + name, inhalt);
      else if (lokal(name)) FS.unlink(ORDNER + '/' + name);
    } catch (e) {
      // A name the memory file system refuses stays in the store only.
    } finally {
      vonAussen = false;
    }
    if (inhalt) bekannt.set(name, zeit);
    else bekannt.delete(name);
  }

  // The store's state into the folder: new and changed files in, files
  // another tab deleted out. A change of this tab still waiting wins.
  async function abgleichen() {
    const saetze = await alleSaetze();
    // (No destructuring in this file: emscripten's minifier does not read it.)
    saetze.forEach((satz, name) => {
      if (!offen.has(name) && bekannt.get(name) !== satz.zeit) hineinschreiben(name, satz.inhalt, satz.zeit);
    });
    for (const name of Array.from(bekannt.keys())) {
      if (!saetze.has(name) && !offen.has(name)) hineinschreiben(name, null, 0);
    }
  }

  if (kanal) {
    kanal.onmessage = (e) => {
      const m = e.data;
      if (typeof FS === 'undefined' || !m || typeof m.name !== 'string' || !gespeichert(m.name)) return;
      if (offen.has(m.name)) return;
      hineinschreiben(m.name, m.inhalt || null, m.zeit);
    };
  }

  // The folder's first contents: the store, and once the files a former
  // version of this page kept in its own database (one for the whole folder).
  async function alteDateien() {
    if (localStorage.getItem('tsp-alte-dateien') === '1' || !indexedDB.databases) return;
    const alle = await indexedDB.databases();
    if (!alle.some((d) => d.name === ORDNER)) {
      localStorage.setItem('tsp-alte-dateien', '1');
      return;
    }
    const alt = await new Promise((fertig) => {
      const r = indexedDB.open(ORDNER);
      r.onsuccess = () => fertig(r.result);
      r.onerror = () => fertig(null);
    });
    if (!alt || !alt.objectStoreNames.contains('FILE_DATA')) return;
    const saetze = await new Promise((fertig) => {
      const gefunden = [];
      const c = alt.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').openCursor();
      c.onsuccess = (e) => {
        const z = e.target.result;
        if (!z) return fertig(gefunden);
        gefunden.push([z.key, z.value]);
        z.continue();
      };
      c.onerror = () => fertig(gefunden);
    });
    alt.close();
    const vorhanden = await alleSaetze();
    await auftrag('readwrite', (s) => {
      for (const paar of saetze) {
        const pfad = paar[0];
        const wert = paar[1];
        const name = String(pfad).slice(ORDNER.length + 1);
        if (String(pfad).startsWith(ORDNER + '/') && gespeichert(name) && wert && wert.contents && !vorhanden.has(name)) {
          s.put({ inhalt: new Uint8Array(wert.contents), zeit: Date.now() }, name);
        }
      }
    });
    localStorage.setItem('tsp-alte-dateien', '1');
  }

  // Each change the program makes in the folder is stored when the file is
  // closed, renamed (saving writes a scratch file and renames it) or deleted.
  function ueberwachen() {
    const schliessen = FS.close;
    FS.close = function (stream) {
      const pfad = stream && stream.path;
      const geschrieben = stream && (stream.flags & 3) !== 0;
      const r = schliessen.apply(this, arguments);
      if (geschrieben) vormerken(imOrdner(pfad));
      return r;
    };
    const umbenennen = FS.rename;
    FS.rename = function (alt, neu) {
      const r = umbenennen.apply(this, arguments);
      vormerken(imOrdner(alt));
      vormerken(imOrdner(neu));
      return r;
    };
    const loeschen = FS.unlink;
    FS.unlink = function (pfad) {
      const r = loeschen.apply(this, arguments);
      vormerken(imOrdner(pfad));
      return r;
    };
  }

  function dateienImOrdner() {
    return FS.readdir(ORDNER).filter((n) => gespeichert(n) && FS.isFile(FS.stat(ORDNER + '/' + n).mode)).sort();
  }

  // --- downloads -----------------------------------------------------------
  function anbieten(inhalt, name) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([inhalt]));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 60000);
    angeboten.push({ name: name, groesse: inhalt.length });
    window.tspZuletzt = inhalt;  // for the tests
  }

  // --- the browser's zlib: PNG pictures and checksums ---------------------
  // CompressionStream makes the zlib stream ('deflate') a PNG's pixels are
  // kept in; the CRC-32 that PNG chunks and zip entries carry is the one
  // gzip's trailer holds for the same bytes ('gzip': the data, then its
  // CRC-32 and its length, little-endian), so no table of our own.
  async function gepackt(daten, art) {
    const strom = new Blob([daten]).stream().pipeThrough(new CompressionStream(art));
    return new Uint8Array(await new Response(strom).arrayBuffer());
  }
  async function crc32(daten) {
    const g = await gepackt(daten, 'gzip');
    return new DataView(g.buffer, g.byteOffset + g.length - 8, 4).getUint32(0, true);
  }

  function verbunden(teile) {
    const alles = new Uint8Array(teile.reduce((s, t) => s + t.length, 0));
    let i = 0;
    for (const t of teile) {
      alles.set(t, i);
      i += t.length;
    }
    return alles;
  }

  async function pngTeil(art, daten) {
    const t = new Uint8Array(12 + daten.length);
    const d = new DataView(t.buffer);
    d.setUint32(0, daten.length);
    for (let i = 0; i < 4; ++i) t[4 + i] = art.charCodeAt(i);
    t.set(daten, 8);
    d.setUint32(8 + daten.length, await crc32(t.subarray(4, 8 + daten.length)));
    return t;
  }

  // The picture as the desktop writes it (png.h): 8-bit indices under the
  // 256 colours of the palette, each row unfiltered, no interlace. The
  // canvas's own toBlob would write its RGBA, without the palette.
  async function pngBild(pixel, breite, hoehe, palette) {
    const kopf = new Uint8Array(13);
    const k = new DataView(kopf.buffer);
    k.setUint32(0, breite);
    k.setUint32(4, hoehe);
    kopf.set([8, 3, 0, 0, 0], 8);  // 8 bits, palette, deflate, filters of PNG's one method, no interlace
    const zeilen = new Uint8Array((breite + 1) * hoehe);  // each row after its filter byte 0 (none)
    for (let y = 0; y < hoehe; ++y) zeilen.set(pixel.subarray(y * breite, (y + 1) * breite), y * (breite + 1) + 1);
    return verbunden([new Uint8Array([0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A]),
      await pngTeil('IHDR', kopf), await pngTeil('PLTE', palette),
      await pngTeil('IDAT', await gepackt(zeilen, 'deflate')), await pngTeil('IEND', new Uint8Array(0))]);
  }

  // The program's PNG files (web_png.cpp): it hands over the pixels and the
  // palette, which are copied out at once, and asks for the bytes until
  // they are there: a ticket per picture.
  const bilder = new Map();  // ticket -> null (being made), the bytes, or false (failed)
  let bildmarke = 0;
  Module.tspPng = (p, breite, hoehe, pal) => {
    const m = ++bildmarke;
    const pixel = speicher().slice(p, p + breite * hoehe);
    const palette = speicher().slice(pal, pal + 768);
    bilder.set(m, null);
    pngBild(pixel, breite, hoehe, palette).then((b) => bilder.set(m, b), () => bilder.set(m, false));
    return m;
  };
  // The size of the finished file, 0 while it is made, -1 when it failed.
  Module.tspPngStand = (m) => {
    const b = bilder.get(m);
    if (b === null) return 0;
    if (!b) {
      bilder.delete(m);
      return -1;
    }
    return b.length;
  };
  // The bytes into the program's buffer (0: the program no longer waits).
  Module.tspPngHolen = (m, ziel) => {
    const b = bilder.get(m);
    bilder.delete(m);
    if (b && ziel) speicher().set(b, ziel);
  };

  // A zip archive without compression (files of a few kilobytes); names in
  // UTF-8 (flag bit 11), so umlauts arrive as typed.
  async function zip(dateien) {
    const teile = [];
    const verzeichnis = [];
    let stelle = 0;
    const kodierer = new TextEncoder();
    for (const datei of dateien) {
      const name = datei[0];
      const inhalt = datei[1];
      const n = kodierer.encode(name);
      const crc = await crc32(inhalt);
      const kopf = new DataView(new ArrayBuffer(30));
      kopf.setUint32(0, 0x04034b50, true);
      kopf.setUint16(4, 20, true);
      kopf.setUint16(6, 0x0800, true);
      kopf.setUint32(14, crc, true);
      kopf.setUint32(18, inhalt.length, true);
      kopf.setUint32(22, inhalt.length, true);
      kopf.setUint16(26, n.length, true);
      const eintrag = new DataView(new ArrayBuffer(46));
      eintrag.setUint32(0, 0x02014b50, true);
      eintrag.setUint16(4, 20, true);
      eintrag.setUint16(6, 20, true);
      eintrag.setUint16(8, 0x0800, true);
      eintrag.setUint32(16, crc, true);
      eintrag.setUint32(20, inhalt.length, true);
      eintrag.setUint32(24, inhalt.length, true);
      eintrag.setUint16(28, n.length, true);
      eintrag.setUint32(42, stelle, true);
      teile.push(new Uint8Array(kopf.buffer), n, inhalt);
      verzeichnis.push(new Uint8Array(eintrag.buffer), n);
      stelle += 30 + n.length + inhalt.length;
    }
    const groesse = verzeichnis.reduce((s, t) => s + t.length, 0);
    const ende = new DataView(new ArrayBuffer(22));
    ende.setUint32(0, 0x06054b50, true);
    ende.setUint16(8, dateien.length, true);
    ende.setUint16(10, dateien.length, true);
    ende.setUint32(12, groesse, true);
    ende.setUint32(16, stelle, true);
    return verbunden([...teile, ...verzeichnis, new Uint8Array(ende.buffer)]);
  }

  async function alleHerunterladen() {
    await abgleichen();
    const namen = dateienImOrdner();
    if (!namen.length) {
      status(T('Im Ordner liegen noch keine Dateien.', 'There are no files in the folder yet.'));
      return;
    }
    anbieten(await zip(namen.map((n) => [n, FS.readFile(ORDNER + '/' + n)])), 'tsp-dateien.zip');
  }

  // --- the files dialog ------------------------------------------------------
  // A new name as a chosen file gets it; without a point the old ending.
  function neuerName(alt, eingabe) {
    let n = dateiname(eingabe.trim());
    const punkt = alt.lastIndexOf('.');
    if (n.indexOf('.') < 0 && punkt > 0) n += alt.slice(punkt);
    return n;
  }

  async function umbenennen(alt) {
    const eingabe = window.prompt(T('Neuer Name für „' + alt + '“:', 'New name for “' + alt + '”:'), alt);
    if (eingabe === null || !eingabe.trim()) return;
    const neu = neuerName(alt, eingabe);
    if (neu === alt) return;
    if (lokal(neu)) {
      window.alert(T('„' + neu + '“ gibt es schon. Bitte einen anderen Namen wählen.',
                     '“' + neu + '” exists already. Please choose another name.'));
      return;
    }
    try {
      FS.rename(ORDNER + '/' + alt, ORDNER + '/' + neu);
    } catch (e) {
      // gone already (another tab): the list shows what is there
    }
    await ablegen();
  }

  async function dateienZeigen() {
    await abgleichen();
    const liste = document.getElementById('dateiliste');
    liste.textContent = '';
    const namen = dateienImOrdner();
    if (!namen.length) {
      const li = document.createElement('li');
      li.textContent = T('Noch keine Dateien gespeichert.', 'No files saved yet.');
      liste.appendChild(li);
    }
    for (const name of namen) {
      const li = document.createElement('li');
      const t = document.createElement('span');
      t.textContent = name + ' (' + FS.stat(ORDNER + '/' + name).size + T(' Bytes) ', ' bytes) ') +
        (verloren.has(name) ? T('– nicht im Browser gespeichert ', '– not stored in the browser ') : '');
      const hol = document.createElement('button');
      hol.type = 'button';
      hol.textContent = T('Herunterladen', 'Download');
      hol.addEventListener('click', () => anbieten(FS.readFile(ORDNER + '/' + name), name));
      const weg = document.createElement('button');
      weg.type = 'button';
      weg.textContent = T('Löschen', 'Delete');
      weg.addEventListener('click', async () => {
        if (!window.confirm(T('"' + name + '" endgültig löschen?', 'Delete "' + name + '" for good?'))) return;
        try {
          FS.unlink(ORDNER + '/' + name);
        } catch (e) {
          // gone already (another tab)
        }
        await ablegen();
        dateienZeigen();
      });
      const um = document.createElement('button');
      um.type = 'button';
      um.textContent = T('Umbenennen', 'Rename');
      um.addEventListener('click', async () => {
        await umbenennen(name);
        dateienZeigen();
      });
      li.append(t, hol, ' ', um, ' ', weg);
      liste.appendChild(li);
    }
    const d = document.getElementById('dateien');
    if (!d.open) d.showModal();
  }

  // --- names of chosen files -------------------------------------------------
  // Kept as far as the screen's code page can show and the prompt can type
  // them: letters with umlauts and accents stay, other accented letters lose
  // the accent, spaces and the rest become "_".
  const BEHALTEN = 'ÄÖÜäöüßÉéèêëáàâíìîïóòôúùûçÇñÑåÅæÆ';
  function dateiname(name) {
    let n = '';
    for (const ch of name.normalize('NFC')) {
      if (/[A-Za-z0-9._-]/.test(ch) || BEHALTEN.includes(ch)) n += ch;
      else {
        const ohne = ch.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
        n += /^[A-Za-z]$/.test(ohne) ? ohne : '_';
      }
    }
    n = n.replace(/^\.+/, '');
    return n.length ? n : 'datei.tsp';
  }

  async function uebernehmen(datei) {
    const name = dateiname(datei.name);
    const inhalt = new Uint8Array(await datei.arrayBuffer());
    FS.writeFile(ORDNER + '/' + name, inhalt);
    ccall('tsp_web_open', null, ['string'], [name]);
  }

  // --- the picture's size ------------------------------------------------------
  // Whole multiples as the desktop window, or 1.5 (each pixel one or two
  // wide: every line stays); below one the picture shrinks smoothly, since
  // dropping whole rows would lose edges and letters.
  function faktor(f) {
    if (f >= 2) return { k: Math.floor(f), scharf: true };
    if (f >= 1.5) return { k: 1.5, scharf: true };
    if (f >= 1) return { k: 1, scharf: true };
    return { k: f, scharf: false };
  }
  function anordnen() {
    if (!leinwand) return;
    // The panel beside the picture takes its width where both fit at the
    // picture's own size at least; else it goes below.
    const beiwerk = document.getElementById('beiwerk');
    const daneben = beiwerk && !beiwerk.hidden ? beiwerk.offsetWidth + 8 : 0;
    let oben = 0;
    for (const id of ['leiste', 'schritte', 'hinweis', 'verloren']) {
      const e = document.getElementById(id);
      if (e && !e.hidden) oben += e.offsetHeight;
    }
    // The layout's own width: a phone zoomed out to a page wider than its
    // screen reports that width as innerWidth, and the picture would keep it.
    const hoehe = document.documentElement.clientHeight - oben - 8;
    let breite = document.documentElement.clientWidth - 8;
    if (daneben > 0 && breite - daneben >= leinwand.width) breite -= daneben;
    const f = faktor(Math.min(breite / leinwand.width, hoehe / leinwand.height));
    const k = f.k;
    const scharf = f.scharf;
    leinwand.style.width = Math.floor(leinwand.width * k) + 'px';
    leinwand.style.height = Math.floor(leinwand.height * k) + 'px';
    leinwand.classList.toggle('scharf', scharf);
  }

  // --- what the program calls ----------------------------------------------------
  Module.tspSize = (w, h) => {
    leinwand = document.getElementById('screen');
    leinwand.width = w;
    leinwand.height = h;
    zeichnung = leinwand.getContext('2d');
    anordnen();
  };
  // The method's code with the step's line lit, and what each colour of
  // the picture means (see ShowSidePanel in web_backend.cpp for the lines).
  Module.tspBeiwerk = (text) => {
    const z = text.split('\n');
    const beiwerk = document.getElementById('beiwerk');
    const titel = z[0];
    const hier = Number(z[1]);
    const n = Number(z[2]);
    const code = z.slice(3, 3 + n);
    const legendentitel = z[3 + n];
    const eintraege = z.slice(4 + n).filter((e) => e !== '');
    const war = !beiwerk.hidden;
    beiwerk.hidden = titel === '' && n === 0 && eintraege.length === 0;
    document.getElementById('codetitel').textContent = titel;
    const ol = document.getElementById('code');
    ol.replaceChildren(...code.map((c, i) => {
      const li = document.createElement('li');
      li.textContent = c;
      if (i + 1 === hier) {
        li.className = 'hier';
        li.setAttribute('aria-current', 'step');
      }
      return li;
    }));
    document.getElementById('legendentitel').textContent = legendentitel || '';
    const ul = document.getElementById('legende');
    ul.replaceChildren(...eintraege.map((e) => {
      const li = document.createElement('li');
      const farbe = document.createElement('span');
      farbe.className = e.charAt(8) === 'p' ? 'farbe stadt' : 'farbe';
      farbe.style.background = e.slice(0, 7);
      farbe.setAttribute('aria-hidden', 'true');
      li.append(farbe, e.slice(10));
      return li;
    }));
    if (war !== !beiwerk.hidden) anordnen();
  };
  Module.tspPresent = (p, w, h) => {
    // putImageData takes no shared memory: slice copies the frame out.
    const bytes = speicher().slice(p, p + w * h * 4);
    zeichnung.putImageData(new ImageData(new Uint8ClampedArray(bytes.buffer), w, h), 0, 0);
    window.tspBilder = (window.tspBilder || 0) + 1;
  };
  Module.tspReady = () => {
    leinwand.setAttribute('data-ready', '1');
    const l = document.getElementById('laden');
    if (l) l.hidden = true;
    anordnen();
    bereit = true;
    if (mitnahme) {
      // The instance of the page before this load (the language switch).
      ungesichert = mitnahme.ungesichert;
      ccall('tsp_web_resume', null, ['string', 'string', 'number'],
            [MITNAHME, mitnahme.name, mitnahme.ungesichert ? 1 : 0]);
      mitnahme = null;
    }
  };
  Module.tspPointer = (sichtbar) => {
    if (leinwand) leinwand.style.cursor = sichtbar ? 'default' : 'none';
  };
  Module.tspOffer = (pfad, name) => {
    let inhalt;
    try {
      inhalt = FS.readFile(pfad);
    } catch (e) {
      return 0;
    }
    anbieten(inhalt, name);
    return 1;
  };
  // The worked solution of the last run (every method but 40): the
  // program writes it after the run, the button hands it out. The
  // button appears with the first one: before, it would only take a line
  // of the bar (and of the picture) in a small window.
  let rechenweg = null;
  Module.tspKeepForDownload = (pfad, name) => {
    rechenweg = pfad ? { pfad: pfad, name: name } : null;
    const k = document.getElementById('rechenweg');
    if (!k) return;
    k.disabled = rechenweg === null || document.body.classList.contains('beendet');
    if (rechenweg && k.hidden) {
      k.hidden = false;
      anordnen();
    }
  };
  function rechenwegHerunterladen() {
    if (!rechenweg) return;
    let inhalt;
    try {
      inhalt = FS.readFile(rechenweg.pfad);
    } catch (e) {
      return;
    }
    anbieten(inhalt, rechenweg.name);
  }
  let ungesichert = false;
  Module.tspUnsaved = (ja) => {
    ungesichert = ja !== 0;
  };

  // --- the language switch -------------------------------------------------------
  // The program chooses its language at the start, so the switch loads the
  // page again; the instance goes along in the tab's sessionStorage (its
  // name and whether it was saved with it) and is loaded after the start.
  // The program hands it over from its main menu; busy elsewhere (a run, a
  // prompt) it cannot, and the page asks before unsaved cities are lost.
  const MITNAHME = '/tmp/tsp-mitnahme.tsp';
  let bereit = false;
  let mitnahme = null;  // {name, ungesichert}: waiting for the program's start
  let wechsel = null;  // {ziel, zurueck}: asked the program for the instance
  const BESCHAEFTIGT_MS = 1500;

  function gehen(ziel) {
    ungesichert = false;  // the page asked itself, or nothing is lost
    location.assign(ziel);
  }
  function trotzdem(ziel, zurueck) {
    if (!ungesichert || window.confirm(T(
      'Die Sprache wechselt mit einem Neuladen der Seite. Das Programm ist gerade beschäftigt ' +
        '(eine Rechnung oder eine Eingabe läuft) und kann die Karte nicht mitgeben: ' +
        'die ungesicherten Städte gehen verloren. Trotzdem wechseln?',
      'Switching the language reloads the page. The program is busy (a run or an input is going on) ' +
        'and cannot hand over the map: the unsaved cities will be lost. Switch anyway?'))) {
      gehen(ziel);
    } else {
      zurueck();
    }
  }
  Module.tspSpracheWechseln = (ziel, zurueck) => {
    if (!bereit || document.body.classList.contains('beendet')) return gehen(ziel);
    const w = { ziel: ziel, zurueck: zurueck };
    wechsel = w;
    ccall('tsp_web_carry', null, [], []);
    setTimeout(() => {
      if (wechsel !== w) return;
      wechsel = null;
      trotzdem(ziel, zurueck);
    }, BESCHAEFTIGT_MS);
  };
  Module.tspMitnehmen = (pfad, name, ja) => {
    const w = wechsel;
    wechsel = null;
    let mit = false;
    if (pfad) {
      try {
        const inhalt = FS.readFile(pfad);
        FS.unlink(pfad);
        let text = '';
        for (let i = 0; i < inhalt.length; i += 8192) text += String.fromCharCode.apply(null, inhalt.subarray(i, i + 8192));
        if (w) sessionStorage.setItem('tsp-mitnahme', JSON.stringify({ inhalt: text, name: name, ungesichert: ja !== 0 }));
        mit = true;
      } catch (e) {
        // too large for the tab's storage: as when the program is busy
      }
    }
    // Too late (the page asked meanwhile and stayed): nothing more.
    if (!w) return;
    // Outside the program's call, which waits for this one.
    setTimeout(() => (mit || !pfad ? gehen(w.ziel) : trotzdem(w.ziel, w.zurueck)), 0);
  };
  function mitnahmeHolen() {
    let satz = null;
    try {
      satz = JSON.parse(sessionStorage.getItem('tsp-mitnahme') || 'null');
      sessionStorage.removeItem('tsp-mitnahme');
    } catch (e) {
      return;
    }
    if (!satz || typeof satz.inhalt !== 'string') return;
    try {
      FS.writeFile(MITNAHME, Uint8Array.from(satz.inhalt, (c) => c.charCodeAt(0)));
    } catch (e) {
      return;
    }
    mitnahme = { name: typeof satz.name === 'string' ? satz.name : '', ungesichert: !!satz.ungesichert };
  }
  // "Ende" answered with "Ja": the program has ended, the page says so and
  // how to start again.
  Module.tspEnded = () => {
    ungesichert = false;
    document.body.classList.add('beendet');
    const e = document.getElementById('ende');
    if (e) {
      e.hidden = false;
      const knopf = document.getElementById('neustart');
      if (knopf) knopf.focus();
    }
    for (const id of ['oeffnen', 'download', 'bild', 'rechenweg']) {
      const k = document.getElementById(id);
      if (k) k.disabled = true;
    }
    status(T('Programm beendet.', 'Program ended.'));
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    FS.mkdir(ORDNER);
    FS.chdir(ORDNER);
    ueberwachen();
    mitnahmeHolen();
    addRunDependency('tsp-ordner');
    alteDateien()
      .catch(() => {})
      .then(() => abgleichen())
      .catch((e) => status(T('Die gespeicherten Dateien ließen sich nicht lesen (' + e + ').',
                              'The stored files could not be read (' + e + ').')))
      .then(() => removeRunDependency('tsp-ordner'));
  });
  Module.onExit = () => Module.tspEnded();

  // Back in view: what other tabs did meanwhile (a sleeping tab may have
  // missed their messages).
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible' && typeof FS !== 'undefined' && calledRun) abgleichen();
  });
  window.addEventListener('beforeunload', (e) => {
    if (!ungesichert) return;
    e.preventDefault();
    e.returnValue = '';
  });

  window.tspAbgelegt = () => ablegen().then(() => ablegenLaeuft);
  window.tspAbgleichen = abgleichen;
  window.tspAngeboten = angeboten;
  window.tspDateiname = dateiname;
  window.addEventListener('resize', anordnen);
  // The page loads this script after its own parsing may have ended.
  function einrichten() {
    const bild = document.getElementById('screen');
    // Keys reach the program only while the canvas has the focus: it takes
    // it at the start and with every press on it (the program's handler
    // keeps the press from moving the focus by itself).
    bild.focus();
    bild.addEventListener('mousedown', () => bild.focus());
    bild.addEventListener('contextmenu', (e) => e.preventDefault());
    bild.addEventListener('dragover', (e) => e.preventDefault());
    bild.addEventListener('drop', (e) => {
      e.preventDefault();
      if (e.dataTransfer.files.length) uebernehmen(e.dataTransfer.files[0]);
    });
    const oeffnen = document.getElementById('open');
    document.getElementById('oeffnen').addEventListener('click', () => oeffnen.click());
    oeffnen.addEventListener('change', () => {
      if (oeffnen.files.length) uebernehmen(oeffnen.files[0]);
      oeffnen.value = '';
      bild.focus();
    });
    document.getElementById('download').addEventListener('click', () => {
      ccall('tsp_web_download', null, [], []);
      bild.focus();
    });
    document.getElementById('bild').addEventListener('click', () => {
      ccall('tsp_web_picture', null, [], []);
      bild.focus();
    });
    document.getElementById('rechenweg').addEventListener('click', () => {
      rechenwegHerunterladen();
      bild.focus();
    });
    document.getElementById('dateienknopf').addEventListener('click', () => dateienZeigen());
    document.getElementById('alle').addEventListener('click', () => alleHerunterladen());
    document.getElementById('hinweisalle').addEventListener('click', () => alleHerunterladen());
    document.getElementById('dateienzu').addEventListener('click', () => {
      document.getElementById('dateien').close();
      bild.focus();
    });
    document.getElementById('neustart').addEventListener('click', () => location.reload());
    // Said once: the files live in this browser only.
    const hinweis = document.getElementById('hinweis');
    if (localStorage.getItem('tsp-hinweis') !== '1') hinweis.hidden = false;
    document.getElementById('verstanden').addEventListener('click', () => {
      localStorage.setItem('tsp-hinweis', '1');
      hinweis.hidden = true;
      anordnen();
      bild.focus();
    });
    // Without it the browser may clear the folder when space runs short.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then((ja) => {
        window.tspDauerhaft = ja;
      }, () => {});
    }
  }
  if (document.readyState === 'loading') window.addEventListener('DOMContentLoaded', einrichten);
  else einrichten();
})();
