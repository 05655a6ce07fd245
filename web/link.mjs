// The page's link codec: the orbit's inputs (the core's public names and
// texts) to the address's fragment and back. What the names mean, and how
// they are entered, is the core's; here is only the fragment's form.

// The page writes no longer fragment, and no input's text longer than
// TEXT_LIMIT into one: what does not fit is left out, and told. A link
// read leaves out a text longer than TEXT_LIMIT, and tells it too.
export const LINK_LIMIT = 2048;
export const TEXT_LIMIT = 256;

// The names the page wrote before it used the public ones: such links
// still open, as before.
const EARLIER_NAMES = new Map([
  ["cmbReference", "body"], ["rMass", "mass"], ["rRadius", "radius"], ["PeriAlt", "peri"],
  ["ApoAlt", "apo"], ["Lat", "lat"], ["Lon", "lon"], ["cmbFrame", "frame"],
  ["chbRetrograde", "retrograde"],
]);

// "#name=text&...", in the order given; colons may stand in a fragment, and
// read better there.
export function fragmentOf(pairs) {
  const encode = (text) => encodeURIComponent(text).replaceAll("%3A", ":");
  return "#" + pairs.map(([name, text]) => `${name}=${encode(text)}`).join("&");
}

// The fragment the page writes for these pairs: those that fit, in order,
// within the limits, and the names of those left out.
export function linkFragment(pairs) {
  const kept = pairs.filter(([, text]) => text.length <= TEXT_LIMIT);
  const leftOut = pairs.filter(([, text]) => text.length > TEXT_LIMIT).map(([name]) => name);
  let hash = fragmentOf(kept);
  while (hash.length > LINK_LIMIT && kept.length > 0) {
    leftOut.push(kept.pop()[0]);
    hash = fragmentOf(kept);
  }
  return { hash, leftOut };
}

// The inputs a fragment names, as an object of texts by name: the first
// value of each name, earlier names read as their public ones, and an
// earlier link's date and time as one epoch; null for a fragment that is
// empty. A text longer than TEXT_LIMIT is left out, its name in the
// array `leftOut` of the result. Which names are inputs, and what their
// texts mean, the core decides.
export function inputsOfFragment(hash) {
  if (hash.length < 2) return null;
  const link = new URLSearchParams(hash.slice(1));
  const inputs = Object.create(null);
  const leftOut = [];
  for (const [key, text] of link) {
    const name = EARLIER_NAMES.get(key) ?? key;
    if (name in inputs || leftOut.includes(name)) continue;
    if (text.length > TEXT_LIMIT) leftOut.push(name);
    else inputs[name] = text;
  }
  Object.defineProperty(inputs, "leftOut", { value: leftOut });
  if (!("epoch" in inputs) && link.has("dtpDate")) {
    const time = link.get("dtpTime");
    inputs.epoch = link.get("dtpDate") + (time === null ? "" : "T" + time);
  }
  delete inputs.dtpDate;
  delete inputs.dtpTime;
  return inputs;
}
