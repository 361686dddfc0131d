// The browser build's costs, measured (never asserted): the bytes a first
// visit transfers, compressed and not, and the time from navigation until
// the first answer is ready in headless chromium, against a bare page of the
// same size whose one script does nothing but say it is ready.
//
//   node bench/web_bench.mjs [--runs N]      (./scripts/web.sh benchmark)
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { randomBytes } from 'node:crypto';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launch, ready, serve, siteDir } from '../tests/web/harness.mjs';

const runsAt = process.argv.indexOf('--runs');
const runs = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 15;
if (!Number.isInteger(runs) || runs < 1) {
  console.error('usage: web_bench.mjs [--runs N]');
  process.exit(2);
}

const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The site's files, each as served and as gzip -9 compresses it (the
// pictures are sent as they are).
const files = readdirSync(siteDir).filter((name) => statSync(join(siteDir, name)).isFile())
  .sort();
let plain = 0;
let compressed = 0;
console.log('file                    bytes     gzip');
for (const name of files) {
  const bytes = readFileSync(join(siteDir, name));
  const packed = name.endsWith('.png') ? bytes.length : gzipSync(bytes, { level: 9 }).length;
  plain += bytes.length;
  compressed += packed;
  console.log(`${name.padEnd(22)} ${String(bytes.length).padStart(7)} ${String(packed).padStart(8)}`);
}
console.log(`${'the whole site'.padEnd(22)} ${String(plain).padStart(7)} ${String(compressed).padStart(8)}` +
  `   (${kib(plain)}, ${kib(compressed)} compressed)`);

// The bare page: an HTML page and one script, of the site's size in all,
// the script a string of base64 text (as the embedded module is).
const bare = mkdtempSync(join(tmpdir(), 'capcode-bare-'));
const scriptBytes = files.filter((n) => !n.endsWith('.png'))
  .reduce((sum, n) => sum + statSync(join(siteDir, n)).size, 0);
const html = '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>bare</title>' +
  '<script src="bare.js" defer></script></head><body><p>bare</p></body></html>\n';
const tail = ';performance.mark("capcode-ready");document.documentElement.dataset.ready="true";\n';
const filler = randomBytes(Math.ceil((scriptBytes - html.length - tail.length) * 0.75))
  .toString('base64').slice(0, scriptBytes - html.length - tail.length - 16);
writeFileSync(join(bare, 'index.html'), html);
writeFileSync(join(bare, 'bare.js'), `var filler="${filler}"${tail}`);

// One visit as a first-time visitor has it: a fresh profile's context, the
// page loaded over HTTP with gzip; the time is the mark the page sets when
// its first answer is ready, from the start of the navigation.
async function visit(browser, server, { installed = false } = {}) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const before = server.sent.bytes;
    await page.goto(server.url);
    await ready(page);
    const milliseconds = await page.evaluate(
      () => performance.getEntriesByName('capcode-ready')[0].startTime);
    const atAnswer = server.sent.bytes - before;
    if (installed) {
      await page.evaluate(() => navigator.serviceWorker.ready);
    }
    return { milliseconds, atAnswer, bytes: server.sent.bytes - before };
  } finally {
    await context.close();
  }
}

const site = await serve(siteDir);
const bareServer = await serve(bare);
const browser = await launch();
const times = { site: [], bare: [] };
let firstVisit = null;
try {
  // The first visits warm chromium up; one waits for the service worker.
  firstVisit = await visit(browser, site, { installed: true });
  await visit(browser, bareServer);
  for (let run = 0; run < runs; ++run) {
    times.site.push((await visit(browser, site)).milliseconds);
    times.bare.push((await visit(browser, bareServer)).milliseconds);
  }
} finally {
  await browser.close();
  await site.close();
  await bareServer.close();
  rmSync(bare, { recursive: true, force: true });
}
const siteTime = median(times.site);
const bareTime = median(times.bare);
console.log(`first visit, sent by the server with gzip: ${firstVisit.atAnswer} bytes ` +
  `(${kib(firstVisit.atAnswer)}) until the first answer; ${firstVisit.bytes} bytes ` +
  `(${kib(firstVisit.bytes)}) with the service worker's copy of the site`);
console.log(`navigation to the first answer, median of ${runs}: ${siteTime.toFixed(1)} ms; ` +
  `bare page of the same size: ${bareTime.toFixed(1)} ms; ratio ${(siteTime / bareTime).toFixed(2)}`);
