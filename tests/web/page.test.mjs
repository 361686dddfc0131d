// The page in headless Chromium, as a user works it: served from a local
// HTTP server on 127.0.0.1, opened from the file system, and reloaded
// offline after the service worker is installed; axe-core at a phone's
// and a desktop's size; no console error anywhere.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';

import { allExpected } from './code_chart.mjs';
import { launch, ready, serve, siteDir, watchedPage, webRequire } from './harness.mjs';

const axeSource = readFileSync(webRequire.resolve('axe-core/axe.min.js'), 'utf8');
const nativeCli = process.env.CAPCODE_CLI;
const shots = resolve(process.env.CAPCODE_SCREENSHOTS ?? join(siteDir, '..', 'screenshots'));

let server;
let browser;
const pages = [];

async function open(url = server.url, { width = 1280, height = 800, dark = false } = {}) {
  const page = await watchedPage(browser);
  pages.push(page);
  await page.setViewport({ width, height });
  await page.emulateMediaFeatures([
    { name: 'prefers-color-scheme', value: dark ? 'dark' : 'light' }]);
  await page.goto(url);
  await ready(page);
  return page;
}

const text = (page, selector) => page.$eval(selector, (node) => node.textContent);
const disabled = (page, selector) =>
  page.$$eval(selector, (nodes) => nodes.map((node) => node.disabled));

async function choose(page, code) {
  await page.click(`#letters [data-key="${code[0]}"]`);
  await page.click(`#digits [data-key="${code[1]}"]`);
}

async function ask(page, form, value, reading = '') {
  await page.$eval(`#${form}-input`, (node) => { node.value = ''; });
  await page.type(`#${form}-input`, value);
  await page.select(`#${form}-reading`, reading);
  await page.keyboard.press('Enter');
}

// Text put in a field as a paste does (a typed tab would move the focus).
async function paste(page, selector, value) {
  await page.$eval(selector, (node, v) => {
    node.value = v;
    node.dispatchEvent(new Event('input', { bubbles: true }));
  }, value);
}

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await serve();
  browser = await launch();
});

after(async () => {
  for (const page of pages) {
    assert.deepEqual(page.problems, [], `no console error on ${page.url()}`);
  }
  await browser?.close();
  await server?.close();
});

describe('the window\'s two-step choice', () => {
  // Lines worked out by hand from the code chart: letter value × 10^digit pF.
  const sample = [
    ['A1', 'Érték: 10.00 pF '], ['Z2', 'Érték: 910.00 pF '], ['A3', 'Érték: 1.00 nF '],
    ['S4', 'Érték: 47.00 nF '], ['Z5', 'Érték: 910.00 nF '], ['A6', 'Érték: 1.00 uF '],
    ['y7', 'Érték: 90.00 uF '], ['S8', 'Érték: 470.00 uF '],
    ['S9', 'Érték: 4.70 mF = 4700.00 uF '], ['Z9', 'Érték: 9.10 mF = 9100.00 uF '],
    ['a3', 'Érték: 2.50 nF '], ['m5', 'Érték: 600.00 nF '],
  ];

  test('digits are unavailable until a letter is chosen; clear starts again', async () => {
    const page = await open();
    assert.ok((await disabled(page, '#digits button')).every(Boolean));
    assert.ok((await disabled(page, '#letters button')).every((d) => !d));
    assert.equal(await text(page, '#result'), '');
    await page.click('#letters [data-key="S"]');
    assert.equal(await text(page, '#marking'), 'S');
    assert.ok((await disabled(page, '#letters button')).every(Boolean));
    assert.ok((await disabled(page, '#digits button')).every((d) => !d));
    assert.equal(await text(page, '#result'), '');
    await page.click('#digits [data-key="4"]');
    assert.equal(await text(page, '#marking'), 'S4');
    assert.equal(await text(page, '#result'), 'Érték: 47.00 nF ');
    assert.equal(await text(page, '#capacitor-name'), 'Kondenzátor, jelölése S4');
    assert.ok((await disabled(page, '#digits button')).every(Boolean));
    await page.click('#clear');
    assert.equal(await text(page, '#marking'), '');
    assert.equal(await text(page, '#result'), '');
    assert.ok((await disabled(page, '#digits button')).every(Boolean));
    assert.ok((await disabled(page, '#letters button')).every((d) => !d));
  });

  test('a sample of codes gives the window\'s lines', async () => {
    const page = await open();
    for (const [code, line] of sample) {
      await choose(page, code);
      assert.equal(await text(page, '#marking'), code);
      assert.equal(await text(page, '#result'), line, code);
      await page.click('#clear');
    }
  });

  test('all 297 codes give the window\'s lines, chosen on the page', async () => {
    const page = await open();
    // Clicked inside the page, a code after the other, for speed.
    const shown = await page.evaluate((codes) => codes.map((code) => {
      document.querySelector(`#letters [data-key="${code[0]}"]`).click();
      document.querySelector(`#digits [data-key="${code[1]}"]`).click();
      const seen = [document.getElementById('marking').textContent,
        document.getElementById('result').textContent];
      document.getElementById('clear').click();
      return seen;
    }), allExpected('.').map(([code]) => code));
    assert.deepEqual(shown, allExpected('.').map(([code, line]) => [code, line]));
  });

  test('from the keyboard, in order: letter key, digit key, clear', async () => {
    const page = await open();
    await page.focus('#clear');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.key), 'A');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.key), 'a');
    await page.keyboard.press('Enter');
    assert.equal(await text(page, '#marking'), 'a');
    // The digits take the focus; a digit key picks its digit.
    assert.equal(await page.evaluate(() => document.activeElement.dataset.key), '1');
    await page.keyboard.press('3');
    assert.equal(await text(page, '#result'), 'Érték: 2.50 nF ');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'clear');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.dataset.key), 'A');
    // A letter key picks the uppercase letter, as in the window's menu.
    await page.keyboard.press('s');
    await page.keyboard.press('Digit4');
    assert.equal(await text(page, '#result'), 'Érték: 47.00 nF ');
    // One tab stop per group: Tab leaves the letters for the digits.
    await page.keyboard.press('Enter');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.closest('section').id),
      'chart');
  });

  test('the focus is visible', async () => {
    const page = await open();
    await page.focus('#clear');
    await page.keyboard.press('Tab');
    const outline = await page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return [style.outlineStyle, parseFloat(style.outlineWidth)];
    });
    assert.equal(outline[0], 'solid');
    assert.ok(outline[1] >= 2);
  });

  test('the result line is a live region', async () => {
    const page = await open();
    const role = await page.$eval('#result', (node) => node.getAttribute('role'));
    assert.equal(role, 'status');
    const snapshot = await page.accessibility.snapshot({ root: await page.$('#result') });
    assert.equal(snapshot.role, 'status');
  });

  test('the decimal separator follows the browser\'s language', async () => {
    const hungarian = await launch({ language: 'hu-HU' });
    try {
      const page = await watchedPage(hungarian);
      await page.goto(server.url);
      await ready(page);
      await choose(page, 'S9');
      assert.equal(await text(page, '#result'), 'Érték: 4,70 mF = 4700,00 uF ');
      await ask(page, 'value', '4,7n');
      assert.equal(await text(page, '#value-answer .line'), 'Érték: 4,70 nF ');
      assert.deepEqual(page.problems, []);
    } finally {
      await hungarian.close();
    }
  });
});

describe('the chart', () => {
  test('is a table of the letters and their values, with the worked examples', async () => {
    const page = await open();
    const cells = await page.$$eval('#chart-table tbody th',
      (nodes) => nodes.map((node) => [node.textContent, node.nextElementSibling.textContent]));
    const values = Object.fromEntries(cells);
    assert.equal(cells.length, 33);
    assert.equal(values.A, '1.0');
    assert.equal(values.S, '4.7');
    assert.equal(values.Z, '9.1');
    assert.equal(values.a, '2.5');
    assert.equal(values.y, '9.0');
    assert.equal((await page.$$eval('#chart-table tbody tr', (rows) => rows.length)), 9);
    const examples = await page.$$eval('#chart-examples li', (items) =>
      items.map((item) => item.textContent.replace(/\s+/g, ' ').trim()));
    assert.deepEqual(examples, [
      'KA2 K-A-2 = A2 = 1.0 × 102 pF = 100 pF', 'A2 A2 = 1.0 × 102 pF = 100 pF',
      'J1 J1 = 2.2 × 101 pF = 22 pF', 'S4 S4 = 4.7 × 104 pF = 47 nF']);
  });

  test('every code has its cell in the table of all codes', async () => {
    const page = await open();
    const cells = await page.$$eval('#codes-table tbody td',
      (nodes) => nodes.map((node) => [node.title, node.textContent]));
    assert.equal(cells.length, 297);
    const value = Object.fromEntries(cells);
    assert.equal(value.S4, '47 nF');
    assert.equal(value.Z9, '9.1 mF');
    assert.equal(value.a1, '25 pF');
  });
});

describe('any marking, by its family', () => {
  // Expected answers worked out from the tables in the README.
  const cases = [
    ['a code', 'S4', '', 'Érték: 47.00 nF ', { kind: 'code', reading: 'chart' }],
    ['a maker letter and a code', 'KA2', '', 'Érték: 100.00 pF ', { maker: 'K', marking: 'A2' }],
    ['a code read in tenths', 'S9', '--tenths', 'Érték: 0.47 pF ', { reading: 'tenths' }],
    ['a digit code', '104', '', 'Érték: 100.00 nF ', { kind: 'digit code' }],
    ['an R code with a tolerance', '4R7C', '',
      'Érték: 4.70 pF \t±0.25 pF (4.45 pF to 4.95 pF)', { kind: 'digit code' }],
    ['a film part with its voltage code', '2A474K', '',
      'Érték: 470.00 nF \t±10 % (423 nF to 517 nF)\t100 V', { voltage: 'code 2A, volts 100' }],
    ['a tantalum part, multiplier 7', '107', '', 'Érték: 100.00 uF ', { marking: '107' }],
  ];
  for (const [name, marking, reading, line, members] of cases) {
    test(name, async () => {
      const page = await open();
      await ask(page, 'marking', marking, reading);
      await page.waitForSelector('#marking-answer .line');
      assert.equal(await text(page, '#marking-answer .line'), line);
      const shown = Object.fromEntries(await page.$$eval('#marking-answer dt',
        (nodes) => nodes.map((node) => [node.textContent, node.nextElementSibling.textContent])));
      for (const [key, value] of Object.entries(members)) {
        assert.equal(shown[key], value, key);
      }
      assert.equal(await text(page, '#marking-message'), '');
    });
  }

  test('a marking that families read differently gives every reading; a family picks one',
    async () => {
      const page = await open();
      const readings = () => page.$$eval('#marking-answer dt', (nodes) =>
        nodes.filter((n) => n.textContent === 'readings')
          .flatMap((n) => [...n.nextElementSibling.querySelectorAll('li')])
          .map((li) => li.textContent));
      // On a tantalum chip J is 6.3 V; on a ceramic or film part, ±5 %.
      await ask(page, 'marking', '476J');
      const both = await readings();
      assert.equal(both.length, 2);
      assert.match(both[0], /tantalum/);
      assert.match(both[0], /volts 6\.3/);
      assert.match(both[1], /letter J, unit %, below 5, above 5/);
      await page.select('#marking-family', '--family=tantalum');
      await page.click('#marking-form button[type="submit"]');
      const one = await text(page, '#marking-answer');
      assert.match(one, /volts 6\.3/);
      assert.doesNotMatch(one, /below 5/);
      // A tantalum chip's letter before the code, and a film part's bare
      // decimal in microfarads with its voltage.
      await page.select('#marking-family', '');
      await ask(page, 'marking', 'C107');
      assert.match(await text(page, '#marking-answer .line'), /^Érték: 100\.00 uF .*16 V/);
      await ask(page, 'marking', '.1K63');
      assert.equal(await text(page, '#marking-answer .line'),
        'Érték: 100.00 nF \t±10 % (90 nF to 110 nF)\t63 V');
    });

  test('bad input gets capcode-cli\'s message under the field', async () => {
    const page = await open();
    const bad = [['s4', '"s4" is not a code: no lower-case s code; did you mean S4?']];
    // The others as the native capcode-cli words them, when the test has it.
    for (const marking of nativeCli ? ['104X', '7R7R', '10A4', '2X474', 'С4', 'I3'] : []) {
      const run = spawnSync(nativeCli, ['--', marking], { encoding: 'utf8' });
      bad.push([marking, run.stderr.replace(/^capcode-cli: /, '').trimEnd()]);
    }
    for (const [marking, message] of bad) {
      await ask(page, 'marking', marking);
      assert.equal(await text(page, '#marking-message'), message);
      assert.equal(await page.$eval('#marking-input', (n) => n.getAttribute('aria-invalid')),
        'true');
      assert.equal(await page.$$eval('#marking-answer > *', (n) => n.length), 0);
    }
    await ask(page, 'marking', 'S4');
    assert.equal(await text(page, '#marking-message'), '');
    assert.equal(await page.$eval('#marking-input', (n) => n.getAttribute('aria-invalid')), null);
  });

  test('a typed field is taken as typed, and its message describes it', async () => {
    const page = await open();
    const fields = await page.$$eval('input[type="text"], textarea', (nodes) => nodes.map((n) => {
      const message = document.getElementById(n.getAttribute('aria-describedby'));
      return [n.id, n.getAttribute('autocomplete'), n.getAttribute('autocapitalize'),
        n.getAttribute('autocorrect'), n.spellcheck, message && [message.id, message.className,
          message.getAttribute('aria-live'), message.nextElementSibling.id]];
    }));
    const asTyped = ['off', 'off', 'off', false];
    assert.deepEqual(fields, [
      ['marking-input', ...asTyped, ['marking-message', 'message', 'polite', 'marking-answer']],
      ['value-input', ...asTyped, ['value-message', 'message', 'polite', 'value-answer']],
      ['check-input', ...asTyped, ['check-message', 'message', 'polite', 'check-summary']],
      ['check-columns', ...asTyped, null],
    ]);
  });
});

describe('a value to its markings', () => {
  test('every marking of the value', async () => {
    const page = await open();
    await ask(page, 'value', '47p');
    assert.equal(await text(page, '#value-answer .line'), 'Érték: 47.00 pF ');
    const markings = await page.$$eval('#value-answer dt', (nodes) =>
      nodes.filter((n) => n.textContent === 'markings')
        .flatMap((n) => [...n.nextElementSibling.querySelectorAll('li')])
        .map((li) => li.textContent));
    assert.deepEqual(markings.slice(0, 3), [
      'marking S1, kind code', 'marking 470, kind digit code', 'marking 47R, kind digit code']);
    await ask(page, 'value', '4.7n', '--digit-code');
    assert.equal(await text(page, '#value-answer .line'), 'Érték: 4.70 nF ');
    assert.match(await text(page, '#value-answer'), /marking\s*472/);
  });

  test('a value no code stands for names the nearest', async () => {
    const page = await open();
    await ask(page, 'value', '4.75n');
    assert.equal(await text(page, '#value-message'), 'no code stands for "4.75n" (4.75 nF): ' +
      'the nearest are S3 (4.7 nF) below and f3 (5 nF) above');
    await ask(page, 'value', '22,000pF');
    assert.match(await text(page, '#value-message'), /^"22,000pF" is ambiguous: /);
  });
});

describe('the parts list', () => {
  const list = 'S4 47n\n104K;100n 10% 50V\n104J\t90n\n\ns4 47n\nS9,0.47p\n';

  test('is checked line by line, with the summary', async () => {
    const page = await open();
    await paste(page, '#check-input', list);
    await page.click('#check-form button[type="submit"]');
    const rows = await page.$$eval('#check-table tbody tr', (trs) =>
      trs.map((tr) => [tr.className,
        ...[...tr.cells].filter((td) => !td.hidden).map((td) => td.textContent)]));
    assert.deepEqual(rows, [
      ['match', '1', 'S4', '47n', 'matches: 47 nF'],
      ['match', '2', '104K', '100n 10% 50V', 'matches: 100 nF \u00b110 %; voltage not marked'],
      ['differ', '3', '104J', '90n', 'differs in value: 104J is 100 nF, the list says 90 nF'],
      ['unread', '5', 's4', '47n', '"s4" is not a code: no lower-case s code; did you mean S4?'],
      ['differ', '6', 'S9', '0.47p',
        'differs in value: S9 is 4.7 mF, the list says 0.47 pF; with --tenths it matches'],
    ]);
    assert.notEqual(await text(page, '#check-summary'), '');
    // The core's summary where it gives one, else the page's count.
    assert.match(await text(page, '#check-summary'), /^(5 pairs: 2 match|2 of 5 pairs match)/);
  });

  test('a spreadsheet\'s list, its columns named, its designators carried', async () => {
    const page = await open();
    await paste(page, '#check-input', 'Designator,Qty,Marking,Value\r\n' +
      '"C1, C5",2,104K,"100 nF 10% 50V"\r\nC3,1,104M,"100nF, 10%, 16V"\r\nC7,1,s4,47n\r\n');
    await page.type('#check-columns', 'Marking,Value,Designator');
    await page.click('#check-form button[type="submit"]');
    const rows = await page.$$eval('#check-table tbody tr', (trs) =>
      trs.map((tr) => [tr.className,
        ...[...tr.cells].filter((td) => !td.hidden).map((td) => td.textContent)]));
    assert.deepEqual(rows, [
      ['match', '2', 'C1, C5', '104K', '100 nF 10% 50V',
        'matches: 100 nF ±10 %; voltage not marked'],
      ['differ', '3', 'C3', '104M', '100nF, 10%, 16V',
        'differs in tolerance: 104M is ±20 %, the list says ±10 %; voltage not marked'],
      // A line not read keeps its designator, to find the part by.
      ['unread', '4', 'C7', 's4', '47n',
        '"s4" is not a code: no lower-case s code; did you mean S4?'],
    ]);
    assert.match(await text(page, '#check-summary'),
      /^3 pairs: 1 matches, 1 differs \(line 3\), 1 could not be read \(line 4\)/);
    const csv = await page.$eval('#check-csv', async (link) => (await fetch(link.href)).text());
    assert.equal(csv.split('\r\n')[0], 'line,carried,marking,value,matches,verdict');
    assert.equal(csv.split('\r\n')[1],
      '2,"C1, C5",104K,100 nF 10% 50V,true,matches: 100 nF ±10 %; voltage not marked');
    assert.equal(csv.split('\r\n')[3],
      '4,C7,s4,47n,,"""s4"" is not a code: no lower-case s code; did you mean S4?"');
  });

  test('measured values are matched within the tolerance', async () => {
    const page = await open();
    await paste(page, '#check-input', '104K 95n\n104J 90n\n');
    await page.click('#check-measured');
    await page.click('#check-form button[type="submit"]');
    const verdicts = await page.$$eval('#check-table tbody .verdict', (cells) =>
      cells.map((cell) => cell.textContent));
    assert.deepEqual(verdicts, ['matches: 90 nF to 110 nF',
      'differs: 104J as ceramic chip or film or disc is 95 nF to 105 nF, the list says 90 nF; '
        + 'its other readings differ too']);
  });

  test('a refused option is said under the box', async () => {
    const page = await open();
    await paste(page, '#check-input', 'S4 47n\n');
    await page.type('#check-columns', '0');
    await page.click('#check-form button[type="submit"]');
    assert.match(await text(page, '#check-message'), /^--columns: "0": /);
    assert.equal(await page.$$eval('#check-table tbody tr', (rows) => rows.length), 0);
  });

  test('downloads as CSV', async () => {
    const page = await open();
    await paste(page, '#check-input', 'S4 47n\n"C1, C5",104\n104J\t90n\n');
    await page.click('#check-form button[type="submit"]');
    const csv = await page.$eval('#check-csv', async (link) => (await fetch(link.href)).text());
    const lines = csv.split('\r\n');
    assert.equal(lines[0], 'line,marking,value,matches,verdict');
    assert.equal(lines[1], '1,S4,47n,true,matches: 47 nF');
    assert.equal(lines[3], '3,104J,90n,false,' +
      '"differs in value: 104J is 100 nF, the list says 90 nF"');
    assert.equal(await page.$eval('#check-csv', (link) => link.download), 'capcode-check.csv');
  });

  test('an empty box says what to paste', async () => {
    const page = await open();
    await page.click('#check-form button[type="submit"]');
    assert.match(await text(page, '#check-message'), /S4 47n/);
  });
});

describe('where the page comes from', () => {
  test('opened from the file system', async () => {
    const page = await open(pathToFileURL(join(siteDir, 'index.html')).href);
    await choose(page, 'Z9');
    assert.equal(await text(page, '#result'), 'Érték: 9.10 mF = 9100.00 uF ');
    await ask(page, 'marking', '2A474K');
    assert.match(await text(page, '#marking-answer .line'), /^Érték: 470.00 nF /);
  });

  test('offline, once the service worker has the site', async () => {
    const own = await serve();
    const page = await watchedPage(browser);
    try {
      await page.goto(own.url);
      await ready(page);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((done) => navigator.serviceWorker.addEventListener(
            'controllerchange', done, { once: true }));
        }
      });
      await own.close();
      const served = own.sent.requests;
      await page.reload();
      await ready(page);
      assert.equal(own.sent.requests, served, 'the server was not asked again');
      await choose(page, 'S4');
      assert.equal(await text(page, '#result'), 'Érték: 47.00 nF ');
      await ask(page, 'marking', '104K');
      assert.match(await text(page, '#marking-answer .line'), /^Érték: 100.00 nF /);
      assert.deepEqual(page.problems, []);
    } finally {
      await page.close();
    }
  });

  test('the manifest names the icons that exist', async () => {
    const manifest = JSON.parse(readFileSync(join(siteDir, 'manifest.webmanifest'), 'utf8'));
    assert.equal(manifest.display, 'standalone');
    for (const icon of manifest.icons) {
      readFileSync(join(siteDir, icon.src));
    }
    const page = await open();
    const href = await page.$eval('link[rel="manifest"]', (link) => link.href);
    assert.equal((await page.evaluate(async (url) => (await fetch(url)).status, href)), 200);
  });
});

describe('accessibility and layout', () => {
  for (const [name, width, height, dark] of [
    ['phone', 360, 740, false], ['desktop', 1280, 800, false],
    ['phone, dark', 360, 740, true], ['desktop, dark', 1280, 800, true],
    ['narrowest phone', 320, 640, false]]) {
    test(`axe-core finds nothing at ${name} size (${width}×${height})`, async () => {
      const page = await open(server.url, { width, height, dark });
      // Every part shown: a code chosen, an answer, a checked list.
      await choose(page, 'S9');
      await ask(page, 'marking', '2A474K');
      await ask(page, 'value', '4.75n');
      await paste(page, '#check-input', 'S4 47n\n104J 90n\ns4 1n\n');
      await page.click('#check-form button[type="submit"]');
      await page.$eval('#chart details', (node) => { node.open = true; });
      await page.addScriptTag({ content: axeSource });
      const result = await page.evaluate(() => window.axe.run(document, {
        runOnly: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'],
      }));
      const found = result.violations.map((v) =>
        `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
      assert.deepEqual(found, []);
      // Nothing wider than the screen but the tables that scroll.
      const wide = await page.evaluate(() => document.documentElement.scrollWidth);
      assert.ok(wide <= width, `the page is ${wide} px wide`);
      await page.screenshot({
        path: join(shots, `page-${width}x${height}${dark ? '-dark' : ''}.png`), fullPage: true,
      });
    });
  }
});
