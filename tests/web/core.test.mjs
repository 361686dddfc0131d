// The WebAssembly core under node: the 297 result lines, capcode-cli's JSON
// byte for byte, and the window's two-step choice.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { before, describe, test } from 'node:test';

import { allExpected, chart, expectedLine } from './code_chart.mjs';
import { siteDir } from './harness.mjs';

const require = createRequire(import.meta.url);
const sourceRoot = resolve(new URL('../..', import.meta.url).pathname);

let core;
const call = (name, type = 'string', types = [], values = []) =>
  core.ccall(name, type, types, values);
// The options as the page gives them, one a line.
const answer = (options, first = null, second = null, input = null) => ({
  out: call('capcode_answer', 'string', ['string', 'string', 'string', 'string'],
    [options.split(' ').join('\n'), first, second, input]),
  err: call('capcode_errors'),
  status: call('capcode_status', 'number'),
});

before(async () => {
  const factory = require(join(siteDir, 'capcode-core.js'));
  core = await factory();
  call('capcode_set_separator', null, ['string'], ['.']);
});

describe('the 297 codes', () => {
  test('the work-out of the expected lines', () => {
    // S4 is the README's example; Z9 the largest code; A1 the smallest.
    assert.equal(expectedLine('4.7', 4, '.'), 'Érték: 47.00 nF ');
    assert.equal(expectedLine('9.1', 9, '.'), 'Érték: 9.10 mF = 9100.00 uF ');
    assert.equal(expectedLine('1.0', 1, '.'), 'Érték: 10.00 pF ');
    assert.equal(allExpected('.').length, 297);
  });

  test('each gives its line through the two-step choice', () => {
    for (const [code, line] of allExpected('.')) {
      call('capcode_clear', null);
      assert.equal(call('capcode_choose_letter', 'number', ['number'], [code.charCodeAt(0)]), 1);
      assert.equal(call('capcode_choose_digit', 'number', ['number'], [Number(code[1])]), 1);
      assert.equal(call('capcode_marking'), code);
      assert.equal(call('capcode_result'), line, code);
    }
  });

  test('--all lists them in menu order with their lines', () => {
    const { out, status } = answer('--all');
    assert.equal(status, 0);
    assert.equal(out, allExpected('.').map(([code, line]) => `${code}\t${line}\n`).join(''));
  });

  test('with a decimal comma', () => {
    call('capcode_set_separator', null, ['string'], [',']);
    try {
      const { out } = answer('--all');
      assert.equal(out, allExpected(',').map(([code, line]) => `${code}\t${line}\n`).join(''));
      call('capcode_clear', null);
      call('capcode_choose_letter', 'number', ['number'], ['S'.charCodeAt(0)]);
      call('capcode_choose_digit', 'number', ['number'], [9]);
      assert.equal(call('capcode_result'), 'Érték: 4,70 mF = 4700,00 uF ');
    } finally {
      call('capcode_set_separator', null, ['string'], ['.']);
    }
  });
});

describe('the window\'s choice', () => {
  test('a digit is refused until a letter is chosen, and nothing after the digit', () => {
    call('capcode_clear', null);
    assert.equal(call('capcode_letter_menu', 'number'), 1);
    assert.equal(call('capcode_digit_menu', 'number'), 0);
    assert.equal(call('capcode_choose_digit', 'number', ['number'], [4]), 0);
    assert.equal(call('capcode_result'), '');
    assert.equal(call('capcode_choose_letter', 'number', ['number'], ['a'.charCodeAt(0)]), 1);
    assert.equal(call('capcode_marking'), 'a');
    assert.equal(call('capcode_letter_menu', 'number'), 0);
    assert.equal(call('capcode_digit_menu', 'number'), 1);
    assert.equal(call('capcode_choose_letter', 'number', ['number'], ['S'.charCodeAt(0)]), 0);
    assert.equal(call('capcode_choose_digit', 'number', ['number'], [3]), 1);
    assert.equal(call('capcode_marking'), 'a3');
    assert.equal(call('capcode_result'), 'Érték: 2.50 nF ');
    assert.equal(call('capcode_digit_menu', 'number'), 0);
    assert.equal(call('capcode_choose_digit', 'number', ['number'], [5]), 0);
    call('capcode_clear', null);
    assert.equal(call('capcode_marking'), '');
    assert.equal(call('capcode_result'), '');
    assert.equal(call('capcode_letter_menu', 'number'), 1);
  });

  test('letters and digits in menu order', () => {
    assert.equal(call('capcode_letters'), chart.map(([letter]) => letter).join(''));
    assert.equal(call('capcode_digits'), '123456789');
  });
});

// The native capcode-cli of the same checkout, when the test is told where.
const nativeCli = process.env.CAPCODE_CLI;
const native = (args, input = '') => {
  const run = spawnSync(nativeCli, args, {
    input, encoding: 'utf8', env: { ...process.env, LC_ALL: 'C.UTF-8', LANG: '', LC_NUMERIC: '' },
  });
  return { out: run.stdout, err: run.stderr, status: run.status };
};

const skip = !nativeCli && 'CAPCODE_CLI not set';
describe('the same answers as capcode-cli --json', { skip }, () => {
  const markings = ['S4', 'KA2', 'A9', 'Z9', '104', '479', '107', '4R7', 'R47', '104K', '4R7C',
    '2A474K', 'R47D', '1H104', '473J', 's4', 'I3', 'A0', 'A12', '7R7R', '10A4', '104X', '4n7',
    '2X474', 'С4', '4.7\u00a0nF', '', '-1', '107C', '476J', '.1K63', '104 X7R', 'NP0',
    'V104 X7R'];
  const values = ['4n7', '47nF', '4700', '4.7 nF', '0.0047u', '1e-9F', '47p', '4.75n', '4.8n',
    '22,000pF', '1,000,000p', '-1', 'abc', '4.7p', '0.1mf', '10u'];
  const pairs = [['S4', '47n'], ['104K', '95n'], ['104J', '90n'], ['S9', '0.47p'],
    ['104M', '120n'], ['R47D', '0'], ['s4', '47n'], ['S4', 'x'], ['1C104', '100n 50V'],
    ['107C', '100u 16V'], ['476J', '47u ±5%'], ['104 X5R', '100n X7R'], ['.1K63', '95n'],
    ['V104 X7R', '100n']];

  for (const [name, options, operands] of [
    ...markings.map((m) => [`marking ${JSON.stringify(m)}`, '--json', [m]]),
    ...markings.map((m) => [`marking ${JSON.stringify(m)} --tenths`, '--json --tenths', [m]]),
    ...values.map((v) => [`value ${JSON.stringify(v)}`, '--json --value', [v]]),
    ...values.map((v) => [`value ${JSON.stringify(v)} --digit-code`, '--json --value --digit-code',
      [v]]),
    ...pairs.map((p) => [`pair ${p.join(' ')}`, '--json --check', p]),
    ['every code', '--json --all', []],
    ['every code --tenths', '--json --all --tenths', []],
  ]) {
    test(name, () => {
      const web = answer(options, ...operands);
      assert.deepEqual(web, native([...options.split(' '), '--', ...operands]));
    });
  }

  test('a parts list on standard input', () => {
    // Its marking and value columns, as `cut -f2,3` gives them.
    const list = readFileSync(join(sourceRoot, 'tests/cli/data/parts_check.tsv'), 'utf8')
      .split('\n').map((line) => line.split('\t').slice(1, 3).join('\t')).join('\n');
    for (const options of ['--json --check', '--check']) {
      const web = answer(options, '-', null, list);
      assert.deepEqual(web, native([...options.split(' '), '-'], list));
      assert.match(web.out, /matches/);
    }
  });
});
