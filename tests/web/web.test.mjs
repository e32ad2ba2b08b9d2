// The browser build in Debian's headless chromium, compared with the desktop
// program: the first screen against the scripted backend's snapshot (also
// in English with ?lang=en, kept over a reload, and the page's switch, which
// keeps the instance), a
// session's tour against tsp-batch on the file the page saved, branch and
// bound's progress line and Escape, a TSPLIB file through the file chooser,
// the instance folder across a reload, the download button, the picture key
// and button, the worked pages (branch and bound's, nearest neighbour's)
// against tsp-batch worked, the refusal of method 40, F5 (the step view) on
// the canvas and the exercise (F6) answered on the canvas, its record handed
// out.
// The page around it: the same session with the headers and from a plain
// static server (through the page's service worker), offline (also under
// index.html), from the unpacked archive and as a file; two tabs on one
// folder; a save the browser's storage refuses; renaming in the files
// dialog; names of chosen files; keys outside the canvas; the end; the
// picture's size, on a phone too. A class set: ?code= against the desktop's
// "Laden" of the code, ?seed= against tsp-batch solve --seed.
//
// Needs: build-web/site and the archive (scripts/web.sh dist) and a native
// build with tsp-batch and tsp_skriptlauf (TSP_NATIVE_BUILD, default build/).
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { ROOT, canvasRgb, mitFaeden, openPage, startBrowser, startPlainServer, startServer } from './browser.mjs';
import { readPngRgb } from './png.mjs';

const NATIVE = path.resolve(ROOT, process.env.TSP_NATIVE_BUILD || 'build');
const BATCH = path.join(NATIVE, 'app/tsp-batch');
const SKRIPTLAUF = path.join(NATIVE, 'tests/web/tsp_skriptlauf');
const BURMA = path.join(ROOT, 'tests/data/tsplib/burma14.tsp');
// Branch and bound runs on every core: swiss42 ends within a second or two
// on two of them, dantzig42 takes minutes.
const DANTZIG = path.join(ROOT, 'tests/data/tsplib/dantzig42.tsp');
const ZWOELF = path.join(ROOT, 'tests/data/tsplib/formate/eil51_12-euc_2d.tsp');
const BAR = { y1: 585, y2: 599 };  // the message bar's rows
const ROT = [168, 0, 0];  // palette colour 4, the refusals' bar

// The places on the screen, as the desktop scenario tests click them.
const menue = (k) => [760, 15 + 51 * (k - 1) + 25];
const antwort = (e, n) => [1 + Math.floor(798 / n) * (e - 1) + Math.floor(Math.floor(798 / n) / 2), 592];
const verfahren = (k) => [10 + 140 * ((k - 1) % 5) + 70, 24 + 69 * Math.floor((k - 1) / 5) + 34];
const skriptKlick = ([x, y]) => `click ${x} ${y}\n`;

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until the page has presented no new frame for `ruhe` ms.
async function ruhig(page, ruhe = 250, hoechstens = 10000) {
  const ende = Date.now() + hoechstens;
  let zuletzt = await page.evaluate(() => window.tspBilder || 0);
  let seit = Date.now();
  while (Date.now() < ende) {
    await pause(50);
    const jetzt = await page.evaluate(() => window.tspBilder || 0);
    if (jetzt !== zuletzt) {
      zuletzt = jetzt;
      seit = Date.now();
    } else if (Date.now() - seit >= ruhe) {
      return;
    }
  }
  throw new Error('the page kept drawing');
}

// A run shows nothing new for its first half second: after "Berechnen" the
// caller waits longer for quiet.
async function klick(page, [x, y], ruhe = 250) {
  const r = await page.$eval('#screen', (c) => {
    const b = c.getBoundingClientRect();
    return { left: b.left, top: b.top, w: b.width, h: b.height };
  });
  await page.mouse.move(r.left + ((x + 0.5) * r.w) / 800, r.top + ((y + 0.5) * r.h) / 600);
  await pause(40);
  await page.mouse.down();
  await pause(80);
  await page.mouse.up();
  await ruhig(page, ruhe);
}

async function tasten(page, ...namen) {
  for (const n of namen) {
    await page.keyboard.press(n);
    await pause(40);
  }
  await ruhig(page);
}

async function tippen(page, text) {
  await page.keyboard.type(text, { delay: 40 });
  await ruhig(page);
}

// A file given to the page's file chooser, once it is in the program's
// folder and the screen is quiet again.
async function oeffnen(page, datei) {
  await (await page.$('#open')).uploadFile(datei);
  await page.waitForFunction((n) => {
    try {
      return Module.FS.stat('/tsp/' + n).size > 0;
    } catch (e) {
      return false;
    }
  }, {}, path.basename(datei));
  await pause(300);
  await ruhig(page);
}

// Rows y1..y2 of an 800-wide RGB picture.
const zeilen = (rgb, y1, y2) => rgb.subarray(y1 * 800 * 3, (y2 + 1) * 800 * 3);

function abweichend(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 3) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++n;
  return n;
}

function gleichesBild(seite, desktop, was) {
  assert.equal(seite.length, desktop.length, `${was}: size`);
  assert.equal(abweichend(seite, desktop), 0, `${was}: pixels that differ from the desktop`);
}

// The desktop program against a script in a folder of its own holding
// `dateien`, in the language `sprache`, with tsp_skriptlauf's `optionen`;
// the snapshot's RGB bytes.
function desktop(skript, dateien = [], sprache = 'de', optionen = []) {
  const dir = mkdtempSync(path.join(tmpdir(), 'tsp-desktop-'));
  try {
    for (const d of dateien) copyFileSync(d, path.join(dir, path.basename(d)));
    writeFileSync(path.join(dir, 'skript.txt'), skript + 'snapshot bild.png\n');
    execFileSync(SKRIPTLAUF, ['--lang', sprache, ...optionen, path.join(dir, 'skript.txt'), dir], {
      cwd: dir,
      stdio: 'inherit',
    });
    return readPngRgb(path.join(dir, 'bild.png')).rgb;
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// The current tour of a workbench file: the line after "#aktueller Weg".
function aktuellerWeg(text) {
  const m = text.match(/#aktueller Weg[^\n]*\n([^\n]*)/);
  assert.ok(m, 'the file holds a current tour');
  const zahlen = m[1].trim().split(/\s+/).map(Number);
  return zahlen.slice(0, zahlen.indexOf(-1));
}

const datei = (page, name) =>
  page.evaluate((n) => Array.from(Module.FS.readFile('/tsp/' + n)), name).then((a) => Buffer.from(a));

let server, browser;
before(async () => {
  server = await startServer(path.join(ROOT, 'build-web/site'));
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

describe('the page shows the desktop program', () => {
  test('the first screen equals the desktop snapshot pixel for pixel', async () => {
    const page = await openPage(browser.browser, server.url);
    gleichesBild(await canvasRgb(page), desktop(''), 'first screen');
    assert.deepEqual(page.fehler, []);
    await page.close();
  });

  test('?lang=en shows the English screen and page, the choice survives a reload, the switch goes back', async () => {
    const page = await openPage(browser.browser, new URL('?lang=en', server.url).href);
    const englisch = desktop('', [], 'en');
    gleichesBild(await canvasRgb(page), englisch, 'first screen in English');
    assert.equal(await page.$eval('html', (e) => e.lang), 'en');
    assert.equal(await page.$eval('#download', (e) => e.textContent), 'Download instance');
    assert.match(await page.$eval('#hinweis', (e) => e.textContent), /^Your files are kept only in this browser/);
    // Without ?lang the stored choice holds.
    await page.goto(server.url);
    await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
    gleichesBild(await canvasRgb(page), englisch, 'first screen in English after a reload');
    // The switch on the page: German again, and in the address.
    await Promise.all([page.waitForNavigation(), page.select('#sprache', 'de')]);
    await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
    assert.match(page.url(), /[?&]lang=de\b/);
    gleichesBild(await canvasRgb(page), desktop(''), 'first screen in German after the switch');
    assert.equal(await page.$eval('#download', (e) => e.textContent), 'Instanz herunterladen');
    assert.deepEqual(page.fehler, []);
    await page.close();
  });

  // The switch loads the page again; the instance goes along with its name
  // and its unsaved state. A key typed on the focused switch (a "d" meant
  // for the canvas) switches too, and loses nothing. (From English to
  // German: the choice stays German for the tests after it.)
  test('the language switch keeps the instance, its name and that it is unsaved; while the program is busy the page asks', async () => {
    const page = await openPage(browser.browser, new URL('?lang=en', server.url).href);
    await oeffnen(page, BURMA);
    await klick(page, [300, 300]);  // one city more: saved nowhere
    await pause(700);  // the page learns of it within half a second
    await page.focus('#sprache');
    await Promise.all([page.waitForNavigation(), page.keyboard.press('d')]);
    await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
    assert.match(page.url(), /[?&]lang=de\b/);
    assert.deepEqual(page.dialoge, [], 'nothing is lost: nothing asked');
    // As the desktop shows the same instance saved and loaded again.
    const erwartet = desktop(
      skriptKlick(menue(10)) + 'key backspace\ntype burma14.tsp\nkey enter\n' + skriptKlick([300, 300]) +
        skriptKlick(menue(9)) + 'key backspace\ntype x.tsp\nkey enter\n' + skriptKlick(menue(10)) +
        'key backspace\ntype x.tsp\nkey enter\n',
      [BURMA],
    );
    let bild = null;
    for (let i = 0; i < 50 && !(bild && bild.equals(erwartet)); ++i) {
      await pause(100);
      bild = await canvasRgb(page);
    }
    gleichesBild(bild, erwartet, 'the instance after the switch');
    await pause(700);
    const fragt = () =>
      page.evaluate(() => {
        const e = new Event('beforeunload', { cancelable: true });
        window.dispatchEvent(e);
        return e.defaultPrevented;
      });
    assert.equal(await fragt(), true, 'still saved nowhere: leaving asks');
    // In the save prompt the program cannot hand the instance over: the
    // page's own question says what would be lost; "no" stays.
    await klick(page, menue(9));
    page.antworten.push(false);
    await page.select('#sprache', 'en');
    for (let i = 0; i < 50 && !page.dialogtexte.length; ++i) await pause(100);
    assert.match(page.dialogtexte.at(-1) || '', /die ungesicherten Städte gehen verloren/);
    assert.equal(await page.$eval('#sprache', (e) => e.value), 'de');
    await page.focus('#screen');
    await tasten(page, 'Backspace', 'Enter');  // no name: nothing saved
    // Back in its menu the program answers the old request: too late, the page stays.
    await pause(1000);
    assert.match(page.url(), /[?&]lang=de\b/);
    assert.equal(await fragt(), true);
    const vorher = await page.evaluate(() => window.tspAngeboten.length);
    await page.click('#download');
    await page.waitForFunction((n) => window.tspAngeboten.length > n, {}, vorher);
    assert.equal(await page.evaluate(() => window.tspAngeboten.at(-1).name), 'burma14.tsp', 'the name it was loaded under');
    assert.deepEqual(page.fehler, []);
    await page.close();
  });

  test('a TSPLIB file given to the file chooser loads as "Laden" loads it on the desktop', async () => {
    const page = await openPage(browser.browser, server.url);
    const wahl = await page.$('#open');
    await wahl.uploadFile(BURMA);
    await page.waitForFunction(() => {
      try {
        return Module.FS.stat('/tsp/burma14.tsp').size > 0;
      } catch (e) {
        return false;
      }
    });
    await pause(300);
    await ruhig(page);
    const erwartet = desktop(skriptKlick(menue(10)) + 'key backspace\ntype burma14.tsp\nkey enter\n', [BURMA]);
    gleichesBild(await canvasRgb(page), erwartet, 'burma14 loaded');
    await page.close();
  });
});

describe('a session in the page', () => {
  let page;
  before(async () => {
    page = await openPage(browser.browser, server.url);
    // 12 random cities, table from the map, nearest neighbour with the
    // automatic start, compute, save under a typed name.
    await klick(page, menue(2));
    await tasten(page, 'Backspace', 'Backspace');
    await tippen(page, '12');
    await tasten(page, 'Enter');
    await klick(page, menue(4));
    await klick(page, antwort(1, 4));
    await klick(page, menue(6));
    await klick(page, verfahren(6));
    await klick(page, antwort(2, 3));
    await klick(page, menue(7), 1000);
    await klick(page, menue(9));
    await tasten(page, 'Backspace');
    await tippen(page, 'sitzung.tsp');
    await tasten(page, 'Enter');
    if (process.env.TSP_WEB_SCREENSHOT) await page.screenshot({ path: process.env.TSP_WEB_SCREENSHOT });
  });
  after(async () => page?.close());

  test('the saved tour is the one tsp-batch computes on the same file', async () => {
    const text = (await datei(page, 'sitzung.tsp')).toString('latin1');
    const dir = mkdtempSync(path.join(tmpdir(), 'tsp-batch-'));
    try {
      writeFileSync(path.join(dir, 'sitzung.tsp'), text, 'latin1');
      const json = JSON.parse(execFileSync(BATCH, ['solve', path.join(dir, 'sitzung.tsp'), '--method', '6']).toString());
      const weg = aktuellerWeg(text);
      assert.equal(weg.length, 13);
      assert.deepEqual(weg, json.tour);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  test('the download link hands out the instance as "Speichern" writes it', async () => {
    const vorher = await page.evaluate(() => window.tspAngeboten.length);
    await page.click('#download');
    await page.waitForFunction((n) => window.tspAngeboten.length > n, {}, vorher);
    await ruhig(page);
    const angebot = await page.evaluate(() => window.tspAngeboten[window.tspAngeboten.length - 1]);
    assert.equal(angebot.name, 'sitzung.tsp', 'named as saved');
    assert.equal(angebot.groesse, (await datei(page, 'sitzung.tsp')).length);
  });

  // The key, then the page's button: two pictures, each the canvas pixel for
  // pixel, and no larger than the desktop's libpng makes it (tsp-batch render).
  test('the Print key and the picture button save the picture in the folder and hand it out', async () => {
    const dir = mkdtempSync(path.join(tmpdir(), 'tsp-bild-'));
    try {
      writeFileSync(path.join(dir, 'sitzung.tsp'), await datei(page, 'sitzung.tsp'));
      execFileSync(BATCH, ['render', path.join(dir, 'sitzung.tsp'), path.join(dir, 'render.png')]);
      const render = readFileSync(path.join(dir, 'render.png')).length;
      for (const ausloeser of [() => page.keyboard.press('PrintScreen'), () => page.click('#bild')]) {
        await ruhig(page);
        const canvas = await canvasRgb(page);
        const vorher = await page.evaluate(() => window.tspAngeboten.length);
        await ausloeser();
        await page.waitForFunction((n) => window.tspAngeboten.length > n, {}, vorher);
        const angebot = await page.evaluate(() => window.tspAngeboten[window.tspAngeboten.length - 1]);
        assert.match(angebot.name, /^tsp-\d{4}-\d\d-\d\d-\d{6}(-\d+)?\.png$/);
        const png = await datei(page, angebot.name);
        assert.equal(png.length, angebot.groesse);
        writeFileSync(path.join(dir, 'seite.png'), png);
        gleichesBild(readPngRgb(path.join(dir, 'seite.png')).rgb, canvas, 'the picture');
        assert.ok(png.length <= render * 1.2, `picture ${png.length} bytes, render ${render}`);
      }
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  test('the saved file survives a reload and loads as on the desktop', async () => {
    const vorher = await datei(page, 'sitzung.tsp');
    await page.evaluate(() => window.tspAbgelegt());
    await page.reload();
    await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
    assert.deepEqual(await datei(page, 'sitzung.tsp'), vorher);
    await klick(page, menue(10));
    await tasten(page, 'Backspace');
    await tippen(page, 'sitzung.tsp');
    await tasten(page, 'Enter');
    const dir = mkdtempSync(path.join(tmpdir(), 'tsp-sitzung-'));
    try {
      writeFileSync(path.join(dir, 'sitzung.tsp'), vorher);
      const erwartet = desktop(skriptKlick(menue(10)) + 'key backspace\ntype sitzung.tsp\nkey enter\n', [
        path.join(dir, 'sitzung.tsp'),
      ]);
      gleichesBild(await canvasRgb(page), erwartet, 'sitzung.tsp loaded after the reload');
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
});

describe('keys the browser has a use for too', () => {
  test('F1 shows the first steps over the map as on the desktop, and a key puts the screen back', async () => {
    const page = await openPage(browser.browser, server.url);
    const vorher = await canvasRgb(page);
    await tasten(page, 'F1');
    gleichesBild(await canvasRgb(page), desktop('key f1\n'), 'the first steps');
    assert.ok(!(await canvasRgb(page)).equals(vorher), 'the card is on the screen');
    await tasten(page, 'a');
    assert.ok((await canvasRgb(page)).equals(vorher), 'the screen as before');
    assert.deepEqual(page.fehler, []);
    await page.close();
  });

  test('F5 switches the step view while the canvas has the focus, and reloads elsewhere', async () => {
    const page = await openPage(browser.browser, server.url);
    // Whether the page's default action (the reload) was kept from the last F5.
    await page.evaluate(() => {
      window.addEventListener('keydown', (e) => {
        if (e.key === 'F5') window.tspF5Verhindert = e.defaultPrevented;
      });
    });
    assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
    await tasten(page, 'F5');
    assert.equal(await page.evaluate(() => window.tspF5Verhindert), true);
    gleichesBild(await canvasRgb(page, BAR.y1, BAR.y2), zeilen(desktop('key f5\n'), BAR.y1, BAR.y2), 'bar after F5');
    // With the focus on a button F5 is the browser's again (sent as a page
    // event, which reloads nothing whatever happens to it).
    const bar = await canvasRgb(page, BAR.y1, BAR.y2);
    await page.focus('#download');
    await page.evaluate(() => {
      document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { key: 'F5', bubbles: true, cancelable: true }));
    });
    await ruhig(page);
    assert.equal(await page.evaluate(() => window.tspF5Verhindert), false);
    assert.ok((await canvasRgb(page, BAR.y1, BAR.y2)).equals(bar), 'the program saw no F5');
    await page.close();
  });
});

describe('the step view beside its code', () => {
  // Branch and bound on burma14, watched (F5) and paused: the page's panel
  // lists the method's code with the step's line lit, as tsp-batch trace
  // numbers it, and follows Right and Left; the legend names the colours.
  test('the lit line follows Right and Left as trace numbers the steps', async () => {
    const zeilenNr = execFileSync(BATCH, ['trace', BURMA, '--method', '30'], { maxBuffer: 1 << 28 }).toString().trim().split('\n')
      .map((z) => JSON.parse(z).line);
    const page = await openPage(browser.browser, mitFaeden(server.url, 1));
    await oeffnen(page, BURMA);
    assert.equal(await page.$eval('#beiwerk', (e) => e.hidden), true, 'no panel before the steps');
    await tasten(page, 'F5');
    await klick(page, menue(6));
    await klick(page, verfahren(30));
    // Clicked without waiting for quiet: the steps go on at their pace
    // until Space, once the first one is in the panel.
    const r = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
    const [x, y] = menue(7);
    await page.mouse.click(r.left + ((x + 0.5) * r.width) / 800, r.top + ((y + 0.5) * r.height) / 600, { delay: 80 });
    await page.waitForFunction(() => !document.getElementById('beiwerk').hidden);
    await tasten(page, 'Space');
    const panel = () => page.evaluate(() => ({
      hidden: document.getElementById('beiwerk').hidden,
      titel: document.getElementById('codetitel').textContent,
      zeilen: Array.from(document.querySelectorAll('#code li')).map((l) => l.textContent),
      hier: Array.from(document.querySelectorAll('#code li')).findIndex((l) => l.getAttribute('aria-current') === 'step') + 1,
      legende: Array.from(document.querySelectorAll('#legende li')).map((l) => l.textContent.trim()),
    }));
    const erst = await panel();
    assert.equal(erst.hidden, false);
    assert.match(erst.titel, /Branch and Bound/i);
    assert.ok(erst.zeilen.length >= 5 && erst.zeilen.length <= 14, erst.zeilen.join('|'));
    assert.ok(erst.legende.includes('der Weg nach dem Schritt'), erst.legende.join('|'));
    // Forward step by step: the lit lines are trace's from some step k on.
    const gesehen = [erst.hier];
    for (let i = 0; i < 16; ++i) {
      await tasten(page, 'ArrowRight');
      gesehen.push((await panel()).hier);
    }
    const k = [0, 1, 2, 3, 4, 5].find((a) => gesehen.every((l, i) => l === zeilenNr[a + i]));
    assert.notEqual(k, undefined, `lit ${gesehen} against trace ${zeilenNr.slice(0, 24)}`);
    assert.ok(new Set(gesehen).size >= 3, 'the lines changed on the way: the comparison can fail');
    // Back: each Left the line of the step before, as first lit.
    for (let i = gesehen.length - 2; i >= gesehen.length - 6; --i) {
      await tasten(page, 'ArrowLeft');
      assert.equal((await panel()).hier, gesehen[i], `back to step ${k + i + 1}`);
    }
    await tasten(page, 'ArrowRight');
    assert.equal((await panel()).hier, gesehen[gesehen.length - 5]);
    await tasten(page, 'End');
    await ruhig(page, 500);
    assert.equal((await panel()).hidden, true, 'the panel goes with the steps');
    assert.deepEqual(page.fehler, []);
    await page.close();
  });
});

describe('running methods', () => {
  // dantzig42 on one worker: a fixed instance whose search is long, where
  // on many workers it may end before Escape (random cities are sometimes
  // solved at once).
  test('branch and bound on 42 cities shows a changing progress line, and Escape cancels', async () => {
    const page = await openPage(browser.browser, mitFaeden(server.url, 1));
    await oeffnen(page, DANTZIG);
    await klick(page, menue(6));
    await klick(page, verfahren(30));
    const vorher = await canvasRgb(page, BAR.y1, BAR.y2);
    // Clicked without waiting for quiet: the bar changes while it runs.
    const r = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
    const [x, y] = menue(7);
    await page.mouse.click(r.left + x + 0.5, r.top + y + 0.5, { delay: 80 });
    // Watched for 1.5 s, then Escape, which has to come while it runs.
    const balken = [];
    for (let i = 0; i < 5; ++i) {
      await pause(300);
      balken.push(await canvasRgb(page, BAR.y1, BAR.y2));
    }
    const verschieden = new Set(balken.map((b) => b.toString('base64')));
    assert.ok(verschieden.size >= 3, `progress line changed ${verschieden.size - 1} times in 1.5 s`);
    assert.ok(!balken.some((b) => b.equals(vorher)));
    // The cancel message as the desktop shows it after Escape (pressed once
    // the run has begun: a key typed before it is not the run's); the worker
    // notices the cancel at its next check, so the page gets a moment.
    const erwartet = zeilen(
      desktop(
        skriptKlick(menue(10)) + 'key backspace\ntype dantzig42.tsp\nkey enter\n' + skriptKlick(menue(6)) +
          skriptKlick(verfahren(30)) + skriptKlick(menue(7)) + 'idle 3\nkey esc\n',
        [DANTZIG],
      ),
      BAR.y1,
      BAR.y2,
    );
    await page.keyboard.press('Escape');
    let nachher = null;
    for (let i = 0; i < 50 && !(nachher && nachher.equals(erwartet)); ++i) {
      await pause(100);
      nachher = await canvasRgb(page, BAR.y1, BAR.y2);
    }
    gleichesBild(nachher, erwartet, 'bar after Escape');
    await page.close();
  });

  // The page that tsp-batch worked writes, from the same code, byte for byte.
  test('after branch and bound the page hands out its worked solution, as tsp-batch worked writes it', async () => {
    const page = await openPage(browser.browser, server.url);
    const knopf = () => page.$eval('#rechenweg', (k) => k.disabled);
    assert.equal(await page.$eval('#rechenweg', (k) => k.hidden), true, 'not there before any run of method 30');
    await oeffnen(page, ZWOELF);
    await klick(page, menue(6));
    await klick(page, verfahren(30));
    await klick(page, menue(7), 1000);
    await page.waitForFunction(() => !document.getElementById('rechenweg').disabled);
    const vorher = await page.evaluate(() => window.tspAngeboten.length);
    await page.click('#rechenweg');
    await page.waitForFunction((n) => window.tspAngeboten.length > n, {}, vorher);
    const angebot = await page.evaluate(() => window.tspAngeboten[window.tspAngeboten.length - 1]);
    assert.equal(angebot.name, 'eil51_12-euc_2d-rechenweg.html');
    const seite = Buffer.from(await page.evaluate(() => Array.from(window.tspZuletzt))).toString('utf8');
    assert.ok(!/<script/i.test(seite), 'no script');

    const dir = mkdtempSync(path.join(tmpdir(), 'tsp-worked-'));
    try {
      copyFileSync(ZWOELF, path.join(dir, 'eil51_12-euc_2d.tsp'));
      const json = JSON.parse(
        execFileSync(BATCH, ['solve', 'eil51_12-euc_2d.tsp', '--method', '30'], { cwd: dir }).toString(),
      );
      const m = seite.match(/Rundreise ([0-9&ndash;]+), L&auml;nge <b>([0-9.]+)<\/b>/);
      assert.ok(m, 'the result names tour and length');
      assert.equal(Math.round(Number(m[2]) * 1000), json.length);
      assert.deepEqual(m[1].split('&ndash;').map(Number), json.tour);
      execFileSync(BATCH, ['worked', 'eil51_12-euc_2d.tsp', 'w.html', '--method', '30'], { cwd: dir });
      const batch = readFileSync(path.join(dir, 'w.html'), 'utf8');
      assert.equal(seite, batch);

      // Any other method but 40 hands out its page too: nearest neighbour
      // from every start city, its steps and pictures as tsp-batch writes them.
      await klick(page, menue(6));
      await klick(page, verfahren(6));
      await klick(page, antwort(2, 3));
      const davor = await page.evaluate(() => window.tspAngeboten.length);
      await klick(page, menue(7), 1000);
      await page.waitForFunction(() => !document.getElementById('rechenweg').disabled);
      await page.click('#rechenweg');
      await page.waitForFunction((n) => window.tspAngeboten.length > n, {}, davor);
      const nn = Buffer.from(await page.evaluate(() => Array.from(window.tspZuletzt))).toString('utf8');
      assert.ok(nn.includes('data-schritt="1"'), 'the steps have their pictures');
      execFileSync(BATCH, ['worked', 'eil51_12-euc_2d.tsp', 'w6.html', '--method', '6'], { cwd: dir });
      assert.equal(nn, readFileSync(path.join(dir, 'w6.html'), 'utf8'));
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }

    // A run on more than 12 cities outside the step view reports no nodes
    // (that would make it about ten times as slow): no page, and the one
    // of the run before is the last run's no longer.
    await oeffnen(page, BURMA);
    await klick(page, menue(6));
    await klick(page, verfahren(30));
    await klick(page, menue(7), 1000);
    assert.equal(await page.$eval('#rechenweg', (k) => k.hidden), false);
    assert.equal(await knopf(), true, 'off after a run of method 30 that collected nothing');
    await page.close();
  });

  test('method 40 is refused with a message in the bar', async () => {
    const page = await openPage(browser.browser, server.url);
    await klick(page, menue(2));
    await tasten(page, 'Enter');
    await klick(page, menue(4));
    await klick(page, antwort(1, 4));
    await klick(page, menue(6));
    await klick(page, verfahren(40));
    await klick(page, antwort(2, 3));
    await klick(page, menue(7), 1000);
    const bild = await canvasRgb(page);
    const i = (590 * 800 + 3) * 3;
    assert.deepEqual([bild[i], bild[i + 1], bild[i + 2]], ROT, 'the bar shows a refusal');
    // The main menu still answers: "Verfahren" opens the choice again.
    await klick(page, menue(6));
    assert.notDeepEqual(await canvasRgb(page, 100, 110), zeilen(bild, 100, 110));
    await page.close();
  });
});

describe('the exercise (F6)', () => {
  // Nearest neighbour from city 1 on burma14's map: every city the method
  // takes clicked, but 9 where it takes 11. The screen after the wrong
  // click equals the desktop's; S at the end hands out the record, which is
  // what tsp-batch exercise prints for the same answers.
  test('answered on the canvas as on the desktop, its record handed out as tsp-batch writes it', async () => {
    const dir = mkdtempSync(path.join(tmpdir(), 'tsp-uebung-'));
    try {
      const karte = path.join(dir, 'burma14.tsp');
      execFileSync(BATCH, ['import', BURMA, karte, '--as-map']);
      // A city's pixel on the 800 x 600 screen: the map's fixed scale (1240 x 999 units).
      const text = readFileSync(karte, 'latin1');
      const orte = text.slice(text.indexOf('#Staedtekoordinaten')).split('\n').slice(1, 15)
        .map((z) => z.trim().split(/\s+/).map(Number));
      const stadt = (c) => [1 + Math.floor((718 * orte[c - 1][0]) / 1240), 15 + Math.floor((569 * orte[c - 1][1]) / 999)];
      const methode = [8, 11, 9, 10, 2, 14, 3, 4, 12, 6, 7, 13, 5];
      const antworten = methode.map((c, i) => (i === 1 ? 9 : c));
      writeFileSync(path.join(dir, 'antworten.txt'), antworten.join('\n') + '\n');

      const page = await openPage(browser.browser, server.url);
      await oeffnen(page, karte);
      await klick(page, menue(6));
      await klick(page, verfahren(6));
      await klick(page, antwort(3, 3));
      await tasten(page, 'F6');
      await klick(page, menue(7));
      await klick(page, stadt(1));
      await klick(page, stadt(antworten[0]));
      await tasten(page, 'Space');
      await klick(page, stadt(antworten[1]));
      const erwartet = desktop(
        skriptKlick(menue(10)) + 'key backspace\ntype burma14.tsp\nkey enter\n' + skriptKlick(menue(6)) +
          skriptKlick(verfahren(6)) + skriptKlick(antwort(3, 3)) + 'key f6\n' + skriptKlick(menue(7)) +
          skriptKlick(stadt(1)) + skriptKlick(stadt(antworten[0])) + 'key space\n' + skriptKlick(stadt(antworten[1])),
        [karte],
      );
      gleichesBild(await canvasRgb(page), erwartet, 'the wrong answer marked and explained');
      const i = (590 * 800 + 3) * 3;
      assert.deepEqual(Array.from((await canvasRgb(page)).subarray(i, i + 3)), ROT, 'white on red');
      for (const c of antworten.slice(2)) {
        await tasten(page, 'Space');
        await klick(page, stadt(c));
      }
      await tasten(page, 'Space');
      const vorher = await page.evaluate(() => window.tspAngeboten.length);
      await tasten(page, 's');
      await page.waitForFunction((n) => window.tspAngeboten.length > n, {}, vorher);
      const angebot = await page.evaluate(() => window.tspAngeboten[window.tspAngeboten.length - 1]);
      assert.equal(angebot.name, 'burma14-uebung.jsonl');
      const protokoll = Buffer.from(await page.evaluate(() => Array.from(window.tspZuletzt))).toString('utf8');
      const batch = execFileSync(BATCH, ['exercise', karte, '--method', '6', '--start', '1', '--answers',
        path.join(dir, 'antworten.txt')]).toString();
      assert.equal(protokoll, batch);
      assert.match(protokoll, /"right":12,"questions":13,/);
      assert.ok(await vorhanden(page, 'burma14-uebung.jsonl'), 'saved in the folder too');
      await page.close();
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
});

// A class set: the teacher hands out codes of tsp-batch generate and a seed.
describe('a class set by code and seed', () => {
  let dir, zeile;
  before(() => {
    dir = mkdtempSync(path.join(tmpdir(), 'tsp-klasse-'));
    const aus = execFileSync(BATCH, ['generate', path.join(dir, 'satz'), '--kind', 'symmetric', '--cities', '40',
      '--count', '2', '--seed', '77']).toString();
    zeile = JSON.parse(aus.trim().split('\n')[1]);
  });
  after(() => rmSync(dir, { recursive: true, force: true }));

  test('?code= opens as "Laden" of the code on the desktop, and with ?seed= method 35 gives the tour of solve --seed', async () => {
    const page = await openPage(browser.browser, new URL(`?code=${zeile.code}&seed=4242`, server.url).href);
    await ruhig(page);
    gleichesBild(await canvasRgb(page), desktop(skriptKlick(menue(10)) + `key backspace\ntype ${zeile.code}\nkey enter\n`),
      'the coded instance');
    // Nearest neighbour with the automatic start, then simulated annealing.
    await klick(page, menue(6));
    await klick(page, verfahren(6));
    await klick(page, antwort(2, 3));
    await klick(page, menue(7), 1000);
    await klick(page, menue(6));
    await klick(page, verfahren(35));
    await klick(page, menue(7), 1000);
    await klick(page, menue(9));
    await tasten(page, 'Backspace');
    await tippen(page, 'klasse.tsp');
    await tasten(page, 'Enter');
    const text = (await datei(page, 'klasse.tsp')).toString('latin1');
    const nn = path.join(dir, 'nn.tsp');
    execFileSync(BATCH, ['solve', zeile.code, '--method', '6', '--save', nn], { cwd: dir });
    const tour = (saat) => JSON.parse(execFileSync(BATCH, ['solve', nn, '--method', '35', '--seed', saat]).toString()).tour;
    // A tour of 41 runs over several lines of the file, up to its -1.
    const zahlen = text.slice(text.indexOf('\n', text.indexOf('#aktueller Weg')) + 1).trim().split(/\s+/).map(Number);
    const weg = zahlen.slice(0, zahlen.indexOf(-1));
    assert.equal(weg.length, 41);
    assert.deepEqual(weg, tour('4242'));
    assert.notDeepEqual(weg, tour('4243'), 'another seed, another tour: the comparison can fail');
    // The cities are those of the set's file.
    const staedte = (t) => t.slice(t.indexOf('#Staedtekoordinaten'));
    assert.equal(staedte(text), staedte(readFileSync(zeile.file, 'latin1')));
    assert.deepEqual(page.fehler, []);
    await page.close();
  });

  test('a mistyped ?code= is refused in the bar', async () => {
    const falsch = zeile.code.slice(0, 4) + zeile.code[5] + zeile.code[4] + zeile.code.slice(6);
    assert.notEqual(falsch, zeile.code);
    const page = await openPage(browser.browser, new URL(`?code=${falsch}`, server.url).href);
    await ruhig(page);
    const bild = await canvasRgb(page);
    const i = (590 * 800 + 3) * 3;
    assert.deepEqual([bild[i], bild[i + 1], bild[i + 2]], ROT, 'the bar shows a refusal');
    assert.deepEqual(page.fehler, []);
    await page.close();
  });
});

// --- the page around the program -------------------------------------------

const SITE = path.join(ROOT, 'build-web/site');
const VERSION = readFileSync(path.join(ROOT, 'CMakeLists.txt'), 'utf8').match(/project\(tsp_workbench VERSION ([0-9.]+)/)[1];

const vorhanden = (page, name) =>
  page.evaluate((n) => {
    try {
      return Module.FS.stat('/tsp/' + n).size > 0;
    } catch (e) {
      return false;
    }
  }, name);

// The names the page's store holds (read from IndexedDB itself).
const gespeichert = (page) =>
  page.evaluate(
    () =>
      new Promise((fertig, fehler) => {
        const r = indexedDB.open('tsp-workbench');
        r.onsuccess = () => {
          const k = r.result.transaction('dateien').objectStore('dateien').getAllKeys();
          k.onsuccess = () => fertig(k.result.slice().sort());
          k.onerror = () => fehler(k.error);
        };
        r.onerror = () => fehler(r.error);
      }),
  );

// New random cities and "Speichern" under NAME.
async function neuSpeichern(page, name) {
  await page.bringToFront();  // a tab out of view gets its timers late
  await klick(page, menue(2));
  await tasten(page, 'Enter');
  await klick(page, menue(9));
  await tasten(page, 'Backspace');
  await tippen(page, name);
  await tasten(page, 'Enter');
  await page.evaluate(() => window.tspAbgelegt());
}

// The short session, the same on every kind of server: the first screen as
// on the desktop, nearest neighbour on 12 random cities, a save, a reload
// that finds the file and loads it as the desktop does.
async function kurzeSitzung(url) {
  const page = await openPage(browser.browser, url);
  assert.equal(await page.evaluate(() => self.crossOriginIsolated), true);
  gleichesBild(await canvasRgb(page), desktop(''), 'first screen');
  await klick(page, menue(2));
  await tasten(page, 'Backspace', 'Backspace');
  await tippen(page, '12');
  await tasten(page, 'Enter');
  await klick(page, menue(4));
  await klick(page, antwort(1, 4));
  await klick(page, menue(6));
  await klick(page, verfahren(6));
  await klick(page, antwort(2, 3));
  await klick(page, menue(7), 1000);
  await klick(page, menue(9));
  await tasten(page, 'Backspace');
  await tippen(page, 'kurz.tsp');
  await tasten(page, 'Enter');
  await page.evaluate(() => window.tspAbgelegt());
  const text = await datei(page, 'kurz.tsp');
  assert.equal(aktuellerWeg(text.toString('latin1')).length, 13, 'the method gave a tour');
  await pause(700);  // the page learns of the save within half a second
  await page.reload();
  await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
  assert.deepEqual(page.dialoge, [], 'saved: leaving asks nothing');
  assert.deepEqual(await datei(page, 'kurz.tsp'), text);
  const dir = mkdtempSync(path.join(tmpdir(), 'tsp-kurz-'));
  try {
    writeFileSync(path.join(dir, 'kurz.tsp'), text);
    await klick(page, menue(10));
    await tasten(page, 'Backspace');
    await tippen(page, 'kurz.tsp');
    await tasten(page, 'Enter');
    const erwartet = desktop(skriptKlick(menue(10)) + 'key backspace\ntype kurz.tsp\nkey enter\n', [
      path.join(dir, 'kurz.tsp'),
    ]);
    gleichesBild(await canvasRgb(page), erwartet, 'kurz.tsp loaded after the reload');
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  assert.deepEqual(page.fehler, []);
  return page;
}

describe('any web space', () => {
  test('the session with the headers', async () => {
    const page = await kurzeSitzung(server.url);
    await page.close();
  });

  test('the session from a plain static server, then offline', async () => {
    const schlicht = await startPlainServer(SITE);
    try {
      const page = await kurzeSitzung(schlicht.url);
      assert.equal(await page.evaluate(() => !!navigator.serviceWorker.controller), true, 'the worker serves the page');
      // Offline: the server is gone, the worker's cache opens the page with
      // the stored files.
      schlicht.stop();
      await page.reload();
      await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
      assert.equal(await vorhanden(page, 'kurz.tsp'), true);
      gleichesBild(await canvasRgb(page), desktop(''), 'first screen offline');
      // Opened online as the folder, offline under its other name.
      await page.goto(schlicht.url + 'index.html');
      await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
      gleichesBild(await canvasRgb(page), desktop(''), 'index.html offline');
      await page.close();
    } finally {
      schlicht.stop();
    }
  });

  test('the archive of scripts/web.sh dist, unpacked and served, runs', async () => {
    const zip = path.join(ROOT, `build-web/tsp-workbench-web-${VERSION}.zip`);
    assert.ok(existsSync(zip), `${zip} (scripts/web.sh dist)`);
    const dir = mkdtempSync(path.join(tmpdir(), 'tsp-zip-'));
    let schlicht;
    try {
      execFileSync('python3', ['-m', 'zipfile', '-e', zip, dir]);
      const site = path.join(dir, `tsp-workbench-web-${VERSION}`);
      assert.match(readFileSync(path.join(site, 'LIESMICH.txt'), 'utf8'), /Webspace/);
      assert.match(readFileSync(path.join(site, 'README.txt'), 'utf8'), /web space/);
      schlicht = await startPlainServer(site);
      const page = await openPage(browser.browser, schlicht.url);
      gleichesBild(await canvasRgb(page), desktop(''), 'first screen from the archive');
      assert.deepEqual(page.fehler, []);
      await page.close();
    } finally {
      schlicht?.stop();
      rmSync(dir, { recursive: true, force: true });
    }
  });

  test('opened as a file it says in German how to open it', async () => {
    const page = await browser.browser.newPage();
    await page.goto(pathToFileURL(path.join(SITE, 'index.html')).href);
    const text = await page.$eval('#stopp', (e) => (e.hidden ? '' : e.textContent));
    assert.match(text, /python3 -m http\.server/);
    assert.match(text, /Webspace/);
    // The buttons that need the program are not offered; the language is.
    for (const id of ['oeffnen', 'download', 'bild', 'rechenweg', 'dateienknopf', 'schritte']) {
      assert.equal(await page.$eval('#' + id, (e) => e.checkVisibility()), false, id);
    }
    assert.equal(await page.$eval('#sprache', (e) => e.checkVisibility()), true);
    await page.close();
  });
});

describe('the stored folder', () => {
  test('two tabs save different files: each sees the other\'s, a new tab finds all, one can be deleted', async () => {
    const a = await openPage(browser.browser, server.url);
    const b = await openPage(browser.browser, server.url);
    await neuSpeichern(a, 'tabA1.tsp');
    await neuSpeichern(b, 'tabB1.tsp');
    await neuSpeichern(a, 'tabA2.tsp');
    const alle = ['tabA1.tsp', 'tabA2.tsp', 'tabB1.tsp'];
    for (const p of [a, b]) {
      for (const n of alle) await p.waitForFunction((x) => { try { return Module.FS.stat('/tsp/' + x).size > 0; } catch (e) { return false; } }, { timeout: 5000, polling: 100 }, n);
    }
    await pause(1000);  // a timed whole-folder write would have struck by now
    const c = await openPage(browser.browser, server.url);
    for (const n of alle) assert.equal(await vorhanden(c, n), true, n);
    assert.deepEqual((await gespeichert(c)).filter((n) => n.startsWith('tab')), alle);
    // Deleting in the files dialog of the new tab: gone from the store and
    // from the other tabs.
    await c.click('#dateienknopf');
    const knopf = await c.waitForSelector('xpath///li[span[starts-with(., "tabA1.tsp ")]]/button[. = "Löschen"]');
    await knopf.click();
    await c.waitForFunction(() => !Array.from(document.querySelectorAll('#dateiliste span')).some((s) => s.textContent.startsWith('tabA1.tsp ')));
    assert.deepEqual((await gespeichert(c)).filter((n) => n.startsWith('tab')), ['tabA2.tsp', 'tabB1.tsp']);
    // "Alle herunterladen": one zip that unpacks to the files.
    const vorher = await c.evaluate(() => window.tspAngeboten.length);
    await c.click('#alle');
    await c.waitForFunction((n) => window.tspAngeboten.length > n, {}, vorher);
    assert.equal(await c.evaluate(() => window.tspAngeboten[window.tspAngeboten.length - 1].name), 'tsp-dateien.zip');
    const dir = mkdtempSync(path.join(tmpdir(), 'tsp-alle-'));
    try {
      writeFileSync(path.join(dir, 'alle.zip'), Buffer.from(await c.evaluate(() => Array.from(window.tspZuletzt))));
      execFileSync('python3', ['-m', 'zipfile', '-e', path.join(dir, 'alle.zip'), path.join(dir, 'aus')]);
      for (const n of ['tabA2.tsp', 'tabB1.tsp']) assert.deepEqual(readFileSync(path.join(dir, 'aus', n)), await datei(c, n), n);
      assert.ok(!existsSync(path.join(dir, 'aus', 'tabA1.tsp')));
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
    await a.waitForFunction(() => { try { Module.FS.stat('/tsp/tabA1.tsp'); return false; } catch (e) { return true; } }, { timeout: 5000, polling: 100 });
    for (const p of [a, b, c]) await p.close();
  });

  // A full store, as the page sees one: its put throws.
  test('a save the browser does not store: the bar says so as on the desktop, leaving asks, the page offers the file', async () => {
    const page = await openPage(browser.browser, server.url);
    await klick(page, menue(2));
    await tasten(page, 'Enter');
    await page.evaluate(() => {
      IDBObjectStore.prototype.put = function () {
        throw new DOMException('voll', 'QuotaExceededError');
      };
    });
    await klick(page, menue(9));
    await tasten(page, 'Backspace');
    await tippen(page, 'voll.tsp');
    await tasten(page, 'Enter');
    const erwartet = desktop(
      skriptKlick(menue(2)) + 'key enter\n' + skriptKlick(menue(9)) + 'key backspace\ntype voll.tsp\nkey enter\n',
      [],
      'de',
      ['--store-full'],
    );
    gleichesBild(await canvasRgb(page, BAR.y1, BAR.y2), zeilen(erwartet, BAR.y1, BAR.y2), 'the bar after the refused save');
    const knopf = await page.waitForSelector('#verloren:not([hidden]) button', { timeout: 5000 });
    assert.match(await knopf.evaluate((k) => k.textContent), /voll\.tsp/);
    const vorher = await page.evaluate(() => window.tspAngeboten.length);
    await knopf.click();
    await page.waitForFunction((n) => window.tspAngeboten.length > n, {}, vorher);
    assert.equal(await page.evaluate(() => window.tspAngeboten.at(-1).name), 'voll.tsp');
    assert.deepEqual(Buffer.from(await page.evaluate(() => Array.from(window.tspZuletzt))), await datei(page, 'voll.tsp'));
    assert.ok(!(await gespeichert(page)).includes('voll.tsp'));
    await pause(700);
    await page.reload();
    await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
    assert.deepEqual(page.dialoge, ['beforeunload'], 'unsaved: leaving asks');
    assert.equal(await vorhanden(page, 'voll.tsp'), false, 'gone after the reload, as the notice said');
    await page.close();
  });

  test('the files dialog renames a file, refuses a name in use, and with 200 files "Schließen" stays in view', async () => {
    const eigen = await startServer(SITE);  // an origin of its own keeps the 200 files to itself
    try {
      const page = await openPage(browser.browser, eigen.url);
      await page.evaluate(() => {
        for (let i = 0; i < 200; ++i) Module.FS.writeFile('/tsp/f' + String(i).padStart(3, '0') + '.tsp', 'x\n');
        Module.FS.writeFile('/tsp/alt.tsp', 'alter Inhalt\n');
      });
      await page.evaluate(() => window.tspAbgelegt());
      await page.click('#dateienknopf');
      await page.waitForSelector('#dateien[open]');
      const zu = await page.$eval('#dateienzu', (k) => {
        const r = k.getBoundingClientRect();
        return { unten: r.bottom, oben: document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2) === k };
      });
      assert.ok(zu.unten <= 768 && zu.oben, `"Schließen" in view (${zu.unten})`);
      const zeile = (n) => `xpath///li[span[starts-with(., "${n} ")]]/button[. = "Umbenennen"]`;
      page.antworten.push('Übung neu');
      await (await page.waitForSelector(zeile('alt.tsp'))).click();
      await page.waitForSelector(zeile('Übung_neu.tsp'));
      const namen = await gespeichert(page);
      assert.ok(namen.includes('Übung_neu.tsp') && !namen.includes('alt.tsp'), 'renamed in the store');
      assert.equal((await datei(page, 'Übung_neu.tsp')).toString(), 'alter Inhalt\n');
      assert.equal(await vorhanden(page, 'alt.tsp'), false);
      // A name in use is refused, and both files stay.
      page.antworten.push('f000');
      await (await page.waitForSelector(zeile('Übung_neu.tsp'))).click();
      for (let i = 0; i < 50 && page.dialoge.length < 2; ++i) await pause(100);
      assert.match(page.dialogtexte.at(-1), /„f000\.tsp“ gibt es schon/);
      assert.equal((await datei(page, 'f000.tsp')).toString(), 'x\n');
      assert.equal(await vorhanden(page, 'Übung_neu.tsp'), true);
      await page.click('#dateienzu');
      assert.equal(await page.$eval('#dateien', (d) => d.open), false);
      await page.close();
    } finally {
      eigen.stop();
    }
  });

  test('a chosen file keeps its umlauts; a refused one does not stay', async () => {
    const page = await openPage(browser.browser, server.url);
    assert.deepEqual(
      await page.evaluate(() => ['Übung Städte 1.tsp', 'Łódź.tsp', '../x.tsp', '...'].map(window.tspDateiname)),
      ['Übung_Städte_1.tsp', '_ódz.tsp', '_x.tsp', 'datei.tsp'],
    );
    const dir = mkdtempSync(path.join(tmpdir(), 'tsp-wahl-'));
    try {
      copyFileSync(BURMA, path.join(dir, 'Übung Städte 1.tsp'));
      writeFileSync(path.join(dir, 'kaputt.tsp'), 'das ist keine Instanz\n');
      await (await page.$('#open')).uploadFile(path.join(dir, 'Übung Städte 1.tsp'));
      await page.waitForFunction(() => { try { return Module.FS.stat('/tsp/Übung_Städte_1.tsp').size > 0; } catch (e) { return false; } });
      await pause(300);
      await ruhig(page);
      const erwartet = desktop(skriptKlick(menue(10)) + 'key backspace\ntype burma14.tsp\nkey enter\n', [BURMA]);
      gleichesBild(await canvasRgb(page), erwartet, 'the file with umlauts loaded');
      await page.evaluate(() => window.tspAbgelegt());
      assert.ok((await gespeichert(page)).includes('Übung_Städte_1.tsp'));
      await (await page.$('#open')).uploadFile(path.join(dir, 'kaputt.tsp'));
      let rot = false;
      for (let i = 0; i < 50 && !rot; ++i) {
        await pause(100);
        const bild = await canvasRgb(page, 590, 590);
        rot = bild[9] === ROT[0] && bild[10] === ROT[1] && bild[11] === ROT[2];
      }
      assert.ok(rot, 'the file is refused');
      await page.evaluate(() => window.tspAbgelegt());
      assert.equal(await vorhanden(page, 'kaputt.tsp'), false);
      assert.ok(!(await gespeichert(page)).includes('kaputt.tsp'));
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
    await page.close();
  });
});

describe('files given during a run, files of the former store', () => {
  test('a file chosen during a run loads after it', async () => {
    const page = await openPage(browser.browser, mitFaeden(server.url, 1));
    await (await page.$('#open')).uploadFile(DANTZIG);
    await page.waitForFunction(() => { try { return Module.FS.stat('/tsp/dantzig42.tsp').size > 0; } catch (e) { return false; } });
    await pause(300);
    await ruhig(page);
    await klick(page, menue(6));
    await klick(page, verfahren(30));
    const r = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
    const [x, y] = menue(7);
    await page.mouse.click(r.left + x + 0.5, r.top + y + 0.5, { delay: 80 });
    await pause(500);
    await (await page.$('#open')).uploadFile(BURMA);
    await pause(300);
    await page.focus('#screen');
    await page.keyboard.press('Escape');
    const erwartet = desktop(
      skriptKlick(menue(10)) + 'key backspace\ntype dantzig42.tsp\nkey enter\n' + skriptKlick(menue(6)) +
        skriptKlick(verfahren(30)) + skriptKlick(menue(7)) + 'idle 3\nkey esc\n' + skriptKlick(menue(10)) +
        'key backspace\ntype burma14.tsp\nkey enter\n',
      [DANTZIG, BURMA],
    );
    let bild = null;
    for (let i = 0; i < 50 && !(bild && bild.equals(erwartet)); ++i) {
      await pause(100);
      bild = await canvasRgb(page);
    }
    gleichesBild(bild, erwartet, 'burma14 loaded after the cancelled run');
    await page.close();
  });

  // The former page kept the whole folder in a database of its own ("/tsp",
  // one entry per path): its files are taken over on the first start.
  test('files the former page stored are there after the update', async () => {
    const neu = await startServer(SITE);  // a port of its own: an origin that has never run the page
    try {
      const page = await browser.browser.newPage();
      await page.goto(neu.url + 'LIESMICH-gibt-es-nicht');
      await page.evaluate(
        () =>
          new Promise((fertig, fehler) => {
            const r = indexedDB.open('/tsp', 21);
            r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA');
            r.onsuccess = () => {
              const t = r.result.transaction('FILE_DATA', 'readwrite');
              const s = t.objectStore('FILE_DATA');
              s.put({ timestamp: new Date(), mode: 16877 }, '/tsp');
              s.put({ timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode('alt\n') }, '/tsp/alt.tsp');
              t.oncomplete = () => {
                r.result.close();
                fertig();
              };
              t.onerror = () => fehler(t.error);
            };
            r.onerror = () => fehler(r.error);
          }),
      );
      await page.goto(neu.url);
      await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
      assert.equal((await datei(page, 'alt.tsp')).toString(), 'alt\n');
      assert.deepEqual(await gespeichert(page), ['alt.tsp']);
      await page.close();
    } finally {
      neu.stop();
    }
  });
});

describe('the page explains itself', () => {
  test('keys typed with the focus outside the canvas reach nothing', async () => {
    const page = await openPage(browser.browser, server.url);
    await klick(page, menue(2));
    await tasten(page, 'Enter');
    await page.focus('#download');
    await page.keyboard.type('abc+');
    for (const k of ['Escape', 'End']) await page.keyboard.press(k);
    await ruhig(page);
    // Tab leaves the canvas for the page's buttons (and types nothing).
    await page.focus('#screen');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.notEqual(await page.evaluate(() => document.activeElement.id), 'screen');
    await klick(page, menue(9));
    const erwartet = desktop(skriptKlick(menue(2)) + 'key enter\n' + skriptKlick(menue(9)));
    gleichesBild(await canvasRgb(page, BAR.y1, BAR.y2), zeilen(erwartet, BAR.y1, BAR.y2), 'the save prompt');
    await tasten(page, 'Escape');
    // The new cities are saved nowhere: leaving asks first.
    await pause(700);
    await page.reload();
    await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
    assert.deepEqual(page.dialoge, ['beforeunload']);
    await page.close();
  });

  test('"Ende" and "Ja" end visibly, and the page says how to start again', async () => {
    const page = await openPage(browser.browser, server.url);
    await klick(page, menue(11));
    await klick(page, antwort(2, 3));
    await page.waitForSelector('#ende:not([hidden])', { timeout: 5000 });
    assert.match(await page.$eval('#ende', (e) => e.textContent), /neu laden/);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'neustart');
    await page.click('#neustart');
    await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
    assert.equal(await page.$eval('#ende', (e) => e.hidden), true);
    await page.close();
  });

  test('on a phone 390 pixels wide the picture fits the width, and clicks land on the right canvas pixels', async () => {
    const page = await openPage(browser.browser, server.url, {
      width: 390,
      height: 844,
      isMobile: true,
      deviceScaleFactor: 3,
    });
    const r = await page.evaluate(() => {
      const b = document.getElementById('screen').getBoundingClientRect();
      return { links: b.left, rechts: b.right, w: b.width, h: b.height, seite: document.documentElement.scrollWidth };
    });
    assert.ok(r.seite <= 390, `the page is laid out ${r.seite} wide`);
    assert.ok(r.links >= 0 && r.rechts <= 390 && r.w > 350, `the picture from ${r.links} to ${r.rechts}`);
    assert.ok(Math.abs(r.w * 600 - r.h * 800) <= 800, `${r.w}x${r.h} keeps the proportions`);
    // The menu's right column and the bar at the bottom, clicked on the
    // small picture: "Ende", then "Nein" beside "Ja".
    await klick(page, menue(11));
    gleichesBild(await canvasRgb(page, BAR.y1, BAR.y2), zeilen(desktop(skriptKlick(menue(11))), BAR.y1, BAR.y2), 'the question');
    await klick(page, antwort(3, 3));
    const erwartet = desktop(skriptKlick(menue(11)) + skriptKlick(antwort(3, 3)));
    gleichesBild(await canvasRgb(page, BAR.y1, BAR.y2), zeilen(erwartet, BAR.y1, BAR.y2), 'the bar after "Nein"');
    assert.equal(await page.$eval('#ende', (e) => e.hidden), true, 'the program goes on');
    await page.close();
  });

  test('the picture grows by the largest factor that fits, and shrinks smoothly', async () => {
    const page = await openPage(browser.browser, server.url);
    for (const [w, h, breiten, scharf] of [
      [1024, 768, [800], true],
      [1920, 1080, [1200], true],
      [1800, 1400, [1600], true],
      [640, 480, null, false],
    ]) {
      await page.setViewport({ width: w, height: h });
      await pause(100);
      const r = await page.$eval('#screen', (c) => {
        const b = c.getBoundingClientRect();
        return { w: b.width, h: b.height, unten: b.bottom, scharf: c.classList.contains('scharf') };
      });
      if (breiten) assert.ok(breiten.includes(r.w), `${w}x${h}: ${r.w} wide`);
      else assert.ok(r.w < 640 && r.w > 400, `${w}x${h}: ${r.w} wide`);
      assert.ok(Math.abs(r.w * 600 - r.h * 800) <= 800, `${w}x${h}: ${r.w}x${r.h} keeps the proportions`);
      assert.ok(r.unten <= h, `${w}x${h}: the whole picture is in view`);
      assert.equal(r.scharf, scharf, `${w}x${h}: crisp pixels`);
    }
    await page.close();
  });
});
