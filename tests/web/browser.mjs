// What the browser tests and the benchmark share: the page server of
// scripts/web_server.py on a free port and Debian's chromium, headless,
// through puppeteer-core (no browser is downloaded).
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

export async function startServer(dir) {
  const server = spawn('python3', [path.join(ROOT, 'scripts/web_server.py'), dir, '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (d) => {
      text += d;
      const m = text.match(/serving (http:\/\/\S+)/);
      if (m) resolve(m[1]);
    });
    server.on('exit', (code) => reject(new Error(`server ended with ${code}`)));
  });
  return { url, stop: () => server.kill() };
}

// A plain static server without any headers of its own, as a school's web
// space or a free static host serves the site.
export async function startPlainServer(dir) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir], {
    stdio: ['ignore', 'pipe', 'ignore'],
  });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (d) => {
      text += d;
      const m = text.match(/port (\d+)/);
      if (m) resolve(`http://127.0.0.1:${m[1]}/`);
    });
    server.on('exit', (code) => reject(new Error(`server ended with ${code}`)));
  });
  return { url, stop: () => server.kill() };
}

export async function startBrowser() {
  const profile = mkdtempSync(path.join(tmpdir(), 'tsp-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [
      '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      `--user-data-dir=${profile}`,
      // More flags for a measurement, e.g. TSP_CHROMIUM_ARGS=--js-flags=--no-wasm-dynamic-tiering
      ...(process.env.TSP_CHROMIUM_ARGS ? process.env.TSP_CHROMIUM_ARGS.split(' ') : []),
    ],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// The page's canvas as RGB bytes, rows y1..y2 (800 x rows x 3); handed over
// as base64, since a plain array of two million numbers takes seconds.
export async function canvasRgb(page, y1 = 0, y2 = 599) {
  const b64 = await page.evaluate(
    (a, b) => {
      const c = document.getElementById('screen');
      const d = c.getContext('2d').getImageData(0, a, c.width, b - a + 1).data;
      let s = '';
      for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
      return btoa(s);
    },
    y1,
    y2,
  );
  return Buffer.from(b64, 'base64');
}

// The page's address with ?threads=N for branch and bound: N as asked, else
// TSP_WEB_THREADS (the whole suite once with few workers and once with
// many), else the page's own choice.
export function mitFaeden(url, faeden = process.env.TSP_WEB_THREADS) {
  const adresse = new URL(url);
  if (faeden && !adresse.searchParams.has('threads')) adresse.searchParams.set('threads', String(faeden));
  return adresse.href;
}

// Opens the page (in a window of the size VIEWPORT, set before the page
// loads, as a phone has it from the start) and waits for the first screen.
export async function openPage(browser, url, viewport = { width: 1024, height: 768 }) {
  url = mitFaeden(url);
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const fehler = [];
  page.on('pageerror', (e) => fehler.push(e.message));
  page.fehler = fehler;
  // Questions (leaving with unsaved work, deleting a file) are answered yes,
  // unless page.antworten holds the next answer: false says no, a string is
  // typed into a prompt.
  page.dialoge = [];
  page.dialogtexte = [];
  page.antworten = [];
  page.on('dialog', (d) => {
    page.dialoge.push(d.type());
    page.dialogtexte.push(d.message());
    const a = page.antworten.length ? page.antworten.shift() : true;
    if (a === false) d.dismiss();
    else d.accept(typeof a === 'string' ? a : undefined);
  });
  await page.goto(url);
  await page.waitForSelector('#screen[data-ready="1"]', { timeout: 30000 });
  return page;
}
