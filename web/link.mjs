// The page's link codec: the orbit's inputs (the core's public names and
// texts) to the address's fragment and back. What the names mean, and how
// they are entered, is the core's; here is only the fragment's form.

// A longer fragment is not read.
export const LINK_LIMIT = 2048;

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

// The inputs a fragment names, as an object of texts by name: the first
// value of each name, earlier names read as their public ones, and an
// earlier link's date and time as one epoch; null for a fragment that is
// empty or too long. Which names are inputs, and what their texts mean,
// the core decides.
export function inputsOfFragment(hash) {
  if (hash.length < 2 || hash.length > LINK_LIMIT) return null;
  const link = new URLSearchParams(hash.slice(1));
  const inputs = Object.create(null);
  for (const [key, text] of link) {
    const name = EARLIER_NAMES.get(key) ?? key;
    if (!(name in inputs)) inputs[name] = text;
  }
  if (!("epoch" in inputs) && link.has("dtpDate")) {
    const time = link.get("dtpTime");
    inputs.epoch = link.get("dtpDate") + (time === null ? "" : "T" + time);
  }
  delete inputs.dtpDate;
  delete inputs.dtpTime;
  return inputs;
}
