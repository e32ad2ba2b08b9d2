// bench/web.md: bench/web_vergleich.cpp natively and in headless chromium
// (the page scripts/web.sh puts into build-web/bench), one after the other
// in the same run, and the ratio browser / native per line.
//
//   node bench/web_vergleich.mjs [ROUNDS]     (native build: TSP_NATIVE_BUILD, default build/)
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { ROOT, startBrowser, startServer } from '../tests/web/browser.mjs';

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

const nativ = zeilen(execFileSync(path.join(NATIVE, 'bench/tsp_web_vergleich'), [SWISS, runden]).toString());

const server = await startServer(path.join(ROOT, 'build-web/bench'));
const browser = await startBrowser();
let text = '';
try {
  const page = await browser.browser.newPage();
  await page.goto(`${server.url}?runden=${runden}`);
  await page.waitForSelector('body[data-fertig]', { timeout: 600000 });
  text = await page.$eval('#aus', (e) => e.textContent);
} finally {
  await browser.close();
  server.stop();
}
const web = zeilen(text);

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
