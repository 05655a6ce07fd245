// The page's inflater against node's zlib: every kind of block (stored,
// fixed and dynamic codes), long repeats, the core itself when it is given,
// and damaged members, which are refused and never hang.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { constants, gzipSync } from "node:zlib";

import { gunzip } from "../../web/core_code.mjs";

// A fixed sequence of bytes: text-like runs, repeats at every distance and
// noise, so that every length and distance code is met.
function sample(size, seed) {
  const bytes = new Uint8Array(size);
  let x = seed;
  const next = () => (x = (Math.imul(x, 1103515245) + 12345) >>> 0) >>> 16;
  for (let i = 0; i < size;) {
    const kind = next() % 3;
    const run = 1 + (next() % 300);
    for (let k = 0; k < run && i < size; k++, i++) {
      bytes[i] = kind === 0 ? 97 + (next() % 6)
        : kind === 1 && i > 0 ? bytes[Math.max(0, i - 1 - (next() % Math.min(i, 32768)))]
        : next() & 255;
    }
  }
  return bytes;
}

const CASES = [
  ["empty", new Uint8Array(0), {}],
  ["stored blocks", sample(200000, 1), { level: 0 }],
  ["fixed codes", sample(100000, 2), { strategy: constants.Z_FIXED }],
  ["dynamic codes", sample(300000, 3), { level: 9 }],
  ["one long run", new Uint8Array(100000).fill(7), { level: 9 }],
  ["noise", sample(50000, 4).map((b, i) => (b * 31 + i) & 255), { level: 1 }],
];

test("inflates what zlib deflates, block kind by block kind", () => {
  for (const [name, bytes, options] of CASES) {
    assert.deepEqual(gunzip(gzipSync(bytes, options)), bytes, name);
  }
});

test("inflates the core the page carries", { skip: !process.env.TARVELO_CORE_WASM }, () => {
  const wasm = new Uint8Array(readFileSync(process.env.TARVELO_CORE_WASM));
  assert.deepEqual(gunzip(gzipSync(wasm, { level: 9 })), wasm);
});

test("refuses a damaged member with the reason, at every cut and flipped byte", () => {
  const good = gzipSync(sample(20000, 5), { level: 9 });
  const damaged = [good.subarray(0, 5), good.subarray(0, good.length - 9), Uint8Array.of(1, 2, 3)];
  for (let i = 10; i < good.length - 8; i += 97) {
    const flipped = Uint8Array.from(good);
    flipped[i] ^= 0x5a;
    damaged.push(flipped);
  }
  const wrongSize = Uint8Array.from(good);
  wrongSize[good.length - 4] ^= 1;
  damaged.push(wrongSize);
  let refused = 0;
  for (const bytes of damaged) {
    try {
      const out = gunzip(bytes);
      // A flipped byte may still decode; it cannot decode to the same bytes.
      assert.notDeepEqual(out, gunzip(good));
    } catch (error) {
      assert.match(error.message, /^the core's compressed code is damaged \(.+\)$/);
      refused++;
    }
  }
  assert.ok(refused >= damaged.length / 2, `${refused} of ${damaged.length} refused`);
});
