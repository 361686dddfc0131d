// The code chart and the window's line of each code, worked out for the
// tests apart from the program.

// The code chart as the makers print it, in menu order, typed from the
// chart for the tests (the page itself holds no such table).
export const chart = [
  ['A', '1.0'], ['a', '2.5'], ['B', '1.1'], ['b', '3.5'], ['C', '1.2'], ['D', '1.3'],
  ['d', '4.0'], ['E', '1.5'], ['e', '4.5'], ['F', '1.6'], ['f', '5.0'], ['G', '1.8'],
  ['H', '2.0'], ['J', '2.2'], ['K', '2.4'], ['L', '2.7'], ['M', '3.0'], ['m', '6.0'],
  ['N', '3.3'], ['n', '7.0'], ['P', '3.6'], ['Q', '3.9'], ['R', '4.3'], ['S', '4.7'],
  ['T', '5.1'], ['t', '8.0'], ['U', '5.6'], ['V', '6.2'], ['W', '6.8'], ['X', '7.5'],
  ['Y', '8.2'], ['y', '9.0'], ['Z', '9.1'],
];

// The window's line for a code, worked in whole picofarads: every code's
// value in its unit has at most two decimals, so the text is exact.
export function expectedLine(decimal, digit, separator) {
  const picofarads = BigInt(decimal.replace('.', '')) * 10n ** BigInt(digit - 1);
  const fixed = (scale) => {
    const hundredths = (picofarads * 100n) / scale;
    const text = hundredths.toString().padStart(3, '0');
    return `${text.slice(0, -2)}${separator}${text.slice(-2)}`;
  };
  if (picofarads >= 1000000000n) {
    return `Érték: ${fixed(1000000000n)} mF = ${fixed(1000000n)} uF `;
  }
  if (picofarads >= 1000000n) {
    return `Érték: ${fixed(1000000n)} uF `;
  }
  if (picofarads >= 1000n) {
    return `Érték: ${fixed(1000n)} nF `;
  }
  return `Érték: ${fixed(1n)} pF `;
}

export const allExpected = (separator) =>
  chart.flatMap(([letter, decimal]) =>
    [1, 2, 3, 4, 5, 6, 7, 8, 9].map((digit) =>
      [`${letter}${digit}`, expectedLine(decimal, digit, separator)]));
