// The page's own files only render: no table of codes, letters, values or
// multipliers, and no line text, which all come from the core.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

const read = (name) => readFileSync(new URL(`../../web/src/${name}`, import.meta.url), 'utf8');
const scripts = [['app.js', read('app.js')], ['sw.js', read('sw.js')]];

// A table betrays itself by a run of its entries: four code letters in
// order, three of the E24 values or of the lowercase extras' values, three
// powers of ten, or the units of the result line.
const tables = [
  ['a run of code letters in one text', /AaBb|ABCD|BCDE|abde|defm|mnty|STUV|WXYZ/],
  ['code letters quoted one by one', /(['"`][A-Za-z]['"`]\s*[,:]\s*){2}['"`][A-Za-z]['"`]/],
  ['digits quoted one by one or in a row', /(['"`][0-9]['"`]\s*,\s*){3}|123456789|\[\s*1\s*,\s*2\s*,\s*3\b/],
  ['E24 values', /\b1\.[0-8]\b[\s\S]{0,40}\b1\.[0-8]\b[\s\S]{0,40}\b[12]\.[0-9]\b/],
  ['the lowercase codes\' values', /\b2\.5\b[\s\S]{0,40}\b3\.5\b/],
  ['powers of ten', /\b1e-?[0-9]\b[\s\S]{0,60}\b1e-?[0-9]\b|\b1000\b[\s\S]{0,60}\b10000\b|\b100000\b/],
  ['the result line\'s words', /Érték:|\\u00c9rt|[ '"`](nF|uF|mF)\b/],
];

for (const [file, source] of scripts) {
  for (const [name, pattern] of tables) {
    test(`${file} holds no ${name}`, () => {
      assert.equal(source.match(pattern), null);
    });
  }
}

test('the patterns find the tables they look for', () => {
  const planted = [
    "const letters = 'AaBbCDdEe';", "const codes = ['A', 'a', 'B'];",
    "const digits = ['1', '2', '3', '4'];", 'const values = [1.0, 1.1, 1.2, 1.3];',
    'const extra = { a: 2.5, b: 3.5 };', 'const scale = [1000, 10000, 100000];',
    "const line = 'Érték: ' + x + ' nF';"];
  planted.forEach((source, k) => {
    assert.notEqual(source.match(tables[k][1]), null, tables[k][0]);
  });
});
