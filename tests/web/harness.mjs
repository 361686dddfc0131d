// What the browser tests and the benchmark share: a static HTTP server for
// the site on 127.0.0.1, and Debian's chromium, headless, through
// puppeteer-core.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';

import { createRequire } from 'node:module';

// The tests' npm packages, installed from web/package-lock.json into
// build-web/npm/ (or the folder CAPCODE_NPM names) by ./scripts/web.sh.
const buildWeb = new URL('../../build-web/', import.meta.url).pathname;
export const webRequire = createRequire(
  join(resolve(process.env.CAPCODE_NPM ?? join(buildWeb, 'npm')), 'package.json'));
const puppeteer = webRequire('puppeteer-core');

export const siteDir = resolve(process.env.CAPCODE_SITE ?? join(buildWeb, 'site'));

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};

// Serves a folder on a free port of 127.0.0.1, gzip-compressed when the
// browser asks for it; counts the bytes it sends.  close() stops it.
export async function serve(folder = siteDir, { gzip = true } = {}) {
  const sent = { bytes: 0, requests: 0 };
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    let file = normalize(join(folder, path));
    if (!file.startsWith(folder)) {
      response.writeHead(403).end();
      return;
    }
    if (existsSync(file) && statSync(file).isDirectory()) {
      file = join(file, 'index.html');
    }
    if (!existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    let body = readFileSync(file);
    // Revalidated on every use, answered with 304 while unchanged, as a
    // web server with ETags does.
    const etag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
    const headers = { 'Content-Type': types[extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache', ETag: etag };
    if (request.headers['if-none-match'] === etag) {
      sent.requests += 1;
      response.writeHead(304, headers).end();
      return;
    }
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '') &&
        !extname(file).endsWith('png')) {
      body = gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = String(body.length);
    sent.bytes += body.length;
    sent.requests += 1;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const { port } = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    sent,
    close: () => new Promise((done) => {
      server.closeAllConnections();
      server.close(done);
    }),
  };
}

// Debian's chromium, or the one CAPCODE_CHROMIUM names.
export function chromiumPath() {
  if (process.env.CAPCODE_CHROMIUM) {
    return process.env.CAPCODE_CHROMIUM;
  }
  const found = spawnSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' });
  if (found.status !== 0) {
    throw new Error('chromium is not installed (Debian package chromium)');
  }
  return found.stdout.trim();
}

// Chromium headless with a profile of its own, removed at close; without
// its background connections, which this machine's closed network refuses.
// The sandbox is left on except for root, as whom chromium does not start
// with it.
export async function launch({ language = 'en-US' } = {}) {
  const profile = mkdtempSync(join(tmpdir(), 'capcode-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`, `--lang=${language}`, `--accept-lang=${language}`];
  if (typeof process.geteuid === 'function' && process.geteuid() === 0) {
    args.push('--no-sandbox');
  }
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args,
    ignoreDefaultArgs: ['--disable-extensions'],
    env: { ...process.env, LANGUAGE: language.replace('-', '_') },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A new page whose console errors, uncaught exceptions and failed requests
// are collected in page.problems.
export async function watchedPage(browser) {
  const page = await browser.newPage();
  page.problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      page.problems.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => page.problems.push(`exception: ${error.message}`));
  page.on('requestfailed', (request) =>
    page.problems.push(`request failed: ${request.url()} ${request.failure()?.errorText}`));
  return page;
}

export async function ready(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true',
    { timeout: 20000 });
}

export function gzipSize(file) {
  return gzipSync(readFileSync(file), { level: 9 }).length;
}
