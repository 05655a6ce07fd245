// Rendering: the form's texts and states shown again after each event, the
// latitude and longitude worded for their frame, and the orbit picture.

import { $, ONE_COLUMN, frame, pad, state, tipOf, viewOf } from "./state.mjs";

// Whether a part of an input now holds another value than the mirror last
// wrote there, which it then notes; and an attribute written only then.
export function changed(part, name, value) {
  if (part.written[name] === value) return false;
  part.written[name] = value;
  return true;
}

export function writeAttribute(part, name, value) {
  if (changed(part, name, value)) part.el.setAttribute(name, String(value));
}

export function mirror() {
  const view = viewOf(document.activeElement?.id ?? "");
  for (const part of state.inputParts) {
    const { id, el } = part;
    const field = view[id];
    if (el.value !== field.text) {
      // A step after a select-all keeps the whole text selected, so typing replaces it.
      const allSelected = el.value !== "" && el.selectionStart === 0 &&
                          el.selectionEnd === el.value.length;
      el.value = field.text;
      if (allSelected) el.select();
    }
    // The core says whether the field is marked as not a number, and how.
    const said = field.parses ? "" : state.form.warning(id, document.activeElement === el);
    const warning = said !== "";
    const tip = warning ? said : el.dataset.description;
    if (el.classList.contains("warning") !== warning) el.classList.toggle("warning", warning);
    if (el.title !== tip) el.title = tip;
    // A spin button: the value the orbit uses, its bounds and the text shown.
    writeAttribute(part, "aria-valuenow", field.value);
    writeAttribute(part, "aria-valuemin", field.lower);
    writeAttribute(part, "aria-valuemax", field.upper);
    writeAttribute(part, "aria-valuetext", field.text || field.placeholder);
  }
  // What leaving a field changed, or what the orbit uses for a text that is
  // not a number, told as it happens: while its cause stands, for 8 s at
  // most, two at once, newest first (the core's board, as in the window).
  for (const part of state.inputParts) {
    const { notice, range, placeholder = "" } = view[part.id];
    if (changed(part, "notice", notice)) part.notice.textContent = notice;
    if (changed(part, "range", range)) part.range.textContent = range;
    // An emptied field shows the value used in grey, marked as not typed.
    // Without one the attribute goes: a placeholder, even an empty one,
    // costs the browser a style pass on every key.
    if (changed(part, "placeholder", placeholder)) {
      if (placeholder) part.el.placeholder = placeholder;
      else part.el.removeAttribute("placeholder");
    }
  }
  if (!ONE_COLUMN.matches) {
    const notices = $("notices");
    view.noticeOrder.forEach((id, i) => {
      const el = $(`${id}Notice`);
      if (notices.children[i] !== el) notices.insertBefore(el, notices.children[i]);
    });
  }
  clearTimeout(state.noticeTimer);
  if (view.noticeExpiry >= 0)
    state.noticeTimer = setTimeout(mirror, Math.max(0, view.noticeExpiry - performance.now()));
  for (const id of state.results) {
    const el = $(id);
    const held = document.activeElement === el;
    const text = held ? view[id].held : view[id].display;
    if (el.classList.contains("held") !== held) el.classList.toggle("held", held);
    if (el.value !== text) {
      el.value = text;
      // A text longer than the box shows its beginning; a short one (every
      // result up to 12 characters fits) needs no caret move, which costs a
      // layout.
      if (text.length > 12) el.setSelectionRange(0, 0);
    }
  }
  for (const id of state.plainTexts) {
    if ($(id).value !== view[id]) $(id).value = view[id];
  }
  // What the last run did not reach still shows an earlier orbit: struck
  // through, and described so.
  for (const id of state.outputs) {
    const el = $(id);
    const stale = view.stale[id] === true;
    if (el.classList.contains("stale") === stale) continue;
    el.classList.toggle("stale", stale);
    if (stale) el.setAttribute("aria-describedby", "staleWords");
    else el.removeAttribute("aria-describedby");
  }
  // Lines whose orbit escapes while the fields' is elliptic: underlined,
  // and described by the words the apoapsis's notice says.
  if ($("linesWords").textContent !== view.linesEscape) $("linesWords").textContent = view.linesEscape;
  for (const id of state.details) {
    const el = $(id);
    const escapes = view.linesEscape !== "" && view.stale[id] !== true;
    if (el.classList.contains("escapes") === escapes) continue;
    el.classList.toggle("escapes", escapes);
    if (escapes) el.setAttribute("aria-describedby", "linesWords");
    else if (view.stale[id] !== true) el.removeAttribute("aria-describedby");
  }
  // The satellite list offers the element set's satellites by name.
  const satellites = $("cmbSatellite");
  if (satellites && changed(state.satelliteList, "entries", view.satelliteEntries.join("\n"))) {
    satellites.replaceChildren(...view.satelliteEntries.map((name) => new Option(name)));
  }
  for (const id of state.lists) {
    if ($(id).selectedIndex !== view[id]) $(id).selectedIndex = view[id];
  }
  for (const id of state.setBoxes) {
    const el = $(id);
    if (el.value !== view[id].text) el.value = view[id].text;
    const notice = $(`${id}Notice`);
    if (notice.textContent !== view[id].notice) notice.textContent = view[id].notice;
  }
  if (view.cmbFrame !== state.wordedFrame) wordForFrame(view.cmbFrame);
  if (view.bandShown !== state.bandShown) showBand(view.bandShown);
  // By the elements the point's controls wait, their texts kept; by the
  // point the plane's controls show its orbit's elements and take nothing.
  for (const [id, enabled] of Object.entries(view.enabled)) {
    if ($(id).disabled === enabled) $(id).disabled = !enabled;
  }
  const sense = $("chbRetrograde");
  if (sense.checked !== view.chbRetrograde) sense.checked = view.chbRetrograde;
  // A focused field may hold a part being typed: it follows the form
  // through its typing, which shows the form's value when that moved.
  const d = view.dtpDate;
  const date = `${pad(d.year, 4)}-${pad(d.month)}-${pad(d.day)}`;
  const t = view.dtpTime;
  const time = `${pad(t.hour)}:${pad(t.minute)}:${pad(t.second)}.${pad(t.millisecond, 3)}`;
  for (const [id, text] of [["dtpDate", date], ["dtpTime", time]]) {
    const el = $(id);
    if (document.activeElement === el && el.refresh) el.refresh();
    else if (el.value !== text) el.value = text;
  }
  if (!state.orbitFrame) state.orbitFrame = requestAnimationFrame(drawOrbit);
}

// The band below the window's area, shown or hidden, and More's caption
// and name, which say what a press will do.
export function showBand(shown) {
  state.bandShown = shown;
  frame.classList.toggle("bandShown", shown);
  const more = state.controls.find((c) => c.name === "btnMore");
  const caption = shown ? more.openCaption : more.caption;
  $("btnMore").textContent = caption;
  $("btnMore").setAttribute("aria-label", caption);
}

// The captions, names and descriptions that say which frame the latitude
// and longitude are in: the table's own, or its equator words.
export function wordForFrame(frameIndex) {
  state.wordedFrame = frameIndex;
  for (const c of state.controls) {
    if (!c.equator) continue;
    const words = frameIndex === 1 ? c.equator : c;
    const el = $(c.name);
    el.setAttribute("aria-label", words.accessibleName);
    el.dataset.description = tipOf(c, words.description);
    el.title = el.dataset.description;
    const caption = $(c.captionName);
    caption.textContent = words.caption;
    caption.title = words.description;
  }
}

// The orbit picture, drawn from the core's points once a frame, as a
// window repaints: a burst of keys or a held spin button costs one picture
// per frame. Nothing is written when nothing the picture shows has changed.
export function drawOrbit() {
  state.orbitFrame = 0;
  const picture = state.form.picture(state.picture.width, state.picture.height);
  const svg = $("imgOrbit");
  if (svg.classList.contains("empty") !== picture.empty) svg.classList.toggle("empty", picture.empty);
  // Not this run's orbit after a fault: veiled and struck through.
  if (svg.classList.contains("stale") !== picture.stale) svg.classList.toggle("stale", picture.stale);
  if ($("imgOrbitDesc").textContent !== picture.description) {
    $("imgOrbitDesc").textContent = picture.description;
  }
  if (picture.empty) return;
  const o = picture.orbit;
  let points = "";
  for (let i = 0; i < o.length; i += 2) points += `${o[i].toFixed(2)},${o[i + 1].toFixed(2)} `;
  const at = (p) => [p.x.toFixed(2), p.y.toFixed(2)];
  const [periX, periY] = at(picture.periapsis);
  const [apoX, apoY] = at(picture.apoapsis);
  const [bodyX, bodyY] = at(picture.bodyCentre);
  const bodyRadius = picture.bodyRadius.toFixed(2);
  const arrow = picture.arrow.map((p) => at(p).join(",")).join(" ");
  // The object's square on its corner.
  const half = state.measures.objectHalfDiagonal;
  const ob = picture.object;
  const square = [[0, -half], [half, 0], [0, half], [-half, 0]]
    .map(([dx, dy]) => `${(ob.x + dx).toFixed(2)},${(ob.y + dy).toFixed(2)}`).join(" ");
  const drawn = `${points}|${periX},${periY}|${apoX},${apoY}|${bodyX},${bodyY},${bodyRadius}|${arrow}|${square}`;
  if (drawn === state.drawnOrbit) return;
  state.drawnOrbit = drawn;
  $("imgOrbitPath").setAttribute("points", points);
  $("imgOrbitPathRing").setAttribute("points", points);
  $("imgOrbitArrow").setAttribute("points", arrow);
  $("imgOrbitObject").setAttribute("points", square);
  $("imgOrbitObjectRing").setAttribute("points", square);
  const body = $("imgOrbitBody");
  body.setAttribute("cx", bodyX);
  body.setAttribute("cy", bodyY);
  body.setAttribute("r", bodyRadius);
  const disc = $("imgOrbitBodyClipDisc");
  disc.setAttribute("cx", bodyX);
  disc.setAttribute("cy", bodyY);
  disc.setAttribute("r", bodyRadius);
  for (const [id, x, y] of [["imgOrbitPeri", periX, periY], ["imgOrbitPeriRing", periX, periY],
                            ["imgOrbitApo", apoX, apoY], ["imgOrbitApoRing", apoX, apoY]]) {
    $(id).setAttribute("cx", x);
    $(id).setAttribute("cy", y);
  }
}
