// bench/web.md: bench/web_vergleich.cpp natively and in headless chromium
// (the page scripts/web.sh puts into build-web/bench), one after the other
// in the same run, and the ratio browser / native per line.
//
//   node bench/web_vergleich.mjs [ROUNDS]     (native build: TSP_NATIVE_BUILD, default build/;
//                                             rounds of the whole: TSP_DURCHGAENGE, default 2)
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { ROOT, startBrowser, startServer } from '../tests/web/browser.mjs';

const faeden = (text) => Number((text.match(/^threads: (\d+)$/m) || [])[1] || 0);

const runden = process.argv[2] || '10';
const NATIVE = path.resolve(ROOT, process.env.TSP_NATIVE_BUILD || 'build');
const SWISS = path.join(ROOT, 'tests/data/tsplib/swiss42.tsp');

function zeilen(text) {
  const m = new Map();
  for (const z of text.split('\n')) {
    const t = z.match(/^(.*) method (\d+): ([\d.]+) s, length (\d+)$/);
    if (t) m.set(`${t[1]} / method ${t[2]}`, { s: Number(t[3]), laenge: t[4] });
  }
  return m;
}

// The faster of two rounds each, native and browser in turn: on a busy
// machine a single run says more about the load than about the build.
const DURCHGAENGE = Number(process.env.TSP_DURCHGAENGE || 2);
function besser(a, b) {
  if (!a) return b;
  for (const [name, z] of b) if (!a.has(name) || z.s < a.get(name).s) a.set(name, z);
  return a;
}
let nativ = null;
let web = null;
let faeden_nativ = 0;
let faeden_web = 0;
const server = await startServer(path.join(ROOT, 'build-web/bench'));
const browser = await startBrowser();
try {
  for (let d = 0; d < DURCHGAENGE; ++d) {
    const n = execFileSync(path.join(NATIVE, 'bench/tsp_web_vergleich'), [SWISS, runden]).toString();
    nativ = besser(nativ, zeilen(n));
    faeden_nativ = faeden(n);
    const page = await browser.browser.newPage();
    await page.goto(`${server.url}?runden=${runden}`);
    await page.waitForSelector('body[data-fertig]', { timeout: 600000 });
    const w = await page.$eval('#aus', (e) => e.textContent);
    web = besser(web, zeilen(w));
    faeden_web = faeden(w);
    await page.close();
  }
} finally {
  await browser.close();
  server.stop();
}

console.log('| computation | native s | browser s | browser / native | same tour length |');
console.log('| --- | ---: | ---: | ---: | --- |');
// A native line "NAME (128-bit)" is the plain x86-64 form of NAME: it is
// set against the browser's NAME.
for (const [name, n] of nativ) {
  const w = web.get(name.replace(' (128-bit)', ''));
  if (!w) {
    console.log(`| ${name} | ${n.s} | missing | | |`);
    continue;
  }
  console.log(`| ${name} | ${n.s.toFixed(4)} | ${w.s.toFixed(4)} | ${(w.s / n.s).toFixed(2)} | ${w.laenge === n.laenge ? 'yes' : 'NO'} |`);
}

console.log('');
console.log(`| computation | threads native / browser | native 1 / all s | ratio | browser 1 / all s | ratio |`);
console.log('| --- | --- | ---: | ---: | ---: | ---: |');
for (const name of ['swiss42', '38-city map']) {
  const n1 = nativ.get(`${name} / method 30`);
  const nn = nativ.get(`${name} (all threads) / method 30`);
  const w1 = web.get(`${name} / method 30`);
  const wn = web.get(`${name} (all threads) / method 30`);
  if (!n1 || !nn || !w1 || !wn) {
    console.log(`| ${name} | missing | | | | |`);
    continue;
  }
  const gleich = nn.laenge === n1.laenge && wn.laenge === w1.laenge ? '' : ' (LENGTHS DIFFER)';
  console.log(`| ${name}${gleich} | ${faeden_nativ} / ${faeden_web} | ${n1.s.toFixed(3)} / ${nn.s.toFixed(3)} | ` +
              `${(n1.s / nn.s).toFixed(2)} | ${w1.s.toFixed(3)} / ${wn.s.toFixed(3)} | ${(w1.s / wn.s).toFixed(2)} |`);
}
