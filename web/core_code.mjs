// The core's WebAssembly travels in the page gzip-compressed (about 40% of
// its size), as base64 in a data block, and is inflated here before the core
// starts: by the browser's own DecompressionStream where it has one, else by
// the page's inflater (RFC 1951 and 1952), which engines from before 2023
// need and which asks for nothing the page's policy forbids.

const LENGTH_BASE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67,
  83, 99, 115, 131, 163, 195, 227, 258];
const LENGTH_EXTRA = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5,
  5, 5, 0];
const DISTANCE_BASE = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513,
  769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
const DISTANCE_EXTRA = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10,
  11, 11, 12, 12, 13, 13];
// The order in which a dynamic block gives its code-length code's lengths.
const LENGTH_CODE_ORDER = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

// A canonical Huffman code from its lengths: how many codes each length has,
// and the symbols in the order of their codes.
function huffmanCode(lengths) {
  const counts = new Uint16Array(16);
  for (const length of lengths) counts[length]++;
  counts[0] = 0;
  const next = new Uint16Array(16);
  for (let length = 1; length < 16; length++) next[length] = next[length - 1] + counts[length - 1];
  const symbols = new Uint16Array(lengths.length);
  lengths.forEach((length, symbol) => { if (length) symbols[next[length]++] = symbol; });
  return { counts, symbols };
}

const FIXED_LITERALS = huffmanCode(Array.from({ length: 288 }, (_, symbol) =>
  symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8));
const FIXED_DISTANCES = huffmanCode(new Array(30).fill(5));

function corrupt(why) {
  return new Error(`the core's compressed code is damaged (${why})`);
}

// The bytes of a gzip member with no optional header fields, as `gzip -n`
// writes them. Whatever does not decode exactly to the size the trailer
// gives is refused.
export function gunzip(bytes) {
  if (bytes.length < 18 || bytes[0] !== 0x1f || bytes[1] !== 0x8b || bytes[2] !== 8 || bytes[3] !== 0)
    throw corrupt("not a plain gzip member");
  const end = bytes.length - 8;
  const size = (bytes[end + 4] | bytes[end + 5] << 8 | bytes[end + 6] << 16 | bytes[end + 7] << 24) >>> 0;
  const out = new Uint8Array(size);
  let at = 10;      // the next byte to read
  let buffer = 0;   // bits read and not yet used, the first in bit 0
  let count = 0;    // how many
  let written = 0;

  const bits = (n) => {
    while (count < n) {
      if (at >= end) throw corrupt("it ends early");
      buffer |= bytes[at++] << count;
      count += 8;
    }
    const value = buffer & ((1 << n) - 1);
    buffer >>>= n;
    count -= n;
    return value;
  };
  // One symbol, a bit at a time from the shortest codes up.
  const symbol = ({ counts, symbols }) => {
    let code = 0, first = 0, index = 0;
    for (let length = 1; length < 16; length++) {
      code |= bits(1);
      const n = counts[length];
      if (code - first < n) return symbols[index + code - first];
      index += n;
      first = (first + n) << 1;
      code <<= 1;
    }
    throw corrupt("a code that is none");
  };
  const put = (byte) => {
    if (written >= size) throw corrupt("more bytes than its size");
    out[written++] = byte;
  };

  const dynamicCodes = () => {
    const literals = bits(5) + 257;
    const distances = bits(5) + 1;
    const lengthCodes = bits(4) + 4;
    const codeLengths = new Array(19).fill(0);
    for (let i = 0; i < lengthCodes; i++) codeLengths[LENGTH_CODE_ORDER[i]] = bits(3);
    const lengthCode = huffmanCode(codeLengths);
    const lengths = [];
    while (lengths.length < literals + distances) {
      const s = symbol(lengthCode);
      if (s < 16) {
        lengths.push(s);
      } else {
        if (s === 16 && lengths.length === 0) throw corrupt("a repeat with nothing before it");
        const [value, times] = s === 16 ? [lengths.at(-1), 3 + bits(2)]
          : s === 17 ? [0, 3 + bits(3)] : [0, 11 + bits(7)];
        for (let i = 0; i < times; i++) lengths.push(value);
      }
    }
    if (lengths.length !== literals + distances) throw corrupt("too many code lengths");
    return [huffmanCode(lengths.slice(0, literals)), huffmanCode(lengths.slice(literals))];
  };

  let last = 0;
  while (!last) {
    last = bits(1);
    const type = bits(2);
    if (type === 0) {
      buffer = 0;
      count = 0;  // a stored block starts at a byte
      if (at + 4 > end) throw corrupt("it ends early");
      const length = bytes[at] | bytes[at + 1] << 8;
      if ((length ^ (bytes[at + 2] | bytes[at + 3] << 8)) !== 0xffff) throw corrupt("a stored length");
      at += 4;
      if (at + length > end) throw corrupt("it ends early");
      for (let i = 0; i < length; i++) put(bytes[at++]);
    } else if (type === 1 || type === 2) {
      const [literalCode, distanceCode] = type === 1 ? [FIXED_LITERALS, FIXED_DISTANCES] : dynamicCodes();
      for (let s = symbol(literalCode); s !== 256; s = symbol(literalCode)) {
        if (s < 256) {
          put(s);
          continue;
        }
        // The length and its extra bits come before the distance and its own.
        const k = s - 257;
        if (k >= 29) throw corrupt("a length that is none");
        const length = LENGTH_BASE[k] + bits(LENGTH_EXTRA[k]);
        const d = symbol(distanceCode);
        if (d >= 30) throw corrupt("a distance that is none");
        const distance = DISTANCE_BASE[d] + bits(DISTANCE_EXTRA[d]);
        if (distance > written) throw corrupt("a distance before the start");
        for (let i = 0; i < length; i++) put(out[written - distance]);
      }
    } else {
      throw corrupt("a block of no type");
    }
  }
  if (written !== size) throw corrupt("fewer bytes than its size");
  return out;
}

// The core's code from the page's data block of that id. (A loop decodes
// the base64 text faster than a mapping function; a writer feeds the
// browser's inflater faster than a Blob's stream.)
export async function coreCode(id) {
  const text = atob(document.getElementById(id).textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
  if (typeof DecompressionStream !== "function") return gunzip(bytes);
  const inflater = new DecompressionStream("gzip");
  const writer = inflater.writable.getWriter();
  // Damaged code fails the reading side too, with the reason; that failure
  // is the one the start-up shows.
  writer.write(bytes).catch(() => {});
  writer.close().catch(() => {});
  return new Uint8Array(await new Response(inflater.readable).arrayBuffer());
}
