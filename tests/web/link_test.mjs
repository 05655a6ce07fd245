// The link codec, under node's own test runner: fragments the page writes,
// links it wrote before the public names, and fragments that are not links.
import { test } from "node:test";
import assert from "node:assert/strict";

import { LINK_LIMIT, fragmentOf, inputsOfFragment } from "../../web/link.mjs";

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

test("no fragment, an empty one and an overlong one are not links", () => {
  assert.equal(inputsOfFragment(""), null);
  assert.equal(inputsOfFragment("#"), null);
  assert.equal(inputsOfFragment("#lat=1&lon=" + "1".repeat(LINK_LIMIT)), null);
  assert.deepEqual({ ...inputsOfFragment("#lat=1&lon=" + "1".repeat(LINK_LIMIT - 12)) },
                   { lat: "1", lon: "1".repeat(LINK_LIMIT - 12) });
});

test("keys that are no input pass through for the core to leave out", () => {
  assert.deepEqual({ ...inputsOfFragment("#Evil=%3Cscript%3E&toString=1") },
                   { Evil: "<script>", toString: "1" });
});
