// The link codec, under node's own test runner: fragments the page writes,
// links it wrote before the public names, and fragments that are not links.
import { test } from "node:test";
import assert from "node:assert/strict";

import {
  LINK_LIMIT, TEXT_LIMIT, fragmentOf, inputsOfFragment, linkFragment,
} from "../../web/link.mjs";

const STATION = [["body", "Earth"], ["peri", "200"], ["apo", "300"], ["lat", "51.60"],
                 ["lon", "-80.00"], ["frame", "ecliptic"], ["retrograde", "0"],
                 ["epoch", "2026-12-16T12:00:00.000"]];

test("a fragment is the names and texts in order, and reads back the same", () => {
  const hash = fragmentOf(STATION);
  assert.equal(hash, "#body=Earth&peri=200&apo=300&lat=51.60&lon=-80.00&frame=ecliptic" +
                     "&retrograde=0&epoch=2026-12-16T12:00:00.000");
  assert.deepEqual({ ...inputsOfFragment(hash) }, Object.fromEntries(STATION));
});

test("texts are escaped in the fragment and come back as they were", () => {
  const hash = fragmentOf([["lat", "<b>1&2=3</b>"], ["lon", "1,5 %"]]);
  assert.equal(hash, "#lat=%3Cb%3E1%262%3D3%3C%2Fb%3E&lon=1%2C5%20%25");
  assert.deepEqual({ ...inputsOfFragment(hash) }, { lat: "<b>1&2=3</b>", lon: "1,5 %" });
});

test("a link written with the earlier names opens as the same inputs", () => {
  const earlier = "#cmbReference=Earth&PeriAlt=200&ApoAlt=300&Lat=51.60&Lon=-80.00" +
                  "&cmbFrame=Equator&chbRetrograde=0&dtpDate=2026-12-16&dtpTime=12:00:00.000";
  assert.deepEqual({ ...inputsOfFragment(earlier) }, {
    body: "Earth", peri: "200", apo: "300", lat: "51.60", lon: "-80.00", frame: "Equator",
    retrograde: "0", epoch: "2026-12-16T12:00:00.000",
  });
  assert.deepEqual({ ...inputsOfFragment("#rMass=5.9736e1&rRadius=6371&dtpDate=2026-01-02") },
                   { mass: "5.9736e1", radius: "6371", epoch: "2026-01-02" });
});

test("the first value of a name counts, and a public name before its earlier one", () => {
  assert.deepEqual({ ...inputsOfFragment("#lat=1&lat=2&Lat=3") }, { lat: "1" });
  assert.deepEqual({ ...inputsOfFragment("#epoch=2026-01-02&dtpDate=2020-01-01") },
                   { epoch: "2026-01-02" });
});

test("no fragment and an empty one are not links; an overlong text is left out", () => {
  assert.equal(inputsOfFragment(""), null);
  assert.equal(inputsOfFragment("#"), null);
  const long = inputsOfFragment("#lat=1&lon=" + "1".repeat(TEXT_LIMIT + 1) + "&peri=5");
  assert.deepEqual({ ...long }, { lat: "1", peri: "5" });
  assert.deepEqual(long.leftOut, ["lon"]);
  // The first value still counts as the name's, even when it is left out.
  assert.deepEqual({ ...inputsOfFragment("#lon=" + "2".repeat(TEXT_LIMIT + 1) + "&lon=3") }, {});
  const fits = inputsOfFragment("#lon=" + "1".repeat(TEXT_LIMIT));
  assert.deepEqual({ ...fits }, { lon: "1".repeat(TEXT_LIMIT) });
  assert.deepEqual(fits.leftOut, []);
});

test("the page writes only what a link reads back, and says what it left out", () => {
  const station = linkFragment(STATION);
  assert.deepEqual(station, { hash: fragmentOf(STATION), leftOut: [] });
  const pasted = [["lat", "5".repeat(TEXT_LIMIT + 1)], ...STATION.filter(([n]) => n !== "lat")];
  const written = linkFragment(pasted);
  assert.deepEqual(written.leftOut, ["lat"]);
  assert.deepEqual({ ...inputsOfFragment(written.hash) },
                   Object.fromEntries(STATION.filter(([n]) => n !== "lat")));
  // Texts that each fit but together pass the limit: the last go, and
  // what is written reads back whole.
  const many = Array.from({ length: 12 }, (_, i) => [`n${i}`, "%".repeat(TEXT_LIMIT)]);
  const cut = linkFragment(many);
  assert.ok(cut.hash.length <= LINK_LIMIT);
  assert.ok(cut.leftOut.length > 0);
  assert.deepEqual(inputsOfFragment(cut.hash).leftOut, []);
  assert.equal(Object.keys(inputsOfFragment(cut.hash)).length + cut.leftOut.length, 12);
});

test("keys that are no input pass through for the core to leave out", () => {
  assert.deepEqual({ ...inputsOfFragment("#Evil=%3Cscript%3E&toString=1") },
                   { Evil: "<script>", toString: "1" });
});
