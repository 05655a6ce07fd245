// The page's behaviour: the controls are built from the core's control
// table, each is bound to the core's form, its events are routed there as
// the form's user actions, and mirror() shows the form's texts and states
// again. Every number, bound, refusal and word comes from the core.

import { fragmentOf, inputsOfFragment } from "./link.mjs";

// The one-column layout for a finger (the primary pointer is coarse: phones
// and tablets, in either orientation) and for screens where the window does
// not fit; the style sheet switches on the same query.
const ONE_COLUMN = matchMedia("(max-width: 487.98px), (pointer: coarse)");

const $ = (id) => document.getElementById(id);
const frame = $("frmMain");
const faultBox = $("faultBox");

// The decimal separator of the browser's languages, as one code point: the
// first language the user prefers that Intl knows (a browser started under
// the C locale offers "C", which it rejects), else ".".
function localeSeparator() {
  for (const language of navigator.languages ?? [navigator.language]) {
    let parts;
    try {
      parts = new Intl.NumberFormat(language).formatToParts(1.5);
    } catch {
      continue;
    }
    const decimal = parts.find((part) => part.type === "decimal");
    if (decimal) return decimal.value.codePointAt(0);
  }
  return ".".codePointAt(0);
}

// The local clock, as the core takes it.
function clock() {
  const now = new Date();
  return {
    year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate(),
    hour: now.getHours(), minute: now.getMinutes(), second: now.getSeconds(),
    millisecond: now.getMilliseconds(),
  };
}

let core;
let form;
let CONTROLS;
let MEASURES;
let INPUTS, RESULTS, DETAILS, PLAIN_TEXTS, OUTPUTS, LISTS, TAB_CYCLE, PICTURE;
let faultShowing = false;
const stopRepeats = [];

// Runs one event's work in the core: the page shows what was computed up to a
// fault, then the error box reports it.
function act(work) {
  const fault = work();
  mirror();
  keepLink();
  if (fault) showFault(fault);
  else if ($("faultAlert").textContent) $("faultAlert").textContent = "";
}

// A committed change (a leave that changed something, a step, a pick, the
// sense, the epoch) is followed by the short summary of the results, said
// politely once the changes pause, so that a held spin button or a run of
// steps is told once, with the results it ended on.
const ANNOUNCE_DELAY_MS = 400;
let announceTimer = 0;
function commit(work) {
  act(work);
  clearTimeout(announceTimer);
  announceTimer = setTimeout(() => announce(form.summary()), ANNOUNCE_DELAY_MS);
}

// Said by a screen reader, and not shown: the results are on screen. The
// same words again are told again, as they differ by a trailing space.
function announce(words) {
  clearTimeout(announceTimer);
  const said = $("announcement");
  said.textContent = said.textContent === words ? `${words}\u00a0` : words;
}

function showFault(sentence) {
  for (const stop of stopRepeats) stop();
  // Which value would work, and what is marked as not updated.
  const cause = form.faultCause(document.activeElement?.id ?? "");
  // In one column a dialog would take the focus and put the phone's
  // keyboard away mid-number: the fault is an alert under the control it
  // came from instead, until a change goes through.
  if (ONE_COLUMN.matches) {
    const alert = $("faultAlert");
    const from = document.activeElement?.closest("#frmMain > *");
    if (from && from !== alert) {
      // After the field's own notice, if it shows one.
      const next = from.nextElementSibling;
      (next?.classList.contains("notice") && next !== alert ? next : from).after(alert);
    }
    alert.textContent = `${sentence} ${cause}`;
    return;
  }
  // Closing gives the focus back to the control the fault came from, with
  // its caret or selection as it was.
  const focused = document.activeElement;
  const selection = focused instanceof HTMLInputElement
      ? [focused.selectionStart, focused.selectionEnd] : null;
  faultShowing = true;
  $("faultMessage").textContent = sentence;
  $("faultCause").textContent = cause;
  faultBox.addEventListener("close", () => {
    faultShowing = false;
    if (!(focused instanceof HTMLElement)) return;
    focused.focus();
    if (selection && selection[0] !== null) focused.setSelectionRange(...selection);
  }, { once: true });
  faultBox.showModal();
}

const pad = (n, width = 2) => String(n).padStart(width, "0");

// Each input's elements, and what the mirror last wrote to the parts only it
// writes (the notice, the range, the placeholder, the spin-button
// attributes), so that a key reads back from the document no more than the
// field's own text.
let INPUT_PARTS;
function changed(part, name, value) {
  if (part.written[name] === value) return false;
  part.written[name] = value;
  return true;
}
function writeAttribute(part, name, value) {
  if (changed(part, name, value)) part.el.setAttribute(name, String(value));
}

// Every control's text and state, from the core's one JSON text, with each
// input's value and bounds (doubles, as a spin button gives them) put in.
function viewOf(focused) {
  const view = JSON.parse(form.view(focused));
  const numbers = form.inputNumbers();
  INPUTS.forEach((id, i) => {
    Object.assign(view[id], { value: numbers[3 * i], lower: numbers[3 * i + 1],
                              upper: numbers[3 * i + 2] });
  });
  return view;
}

function mirror() {
  const view = viewOf(document.activeElement?.id ?? "");
  for (const part of INPUT_PARTS) {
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
    const said = field.parses ? "" : form.warning(id, document.activeElement === el);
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
  // not a number, told as it happens.
  for (const part of INPUT_PARTS) {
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
  for (const id of RESULTS) {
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
  for (const id of PLAIN_TEXTS) {
    if ($(id).value !== view[id]) $(id).value = view[id];
  }
  // What the last run did not reach still shows an earlier orbit: struck
  // through, and described so.
  for (const id of OUTPUTS) {
    const el = $(id);
    const stale = view.stale[id] === true;
    if (el.classList.contains("stale") === stale) continue;
    el.classList.toggle("stale", stale);
    if (stale) el.setAttribute("aria-describedby", "staleWords");
    else el.removeAttribute("aria-describedby");
  }
  for (const id of LISTS) {
    if ($(id).selectedIndex !== view[id]) $(id).selectedIndex = view[id];
  }
  if (view.cmbFrame !== wordedFrame) wordForFrame(view.cmbFrame);
  const sense = $("chbRetrograde");
  if (sense.checked !== view.chbRetrograde) sense.checked = view.chbRetrograde;
  const d = view.dtpDate;
  const date = `${pad(d.year, 4)}-${pad(d.month)}-${pad(d.day)}`;
  if ($("dtpDate").value !== date) $("dtpDate").value = date;
  const t = view.dtpTime;
  const time = `${pad(t.hour)}:${pad(t.minute)}:${pad(t.second)}`;
  if ($("dtpTime").value !== time) $("dtpTime").value = time;
  if (!orbitFrame) orbitFrame = requestAnimationFrame(drawOrbit);
}

// The captions, names and descriptions that say which frame the latitude
// and longitude are in: the table's own, or its equator words.
let wordedFrame = 0;
function wordForFrame(frameIndex) {
  wordedFrame = frameIndex;
  for (const c of CONTROLS) {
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
let orbitFrame = 0;
let drawnOrbit = "";
function drawOrbit() {
  orbitFrame = 0;
  const picture = form.picture(PICTURE.width, PICTURE.height);
  const svg = $("imgOrbit");
  if (svg.classList.contains("empty") !== picture.empty) svg.classList.toggle("empty", picture.empty);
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
  const drawn = `${points}|${periX},${periY}|${apoX},${apoY}|${bodyX},${bodyY},${bodyRadius}|${arrow}`;
  if (drawn === drawnOrbit) return;
  drawnOrbit = drawn;
  $("imgOrbitPath").setAttribute("points", points);
  $("imgOrbitArrow").setAttribute("points", arrow);
  const body = $("imgOrbitBody");
  body.setAttribute("cx", bodyX);
  body.setAttribute("cy", bodyY);
  body.setAttribute("r", bodyRadius);
  $("imgOrbitPeri").setAttribute("cx", periX);
  $("imgOrbitPeri").setAttribute("cy", periY);
  $("imgOrbitApo").setAttribute("cx", apoX);
  $("imgOrbitApo").setAttribute("cy", apoY);
}

// The address's fragment holds the inputs, so a link reopens the same orbit:
// the core's public names and texts (numbers with "." as the separator; the
// mass and radius instead of the body for Custom), in the link codec's form.
function linkOf() {
  return fragmentOf(JSON.parse(form.namedInputs()));
}

// Rewriting the address costs more than a key's whole handling, so the
// fragment follows a quarter of a second after the last change.
const LINK_DELAY_MS = 250;
let linkTimer = 0;
function writeLink() {
  clearTimeout(linkTimer);
  linkTimer = 0;
  const hash = linkOf();
  if (location.hash !== hash) history.replaceState(null, "", hash);
}
function keepLink() {
  clearTimeout(linkTimer);
  linkTimer = setTimeout(writeLink, LINK_DELAY_MS);
}

// A link is outside input: the core reads only its inputs' names, types
// each number as pasted text and leaves the field (which clamps it, or marks
// a text that does not parse as a typed one is), and leaves out a body,
// frame, sense or epoch that is not one; an overlong fragment is ignored.
function openLink() {
  const inputs = inputsOfFragment(location.hash);
  if (inputs) act(() => form.enterInputs(inputs));
}

// An input field: the core decides each typed character; paste is not
// filtered; Up and Down step; leaving clamps; Enter and Escape do nothing.
function bindInput(id) {
  const el = $(id);
  el.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    switch (event.key) {
      case "ArrowUp":
      case "ArrowDown":
        event.preventDefault();
        commit(() => form.step(id, event.key === "ArrowUp" ? 1 : -1));
        return;
      case "Enter":
        // A phone's keyboard labels Enter "done": in one column it leaves
        // the field, as Tab would, and puts the keyboard away.
        event.preventDefault();
        if (ONE_COLUMN.matches) el.blur();
        return;
      case "Escape":
        event.preventDefault();
        return;
    }
    // The keypad's decimal key types the locale's separator, whatever the keymap.
    if (event.code === "NumpadDecimal") {
      event.preventDefault();
      const separator = form.separator();
      if (!form.acceptsKey(id, separator.codePointAt(0))) return;
      el.setRangeText(separator, el.selectionStart, el.selectionEnd, "end");
      act(() => form.editText(id, el.value));
    }
  });
  el.addEventListener("beforeinput", (event) => {
    if (event.inputType !== "insertText" || event.data === null) return;
    for (const character of event.data) {
      if (!form.acceptsKey(id, character.codePointAt(0))) {
        event.preventDefault();
        return;
      }
    }
  });
  // Typed since the field was entered: its leave is a committed change.
  let typed = false;
  el.addEventListener("input", () => {
    typed = true;
    act(() => form.editText(id, el.value));
  });
  el.addEventListener("focus", () => mirror());
  // In one column a tap into the field selects its whole text, so typing
  // replaces it, as on a phone; a second tap places the caret. A mouse
  // keeps the window's rule: a click does not select.
  let tapped = false;
  el.addEventListener("pointerdown", (event) => {
    tapped = event.pointerType !== "mouse" && ONE_COLUMN.matches && document.activeElement !== el;
  });
  el.addEventListener("click", () => {
    if (tapped) el.select();
    tapped = false;
  });
  el.addEventListener("blur", () => {
    stopRepeat();
    // The error box or another window taking the focus is not a leave.
    if (faultShowing || !document.hasFocus()) return;
    if (typed) commit(() => form.leave(id));
    else act(() => form.leave(id));
    typed = false;
  });

  // The spin button: a press steps once and holding repeats after a pause,
  // for mouse, touch and pen alike. The half captures its pointer, so the
  // press ends wherever it is released; preventing the press's default
  // keeps compatibility mouse events away, and the click that ends a tap
  // has no handler, so nothing steps twice or lands elsewhere. A mouse press
  // moves the focus to the field, as in the window; a tap or a pen only
  // leaves the focused control, so that no on-screen keyboard opens.
  let pressed = null;
  let onPressed = false;
  let timer = 0;
  const stopRepeat = () => {
    clearTimeout(timer);
    if (pressed) pressed.classList.remove("pressed");
    pressed = null;
  };
  stopRepeats.push(stopRepeat);
  const repeat = () => {
    if (!pressed) return;
    timer = setTimeout(repeat, MEASURES.repeatMs);
    if (onPressed) commit(() => form.step(id, pressed.classList.contains("up") ? 1 : -1));
  };
  for (const half of el.parentElement.querySelectorAll(".spin > span")) {
    half.addEventListener("pointerdown", (event) => {
      if (event.button !== 0 || pressed) return;  // one press at a time
      event.preventDefault();
      if (event.pointerType === "mouse") {
        if (document.activeElement !== el) el.focus();
        el.select();
      } else if (document.activeElement !== el && document.activeElement instanceof HTMLElement) {
        document.activeElement.blur();
      }
      half.setPointerCapture(event.pointerId);
      pressed = half;
      onPressed = true;
      half.classList.add("pressed");
      timer = setTimeout(repeat, MEASURES.firstRepeatMs);
      commit(() => form.step(id, half.classList.contains("up") ? 1 : -1));
    });
    half.addEventListener("pointermove", (event) => {
      if (pressed !== half) return;
      onPressed = document.elementFromPoint(event.clientX, event.clientY) === half;
      half.classList.toggle("pressed", onPressed);
    });
    for (const end of ["pointerup", "pointercancel", "lostpointercapture"]) {
      half.addEventListener(end, stopRepeat);
    }
    half.addEventListener("contextmenu", (event) => event.preventDefault());  // a long touch holds
  }
}

// A result field: the held text while focused, the display text otherwise.
function bindResult(id) {
  const el = $(id);
  el.addEventListener("focus", () => mirror());
  el.addEventListener("blur", () => mirror());
}

// A detail box: focus selects its whole text, so a copy takes both lines; the
// copy control in its corner does the same for touch screens.
function bindDetails(id) {
  const el = $(id);
  let enteredByMouse = false;
  el.addEventListener("mousedown", () => {
    if (document.activeElement !== el) enteredByMouse = true;
  });
  el.addEventListener("focus", () => el.select());
  el.addEventListener("mouseup", (event) => {
    if (!enteredByMouse) return;
    enteredByMouse = false;
    event.preventDefault();
    el.select();
  });
  const copy = el.parentElement.querySelector(".copy");
  copy.addEventListener("pointerdown", (event) => event.preventDefault());  // keeps the focus
  copy.addEventListener("click", () => {
    el.focus();
    el.select();
    copyText(el.value, "Copied");
  });
}

// Puts the text on the clipboard and says so; where the clipboard cannot
// be written (an insecure page), the selection is copied instead.
async function copyText(text, confirmation) {
  try {
    await navigator.clipboard.writeText(text);
  } catch {
    if (!document.execCommand("copy")) {
      confirmCopy("Not copied: this browser did not allow it.");
      return;
    }
  }
  confirmCopy(confirmation);
}

// A short confirmation, seen at the top of the screen and spoken politely;
// it goes after two seconds.
let confirmTimer = 0;
function confirmCopy(words) {
  const toast = $("copied");
  toast.textContent = toast.textContent === words ? `${words}\u00a0` : words;
  clearTimeout(confirmTimer);
  confirmTimer = setTimeout(() => { toast.textContent = ""; }, 2000);
}

// The lines and the epoch as they stand, to paste into a simulation.
function copyAll() {
  const view = viewOf("");
  copyText([view.edtPeriDetails, view.edtApoDetails, view.edtMJD].join("\n"), "Copied");
}

// The system's share sheet where there is one; the link copied otherwise.
async function share() {
  writeLink();
  if (navigator.share) {
    try {
      await navigator.share({ title: document.title, url: location.href });
      return;
    } catch (error) {
      if (error?.name === "AbortError") return;  // the user closed the sheet
    }
  }
  copyText(location.href, "Link copied");
}

function bindCopyBar() {
  const view = () => viewOf("");
  $("btnCopyMJD").addEventListener("click", () => copyText(view().edtMJD, "Copied"));
  $("btnCopyAll").addEventListener("click", copyAll);
  $("btnShare").addEventListener("click", share);
}

function bindList(id) {
  const el = $(id);
  for (const name of CONTROLS.find((c) => c.name === id).entries) el.add(new Option(name));
  el.addEventListener("change", () => commit(() => form.select(id, el.selectedIndex)));
}

function bindRetrograde(id) {
  $(id).addEventListener("change", () => commit(() => form.toggleRetrograde()));
}

// The pickers hand a complete, valid value to the core; a part-typed one is
// put back to the core's when the picker is left.
function bindDate(id) {
  const el = $(id);
  el.addEventListener("input", () => {
    const match = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(el.value);
    if (match && el.validity.valid) commit(() => form.setDate(+match[1], +match[2], +match[3]));
  });
  el.addEventListener("blur", () => mirror());
}

function bindTime(id) {
  const el = $(id);
  el.addEventListener("input", () => {
    // The picker shows whole seconds and keeps the milliseconds it holds.
    const match = /^(\d{2}):(\d{2})(?::(\d{2}))?/.exec(el.value);
    if (!match) return;
    const held = viewOf("")[id].millisecond;
    commit(() => form.setTime(+match[1], +match[2], +(match[3] ?? 0), held));
  });
  el.addEventListener("blur", () => mirror());
}

function bindNow(id) {
  // The new epoch is said before the results.
  $(id).addEventListener("click", () => {
    act(() => form.pressNow(clock()));
    announce(`${form.epochWords()} ${form.summary()}`);
  });
}

// Tab walks the window's cycle and wraps, and leaves a picker at once rather
// than walking its parts. Some engines send Shift+Tab with an unidentified
// key, so the key's place counts too.
function bindTabCycle() {
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" && event.code !== "Tab") return;
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const at = TAB_CYCLE.indexOf(document.activeElement?.id);
    if (at < 0) return;
    event.preventDefault();
    const next = (at + (event.shiftKey ? -1 : 1) + TAB_CYCLE.length) % TAB_CYCLE.length;
    $(TAB_CYCLE[next]).focus();
  });
}

// Alt+N presses Now and Alt+R says the results' summary, from anywhere,
// once, in every engine: the page takes the keys itself, as an access key
// would be Alt+Shift+N in Firefox. A key counts by its letter, or by its
// place where Alt turns it into no letter.
function bindAltKeys() {
  const keys = {
    n: () => $("btnNow").click(),
    [MEASURES.summaryKey.toLowerCase()]: () => announce(form.summary()),
  };
  document.addEventListener("keydown", (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey || faultShowing) return;
    const letter = /^\p{L}$/u.test(event.key) ? event.key.toLowerCase()
        : /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : "";
    if (!Object.hasOwn(keys, letter)) return;
    event.preventDefault();
    keys[letter]();
  });
}

// The controls, built from the core's table in its order. Each element
// takes its control's name as its id; the window's layout places it (or the
// box around it) by the table's place, the one-column layout by its order.
const SVG = "http://www.w3.org/2000/svg";

function filled(el, attributes, children) {
  for (const [name, value] of Object.entries(attributes)) el.setAttribute(name, value);
  el.append(...children);
  return el;
}
const element = (tag, attributes = {}, ...children) =>
  filled(document.createElement(tag), attributes, children);
const svgElement = (tag, attributes = {}) =>
  filled(document.createElementNS(SVG, tag), attributes, []);

// The places, as one style sheet of custom properties that the window's
// layout reads and the one-column layout leaves unread.
function placesSheet() {
  const place = (id, left, top, width, height) =>
    `#${id}{--left:${left}px;--top:${top}px` +
    (width ? `;--width:${width}px;--height:${height}px}` : "}");
  const rules = [`#frmMain{--form-width:${MEASURES.width}px;--form-height:${MEASURES.height}px}`];
  // The notices lie over the top of the picture, where they cover no control.
  const picture = CONTROLS.find((c) => c.kind === "picture");
  rules.push(place("notices", picture.left, picture.top));
  rules.push(`#notices{--width:${picture.width}px}`);
  for (const c of CONTROLS) {
    if (c.captionName) rules.push(place(c.captionName, c.captionLeft, c.top));
    const boxed = ["input", "checkBox", "details"].includes(c.kind);
    rules.push(place(boxed ? `${c.name}Box` : c.name, c.left, c.top, c.width, c.height));
  }
  return element("style", {}, rules.join("\n"));
}

// The text fields take no corrections. On-screen keyboards: whole-number
// fields get the digit pad; the mass, latitude and longitude take a
// separator, a minus sign and an exponent, which only the full keyboard has
// on every phone. Enter is "done": in one column it leaves the field.
const PLAIN_TEXT = { type: "text", autocomplete: "off", autocapitalize: "none",
                     autocorrect: "off", spellcheck: "false" };

const BUILD = {
  list: (c) => element("select", { id: c.name }),
  input: (c) => element("div", { class: "numeric", id: `${c.name}Box` },
    element("input", { id: c.name, ...PLAIN_TEXT, inputmode: c.whole ? "numeric" : "text",
                       enterkeyhint: "done", role: "spinbutton",
                       "aria-keyshortcuts": `Alt+${MEASURES.summaryKey}` }),
    element("span", { class: "spin" }, element("span", { class: "up" }),
            element("span", { class: "down" }))),
  result: (c) => element("input", { id: c.name, class: "result", type: "text", readonly: "",
                                    tabindex: "-1" }),
  // One line in the window's layout; in one column a long text (the MJD, a
  // long period) wraps rather than being cut, so it is a text area.
  text: (c) => element("textarea", { id: c.name, class: "readonly text", readonly: "", rows: "1",
                                     spellcheck: "false",
                                     ...(c.tab === 0 ? { tabindex: "-1" } : {}) }),
  checkBox: (c) => element("label", { id: `${c.name}Box` },
    element("input", { id: c.name, type: "checkbox" }), ` ${c.caption}`),
  details: (c) => element("div", { class: "details", id: `${c.name}Box` },
    element("textarea", { id: c.name, readonly: "", wrap: "off", spellcheck: "false" }),
    element("button", { class: "copy", type: "button", tabindex: "-1", title: "Copy",
                        "aria-label": `Copy the ${c.spokenName.toLowerCase()}` })),
  datePicker: (c) => element("input", { id: c.name, type: "date", min: MEASURES.firstDate,
                                        max: MEASURES.lastDate, required: "" }),
  timePicker: (c) => element("input", { id: c.name, type: "time", step: "1", required: "" }),
  button: (c) => {
    const at = c.caption.indexOf(c.accessKey);
    const caption = at < 0 ? [c.caption]
        : [c.caption.slice(0, at), element("u", {}, c.accessKey), c.caption.slice(at + 1)];
    return element("button", { id: c.name, type: "button",
                               ...(c.accessKey ? { "aria-keyshortcuts": `Alt+${c.accessKey}` } : {}) },
                   ...caption);
  },
  picture: (c) => {
    const svg = svgElement("svg", { id: c.name, role: "img", "aria-labelledby": `${c.name}Title`,
                                    "aria-describedby": `${c.name}Desc`,
                                    viewBox: `0 0 ${c.width} ${c.height}`,
                                    width: c.width, height: c.height });
    const title = svgElement("title", { id: `${c.name}Title` });
    title.textContent = c.spokenName;
    svg.append(title, svgElement("desc", { id: `${c.name}Desc` }),
               svgElement("circle", { id: `${c.name}Body` }),
               svgElement("polygon", { id: `${c.name}Path` }),
               svgElement("circle", { id: `${c.name}Peri`, r: "2.5" }),
               svgElement("circle", { id: `${c.name}Apo`, r: "2.5" }),
               svgElement("polygon", { id: `${c.name}Arrow` }));
    return svg;
  },
};

function buildControls() {
  document.head.append(placesSheet());
  const built = document.createDocumentFragment();
  for (const c of CONTROLS) {
    if (c.captionName) built.append(element("label", { id: c.captionName, for: c.name }, c.caption));
    // In one column an input's range stands under its caption, where a
    // finger user sees it (the window's layout keeps it in the tooltip).
    if (c.kind === "input") built.append(element("span", { id: `${c.name}Range`, class: "range" }));
    built.append(BUILD[c.kind](c));
  }
  // Each input's notice: under the picture's top in the window's layout,
  // under its field in one column (placeNotices).
  built.append(element("p", { id: "faultAlert", class: "notice fault", role: "alert" }),
               element("div", { id: "notices" }),
               element("span", { id: "staleWords", hidden: "" }, MEASURES.staleWords),
               element("p", { id: "announcement", class: "spoken", role: "status" }));
  // Copy and share, for a finger: in one column, after the epoch.
  built.append(element("div", { id: "copyBar" },
                       element("button", { id: "btnCopyMJD", type: "button" }, "Copy MJD"),
                       element("button", { id: "btnCopyAll", type: "button",
                                           "aria-label": "Copy both detail boxes and the MJD" },
                               "Copy all"),
                       element("button", { id: "btnShare", type: "button",
                                           "aria-label": "Share the link to this orbit" },
                               "Share")));
  frame.append(built);
  document.body.append(element("p", { id: "copied", role: "status" }));
  for (const c of CONTROLS.filter((c) => c.kind === "input")) {
    $(c.name).setAttribute("aria-describedby", `${c.name}Notice`);
    $("notices").append(element("p", { id: `${c.name}Notice`, class: "notice",
                                       "aria-live": "polite" }));
  }
  const named = (...kinds) => CONTROLS.filter((c) => kinds.includes(c.kind)).map((c) => c.name);
  INPUTS = named("input");
  INPUT_PARTS = INPUTS.map((id) => ({ id, el: $(id), notice: $(`${id}Notice`),
                                      range: $(`${id}Range`), written: {} }));
  RESULTS = named("result");
  DETAILS = named("details");
  PLAIN_TEXTS = named("text", "details");
  OUTPUTS = named("result", "text", "details");
  LISTS = named("list");
  TAB_CYCLE = CONTROLS.filter((c) => c.tab > 0).sort((a, b) => a.tab - b.tab).map((c) => c.name);
  PICTURE = CONTROLS.find((c) => c.kind === "picture");
}

function placeNotices() {
  for (const id of INPUTS) {
    const notice = $(`${id}Notice`);
    if (ONE_COLUMN.matches) $(`${id}Box`).after(notice);
    else $("notices").append(notice);
  }
}

// A control's tooltip: its description, and where the summary key is of
// use, the key.
const tipOf = (c, description) =>
  c.kind === "input" ? `${description} ${MEASURES.summaryHint}` : description;

function describeControls() {
  for (const c of CONTROLS) {
    const { name, accessibleName, description } = c;
    if (!description) continue;  // the picture's words follow the orbit
    const el = $(name);
    el.setAttribute("aria-label", accessibleName);
    el.dataset.description = tipOf(c, description);
    el.title = el.dataset.description;
    const caption = document.querySelector(`label[for="${name}"]`);
    if (caption) caption.title = description;
  }
}

// Installable when served: a web app manifest as a data: address, so the
// page stays one file, with the icon drawn at 192 and 512 pixels from the
// page's own scalable one. Made after the first frame, which it does not
// delay; a saved file still asks for nothing.
async function linkManifest() {
  const svg = document.querySelector("link[rel=icon]")?.href;
  if (!svg) return;
  const image = new Image();
  image.src = svg;
  await image.decode();
  const icons = [192, 512].map((size) => {
    const canvas = document.createElement("canvas");
    canvas.width = canvas.height = size;
    canvas.getContext("2d").drawImage(image, 0, 0, size, size);
    return { src: canvas.toDataURL("image/png"), sizes: `${size}x${size}`, type: "image/png" };
  });
  const page = location.href.split("#")[0];
  const manifest = {
    name: "Tarvelo", short_name: "Tarvelo", start_url: page, scope: page, id: page,
    display: "standalone", background_color: "#f0f0f0", theme_color: "#f0f0f0", icons,
  };
  document.head.append(element("link", {
    rel: "manifest",
    href: "data:application/manifest+json," + encodeURIComponent(JSON.stringify(manifest)),
  }));
}

// A turned phone or a resized window reflows the column, and the browser
// keeps only the scroll offset, which then shows another part of the page.
// The control the reader was at (the focused one while it is in view, else
// the one a third of the way down the window) is put back at the same
// height in the window.
function keepPlaceAcrossResizes() {
  let place = null;
  const inView = (el) => {
    const box = el.getBoundingClientRect();
    return box.bottom > 0 && box.top < innerHeight;
  };
  const note = () => {
    const focused = document.activeElement;
    const el = focused && frame.contains(focused) && inView(focused)
      ? focused : document.elementFromPoint(innerWidth / 2, innerHeight / 3);
    if (el) place = { el, at: el.getBoundingClientRect().top / innerHeight };
  };
  addEventListener("scroll", note, { passive: true });
  frame.addEventListener("focusin", note);
  addEventListener("resize", () => {
    if (!place?.el.isConnected) return;
    const box = place.el.getBoundingClientRect();
    scrollBy(0, box.top - Math.max(0, Math.min(place.at * innerHeight, innerHeight - box.height)));
  });
}

async function start() {
  core = await TarveloCore();
  form = new core.Form(localeSeparator());
  ({ controls: CONTROLS, measures: MEASURES } = JSON.parse(core.formTable()));
  buildControls();
  placeNotices();
  ONE_COLUMN.addEventListener("change", placeNotices);
  describeControls();
  INPUTS.forEach(bindInput);
  RESULTS.forEach(bindResult);
  DETAILS.forEach(bindDetails);
  LISTS.forEach(bindList);
  bindRetrograde("chbRetrograde");
  bindDate("dtpDate");
  bindTime("dtpTime");
  bindNow("btnNow");
  bindCopyBar();
  bindTabCycle();
  bindAltKeys();
  keepPlaceAcrossResizes();
  addEventListener("languagechange",
                   () => act(() => form.changeDecimalSeparator(localeSeparator())));

  act(() => form.start(clock()));
  openLink();
  writeLink();
  addEventListener("pagehide", () => { if (linkTimer) writeLink(); });
  // A link pasted into the open tab shows its orbit, as opening it would:
  // a fresh form, then the link. The page's own rewrites raise no event.
  addEventListener("hashchange", () => {
    form.delete();
    form = new core.Form(localeSeparator());
    act(() => form.start(clock()));
    openLink();
    writeLink();
  });
  $("startNote").remove();
  frame.classList.add("ready");
  $("cmbReference").focus();
  performance.mark("tarvelo-filled");
  setTimeout(() => linkManifest().catch((error) => console.warn("Not installable:", error)), 0);
}

// A start-up that fails says so in the page, with the browser's reason.
try {
  await start();
} catch (error) {
  const note = $("startNote");
  note.textContent = `Tarvelo did not start in this browser (${error?.message ?? error}).`;
  note.classList.add("failed");
  frame.remove();
}
