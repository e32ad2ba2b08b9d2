// bench/web.md, "Any web space": how long the page takes to its first
// screen in headless chromium, served with the two headers
// (scripts/web_server.py) and from a plain static server (python3 -m
// http.server), where the page's service worker supplies them and the first
// visit reloads once. Each round in a fresh browser profile: the first visit,
// then a second one in a new tab.
//
//   node bench/web_start.mjs [ROUNDS]    (default 3; needs build-web/site)
import path from 'node:path';
import { ROOT, startBrowser, startPlainServer, startServer } from '../tests/web/browser.mjs';

const runden = Number(process.argv[2] || 3);
const SITE = path.join(ROOT, 'build-web/site');

async function bisBereit(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 700 });
  const t0 = Date.now();
  await page.goto(url);
  await page.waitForSelector('#screen[data-ready="1"]', { timeout: 60000 });
  const ms = Date.now() - t0;
  await page.close();
  return ms;
}

const ergebnis = { headers: [[], []], plain: [[], []] };
for (let r = 0; r < runden; ++r) {
  for (const [art, start] of [['headers', startServer], ['plain', startPlainServer]]) {
    const server = await start(SITE);
    const browser = await startBrowser();
    try {
      ergebnis[art][0].push(await bisBereit(browser.browser, server.url));
      ergebnis[art][1].push(await bisBereit(browser.browser, server.url));
    } finally {
      await browser.close();
      server.stop();
    }
  }
}
const median = (a) => a.slice().sort((x, y) => x - y)[Math.floor(a.length / 2)];
console.log('| server | first visit | second visit |');
console.log('| --- | ---: | ---: |');
for (const art of ['headers', 'plain']) {
  const [a, b] = ergebnis[art];
  console.log(`| ${art} | ${median(a)} ms (${a.join(', ')}) | ${median(b)} ms (${b.join(', ')}) |`);
}
