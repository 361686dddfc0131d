// The page of capcode's browser build.  It only renders: every code, letter,
// value, line and message comes from the core (capcode-core.js, capcode's
// C++ compiled to WebAssembly), which answers as capcode-cli --json does.
'use strict';

(() => {
  const byId = (id) => document.getElementById(id);

  // The decimal separator of the browser's language, as the window takes
  // the one of the regional settings.
  function decimalSeparator() {
    try {
      const language = (navigator.languages && navigator.languages[0]) || navigator.language;
      const part = new Intl.NumberFormat(language)
        .formatToParts(1.5)
        .find((p) => p.type === 'decimal');
      return part ? part.value : '.';
    } catch (error) {
      return '.';
    }
  }

  function element(name, properties = {}, children = []) {
    const node = document.createElement(name);
    for (const [key, value] of Object.entries(properties)) {
      if (key === 'text') {
        node.textContent = value;
      } else if (key === 'class') {
        node.className = value;
      } else {
        node.setAttribute(key, value);
      }
    }
    for (const child of children) {
      node.append(child);
    }
    return node;
  }

  // The core's entry points, and capcode-cli's answers as objects.
  class Core {
    constructor(module) {
      this.call = (name, type, types, values) => module.ccall(name, type, types, values);
    }

    // capcode-cli with the options and operands; standard input is input.
    run(options, operands = [], input = null) {
      const [first = null, second = null] = operands;
      const out = this.call('capcode_answer', 'string', ['string', 'string', 'string', 'string'],
        [options.filter(Boolean).join('\n'), first, second, input]);
      return {
        lines: out.split('\n').filter((line) => line !== ''),
        errors: this.call('capcode_errors', 'string', [], []).split('\n').filter(Boolean),
        status: this.call('capcode_status', 'number', [], []),
      };
    }

    json(options, operands = [], input = null) {
      const run = this.run(['--json', ...options], operands, input);
      return { ...run, objects: run.lines.map((line) => JSON.parse(line)) };
    }

    text(name) { return this.call(name, 'string', [], []); }
    letterValue(letter) {
      return this.call('capcode_letter_value', 'string', ['number'], [letter.charCodeAt(0)]);
    }
    flag(name) { return this.call(name, 'number', [], []) !== 0; }
    setSeparator(separator) { this.call('capcode_set_separator', null, ['string'], [separator]); }
    chooseLetter(character) {
      this.call('capcode_choose_letter', 'number', ['number'], [character.charCodeAt(0)]);
    }
    chooseDigit(digit) { this.call('capcode_choose_digit', 'number', ['number'], [Number(digit)]); }
    clear() { this.call('capcode_clear', null, [], []); }
  }

  // A group of keys with one tab stop: the arrow keys, Home and End move
  // between its keys, and a character key presses the key of that
  // character (a letter its uppercase key, as the window's menu has it).
  function keyGroup(group, characters, press) {
    const keys = [...characters].map((character) =>
      element('button', { type: 'button', class: 'key', 'data-key': character, text: character }));
    const box = element('div', { class: 'key-box' }, keys);
    group.append(box);
    let current = 0;
    const enabled = () => keys.filter((key) => !key.disabled);
    const stop = () => {
      keys.forEach((key, index) => { key.tabIndex = index === current ? 0 : -1; });
    };
    const moveTo = (key) => {
      current = keys.indexOf(key);
      stop();
      key.focus();
    };
    box.addEventListener('click', (event) => {
      const key = event.target.closest('button');
      if (key && !key.disabled) {
        current = keys.indexOf(key);
        press(key.dataset.key);
      }
    });
    box.addEventListener('keydown', (event) => {
      const open = enabled();
      const at = open.indexOf(document.activeElement);
      if (at < 0 || event.altKey || event.ctrlKey || event.metaKey) {
        return;
      }
      const columns = Math.max(1, Math.round(box.clientWidth / keys[0].offsetWidth));
      const moves = {
        ArrowRight: at + 1, ArrowLeft: at - 1, ArrowDown: at + columns, ArrowUp: at - columns,
        Home: 0, End: open.length - 1,
      };
      if (event.key in moves) {
        event.preventDefault();
        moveTo(open[Math.min(open.length - 1, Math.max(0, moves[event.key]))]);
        return;
      }
      if (event.key.length === 1) {
        const key = open.find((k) => k.dataset.key === event.key.toUpperCase()) ||
          open.find((k) => k.dataset.key === event.key);
        if (key) {
          event.preventDefault();
          current = keys.indexOf(key);
          press(key.dataset.key);
        }
      }
    });
    stop();
    return {
      setEnabled(on) {
        keys.forEach((key) => { key.disabled = !on; });
        group.classList.toggle('off', !on);
        group.setAttribute('aria-disabled', String(!on));
      },
      focus() {
        current = Math.min(current, keys.length - 1);
        stop();
        keys[current].focus();
      },
      reset() { current = 0; stop(); },
    };
  }

  // The window's job: a letter, then a digit, and clear.
  function windowPart(core) {
    const marking = byId('marking');
    const result = byId('result');
    const name = byId('capacitor-name');
    let letters = null;
    let digits = null;
    const show = () => {
      const text = core.text('capcode_marking');
      marking.textContent = text;
      name.textContent = text === ''
        ? 'Kondenzátor, jelölés nélkül' : `Kondenzátor, jelölése ${text}`;
      result.textContent = core.text('capcode_result');
      letters.setEnabled(core.flag('capcode_letter_menu'));
      digits.setEnabled(core.flag('capcode_digit_menu'));
    };
    letters = keyGroup(byId('letters'), core.text('capcode_letters'), (character) => {
      core.chooseLetter(character);
      show();
      digits.reset();
      digits.focus();
    });
    digits = keyGroup(byId('digits'), core.text('capcode_digits'), (digit) => {
      core.chooseDigit(digit);
      show();
      byId('clear').focus();
    });
    byId('clear').addEventListener('click', () => {
      const wasOnClear = document.activeElement === byId('clear');
      core.clear();
      show();
      letters.reset();
      if (wasOnClear) {
        letters.focus();
      }
    });
    show();
  }

  // The chart: the letters with their values, as the window's chart lays
  // them out (the uppercase letters in columns of eight, the lowercase ones
  // in a fourth, the last beside the note), the worked examples, and every
  // code with its value; all from the core's table of codes.
  function chartPart(core) {
    const si = new Map(core.run(['--si', '--all']).lines.map((line) => line.split('\t')));
    const letters = [...core.text('capcode_letters')];
    const letterValue = new Map(letters.map((letter) => [letter, core.letterValue(letter)]));
    const digitsOf = new Map(letters.map((letter) => [letter, []]));
    for (const code of si.keys()) {
      digitsOf.get(code[0]).push(code);
    }
    const upper = letters.filter((l) => l !== l.toLowerCase());
    const lower = letters.filter((l) => l === l.toLowerCase());
    const column = 8;
    const columns = [];
    for (let i = 0; i < upper.length; i += column) {
      columns.push(upper.slice(i, i + column));
    }
    columns.push(lower.slice(0, column));
    const rest = lower.slice(column);

    const table = byId('chart-table');
    const head = element('tr');
    for (let c = 0; c < columns.length; ++c) {
      head.append(element('th', { scope: 'col', text: 'Betű' }),
        element('th', { scope: 'col', text: 'Érték' }));
    }
    table.tHead.append(head);
    const pair = (letter) => [element('th', { scope: 'row', class: 'letter', text: letter }),
      element('td', { text: letterValue.get(letter) })];
    for (let r = 0; r < column; ++r) {
      const row = element('tr');
      for (const col of columns) {
        if (col[r] !== undefined) {
          row.append(...pair(col[r]));
        } else {
          row.append(element('td'), element('td'));
        }
      }
      table.tBodies[0].append(row);
    }
    if (rest.length > 0) {
      const row = element('tr');
      row.append(element('td', {
        colspan: String(2 * (columns.length - rest.length)), class: 'chart-note',
        text: 'Digit 3[1]= K= Kemet etc',
      }));
      rest.forEach((letter) => row.append(...pair(letter)));
      table.tBodies[0].append(row);
    }

    for (const item of document.querySelectorAll('#chart-examples [data-example]')) {
      const [answer] = core.json([], [item.dataset.example]).objects;
      const [value] = core.run(['--si'], [item.dataset.example]).lines;
      const code = answer.marking;
      const maker = answer.maker ? `${[...item.dataset.example].join('-')} = ` : '';
      item.replaceChildren(element('span', { class: 'example-code', text: item.dataset.example }),
        ` ${maker}${code} = ${letterValue.get(code[0])} × 10`,
        element('sup', { text: code.slice(1) }), ` pF = ${value}`);
    }

    const codes = byId('codes-table');
    const digits = [...core.text('capcode_digits')];
    codes.tHead.append(element('tr', {}, [element('th', { scope: 'col', text: 'code' }),
      ...digits.map((digit) => element('th', { scope: 'col', text: digit }))]));
    for (const letter of letters) {
      codes.tBodies[0].append(element('tr', {}, [element('th', { scope: 'row', text: letter }),
        ...digitsOf.get(letter).map((code) =>
          element('td', { title: code, text: si.get(code) }))]));
    }
  }

  // One of capcode-cli's objects, shown whole: its line, then every other
  // member by its name, so that whatever the core answers is shown.
  const skipped = new Set(['input', 'input_line', 'result', 'error']);
  function memberText(value) {
    if (value === null || typeof value !== 'object') {
      return String(value);
    }
    if (Array.isArray(value)) {
      return value.map(memberText).join('; ');
    }
    return Object.entries(value).map(([key, v]) => `${key.replace(/_/g, ' ')} ${memberText(v)}`)
      .join(', ');
  }
  function answerView(object) {
    const view = element('div', { class: 'reading' });
    if (typeof object.result === 'string') {
      view.append(element('output', { class: 'line', text: object.result }));
    }
    const members = element('dl', { class: 'members' });
    for (const [key, value] of Object.entries(object)) {
      if (skipped.has(key)) {
        continue;
      }
      members.append(element('dt', { text: key.replace(/_/g, ' ') }));
      const dd = element('dd');
      if (Array.isArray(value) && value.some((v) => v !== null && typeof v === 'object')) {
        // A list of readings or markings: one item each.
        dd.append(element('ol', {}, value.map((v) => element('li', {
          text: memberText(v),
        }))));
      } else {
        dd.textContent = memberText(value);
      }
      members.append(dd);
    }
    if (members.childElementCount > 0) {
      view.append(members);
    }
    return view;
  }

  // A field that takes a marking, a value, a list or a column's name, as
  // typed: the browser neither completes, capitalises, corrects nor
  // spell-checks it.  A field with data-typed="message" also gets the
  // message for what the core does not understand (its id the field's with
  // -message for -input), just above the form's answer, read out as it
  // changes and describing the field.
  function typedFields() {
    for (const field of document.querySelectorAll('[data-typed]')) {
      for (const name of ['autocomplete', 'autocapitalize', 'autocorrect']) {
        field.setAttribute(name, 'off');
      }
      field.spellcheck = false;
      if (field.dataset.typed === 'message') {
        const message = element('p', {
          id: field.id.replace(/-input$/, '-message'), class: 'message', 'aria-live': 'polite',
        });
        field.form.querySelector('.answer, .summary').before(message);
        field.setAttribute('aria-describedby', message.id);
      }
    }
  }

  // A field, its options and the answer under it; a message under the
  // field for what the core does not understand.
  function askPart(core, form, options) {
    const input = form.querySelector('input');
    const message = byId(`${input.id.replace('-input', '')}-message`);
    const answer = byId(`${input.id.replace('-input', '')}-answer`);
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      const text = input.value.trim();
      message.textContent = '';
      input.removeAttribute('aria-invalid');
      answer.replaceChildren();
      if (text === '') {
        return;
      }
      const run = core.json([...options, ...chosenOptions(form)], [text]);
      if (run.objects.length === 0 && run.errors.length > 0) {
        message.textContent = run.errors[0].replace(/^capcode-cli: /, '');
        return;
      }
      const objects = run.objects;
      for (const object of objects) {
        if (object.error !== undefined) {
          message.textContent = object.error;
          input.setAttribute('aria-invalid', 'true');
        } else {
          answer.append(answerView(object));
        }
      }
    });
  }

  function csvField(value) {
    const text = value === undefined || value === null ? '' : String(value);
    return /[",\r\n]/.test(text) ? `"${text.replace(/"/g, '""')}"` : text;
  }

  // The parts list: capcode-cli --check on its lines, a row each, with
  // the summary and the rows as CSV.
  // The options a form's controls choose: a select's value, a checked
  // box's value, and a text field's text after its option's name.
  function chosenOptions(form) {
    return [...form.querySelectorAll('[data-option]')].map((control) => {
      if (control.type === 'checkbox') {
        return control.checked ? control.dataset.option : '';
      }
      if (control.tagName === 'SELECT') {
        return control.value;
      }
      const text = control.value.trim();
      return text === '' ? '' : `${control.dataset.option}=${text}`;
    });
  }

  function checkPart(core) {
    const form = byId('check-form');
    const input = byId('check-input');
    const table = byId('check-table');
    const scroll = byId('check-scroll');
    const summary = byId('check-summary');
    const message = byId('check-message');
    const download = byId('check-csv');
    let url = null;
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      table.tBodies[0].replaceChildren();
      summary.textContent = '';
      message.textContent = '';
      download.hidden = true;
      if (url) {
        URL.revokeObjectURL(url);
        url = null;
      }
      const text = input.value;
      if (text.trim() === '') {
        message.textContent = 'Paste or type a marking and a value a line, such as S4 47n.';
        return;
      }
      const run = core.json([...chosenOptions(form), '--check'], ['-'],
        text.endsWith('\n') ? text : `${text}\n`);
      if (run.objects.length === 0 && run.errors.length > 0) {
        // The options themselves were refused.
        message.textContent = run.errors[0].replace(/^capcode-cli: /, '');
        return;
      }
      // A pair has a verdict or an error; an empty line or a heading has
      // neither.
      const pairs = run.objects.filter((o) => o.verdict !== undefined || o.error !== undefined);
      const carried = pairs.some((o) => o.carried !== undefined);
      table.tHead.rows[0].cells[1].hidden = !carried;
      const rows = [['line', ...(carried ? ['carried'] : []), 'marking', 'value', 'matches',
        'verdict']];
      const counts = { match: 0, differ: 0, unread: 0 };
      for (const object of pairs) {
        const verdict = object.error !== undefined ? object.error : object.verdict;
        const state = object.error !== undefined ? 'unread' : object.matches ? 'match' : 'differ';
        counts[state] += 1;
        const cells = [
          element('td', { text: String(object.input_line ?? '') }),
          element('td', { text: object.carried ?? '' }),
          element('td', { text: object.input }),
          element('td', { text: object.value ?? '' }),
          element('td', { class: 'verdict', text: verdict })];
        cells[1].hidden = !carried;
        table.tBodies[0].append(element('tr', { class: state }, cells));
        rows.push([object.input_line, ...(carried ? [object.carried] : []), object.input,
          object.value, object.matches === undefined ? '' : String(object.matches), verdict]);
      }
      // The core's own summary where it gives one (what is not a message
      // about one line), else the counts.
      const said = run.errors
        .filter((line) => !/^capcode-cli: standard input, line \d+\b/.test(line))
        .map((line) => line.replace(/^capcode-cli: (standard input: )?/, ''));
      summary.textContent = said.length > 0 ? said.join(' ')
        : `${counts.match} of ${pairs.length} pairs match, ` +
          `${counts.differ} differ, ${counts.unread} could not be read.`;
      scroll.hidden = pairs.length === 0;
      const csv = rows.map((row) => row.map(csvField).join(',')).join('\r\n') + '\r\n';
      url = URL.createObjectURL(new Blob([csv], { type: 'text/csv;charset=utf-8' }));
      download.href = url;
      download.hidden = false;
    });
  }

  function start(core) {
    core.setSeparator(decimalSeparator());
    window.addEventListener('languagechange', () => core.setSeparator(decimalSeparator()));
    byId('version').textContent = core.text('capcode_version');
    windowPart(core);
    chartPart(core);
    askPart(core, byId('marking-form'), []);
    askPart(core, byId('value-form'), ['--value']);
    checkPart(core);
    const status = byId('status');
    status.textContent = '';
    status.hidden = true;
    document.documentElement.dataset.ready = 'true';
    performance.mark('capcode-ready');
    // After the first answer, so that the worker's copy of the site comes
    // from the browser's cache rather than competing with the page.
    if (served && 'serviceWorker' in navigator) {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  }

  function failed(error) {
    const reason = error && error.message ? error.message : error;
    byId('status').textContent = `The decoder could not be loaded: ${reason}`;
  }

  typedFields();
  // Installing and working offline need a served page; a page opened from
  // the file system may load neither the manifest nor the service worker.
  const served = /^https?:$/.test(location.protocol);
  if (served) {
    document.head.append(element('link', { rel: 'manifest', href: 'manifest.webmanifest' }));
  }
  if (typeof CapcodeCore !== 'function') {
    failed('capcode-core.js is missing');
    return;
  }
  CapcodeCore().then((module) => start(new Core(module)), failed);
})();
