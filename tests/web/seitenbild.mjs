// The README's pictures of the page (scripts/bilder.sh): the site of
// scripts/web.sh in headless chromium with ?lang=en, the method grid open;
// with `schritte` in German, branch and bound's steps on burma14 paused at
// the sixth, the code and the legend beside the canvas.
//   node tests/web/seitenbild.mjs OUT.png [schritte]
import { ROOT, openPage, startBrowser, startServer } from './browser.mjs';
import path from 'node:path';

const ziel = path.resolve(process.argv[2]);
const server = await startServer(path.join(ROOT, 'build-web/site'));
const browser = await startBrowser();
const pause = (ms) => new Promise((f) => setTimeout(f, ms));
try {
  if (process.argv[3] === 'schritte') {
    const page = await openPage(browser.browser, new URL('?lang=de&threads=1', server.url).href);
    await page.setViewport({ width: 1280, height: 720 });
    await (await page.$('#open')).uploadFile(path.join(ROOT, 'tests/data/tsplib/burma14.tsp'));
    await page.waitForFunction(() => {
      try {
        return Module.FS.stat('/tsp/burma14.tsp').size > 0;
      } catch (e) {
        return false;
      }
    });
    await pause(500);
    const klick = async ([x, y]) => {
      const b = await page.$eval('#screen', (c) => c.getBoundingClientRect().toJSON());
      await page.mouse.click(b.left + ((x + 0.5) * b.width) / 800, b.top + ((y + 0.5) * b.height) / 600, { delay: 80 });
      await pause(400);
    };
    await page.keyboard.press('F5');
    await pause(300);
    await klick([760, 15 + 51 * 5 + 25]);  // "Verfahren"
    await klick([10 + 140 * 4 + 70, 24 + 69 * 5 + 34]);  // 30
    await klick([760, 15 + 51 * 6 + 25]);  // "Berechnen"
    await page.waitForFunction(() => !document.getElementById('beiwerk').hidden);
    await page.keyboard.press('Space');
    await pause(300);
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press('ArrowRight');
      await pause(200);
    }
    await page.screenshot({ path: ziel });
    await page.keyboard.press('End');
    await pause(300);
    process.exitCode = 0;
  } else {
  const page = await openPage(browser.browser, new URL('?lang=en', server.url).href);
  await page.setViewport({ width: 1000, height: 700 });
  // "Method" in the main menu, as a click on the canvas.
  const r = await page.$eval('#screen', (c) => {
    const b = c.getBoundingClientRect();
    return { left: b.left, top: b.top, w: b.width, h: b.height };
  });
  await page.mouse.click(r.left + (760.5 * r.w) / 800, r.top + ((15 + 51 * 5 + 25) * r.h) / 600, { delay: 80 });
  await new Promise((f) => setTimeout(f, 1000));
  await page.screenshot({ path: ziel });
  // The next visitor of this profile would find English stored: none follows.
  }
} finally {
  await browser.close();
  server.stop();
}
