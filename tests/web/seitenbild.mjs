// The README's picture of the page in English (scripts/bilder.sh): the site
// of scripts/web.sh in headless chromium with ?lang=en, the method grid open.
//   node tests/web/seitenbild.mjs OUT.png
import { ROOT, openPage, startBrowser, startServer } from './browser.mjs';
import path from 'node:path';

const ziel = path.resolve(process.argv[2]);
const server = await startServer(path.join(ROOT, 'build-web/site'));
const browser = await startBrowser();
try {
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
} finally {
  await browser.close();
  server.stop();
}
