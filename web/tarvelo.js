// The page's behaviour: each control is bound to the core's form, its events
// are routed there, and mirror() shows the form's texts and states again.
// Every number, bound and refusal comes from the core.

const core = await TarveloCore();

const INPUTS = ["rMass", "rRadius", "PeriAlt", "ApoAlt", "Lat", "Lon"];
const RESULTS = ["PeriRad", "ApoRad", "SemiMajor", "Eccen", "Energy", "Period", "p", "h",
                 "PeriVel", "ApoVel"];
const TEXTS = ["edtPeriod", "edtMJD"];
const DETAILS = ["edtPeriDetails", "edtApoDetails"];
const PLAIN_TEXTS = [...TEXTS, ...DETAILS];
const TAB_CYCLE = ["cmbReference", "rMass", "rRadius", "PeriAlt", "ApoAlt", "Lat", "Lon",
                   "chbRetrograde", "edtPeriDetails", "edtApoDetails", "dtpDate", "dtpTime",
                   "btnNow", "edtMJD"];
const FIRST_REPEAT_MS = 400;
const REPEAT_MS = 100;
const LAYOUT_WIDTH = 472;

const $ = (id) => document.getElementById(id);
const frame = $("frmMain");
const faultBox = $("faultBox");

// The decimal separator of the browser's languages, as one code point: the
// languages the user prefers, as they also pick the page's dates.
function localeSeparator() {
  const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
  const decimal = parts.find((part) => part.type === "decimal");
  return decimal ? decimal.value.codePointAt(0) : 0;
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

const form = new core.Form(localeSeparator());
let faultShowing = false;
const stopRepeats = [];

// Runs one event's work in the core: the page shows what was computed up to a
// fault, then the error box reports it.
function act(work) {
  const fault = work();
  mirror();
  if (fault) showFault(fault);
}

function showFault(sentence) {
  for (const stop of stopRepeats) stop();
  // Closing gives the focus back to the control the fault came from, with
  // its caret or selection as it was.
  const focused = document.activeElement;
  const selection = focused instanceof HTMLInputElement
      ? [focused.selectionStart, focused.selectionEnd] : null;
  faultShowing = true;
  $("faultMessage").textContent = sentence;
  faultBox.addEventListener("close", () => {
    faultShowing = false;
    if (!(focused instanceof HTMLElement)) return;
    focused.focus();
    if (selection && selection[0] !== null) focused.setSelectionRange(...selection);
  }, { once: true });
  faultBox.showModal();
}

const pad = (n, width = 2) => String(n).padStart(width, "0");

function mirror() {
  const view = form.view();
  for (const id of INPUTS) {
    const el = $(id);
    const field = view[id];
    if (el.value !== field.text) {
      // A step after a select-all keeps the whole text selected, so typing replaces it.
      const allSelected = el.value !== "" && el.selectionStart === 0 &&
                          el.selectionEnd === el.value.length;
      el.value = field.text;
      if (allSelected) el.select();
    }
    // A text that does not parse is computed as the value named in the tip;
    // an empty one is marked only once the user has left it.
    const warning = !field.parses && (field.text !== "" || document.activeElement !== el);
    const tip = warning ? `Not a number: the orbit is computed with ${field.valueText}`
                        : el.dataset.description;
    if (el.classList.contains("warning") !== warning) el.classList.toggle("warning", warning);
    if (el.title !== tip) el.title = tip;
  }
  for (const id of RESULTS) {
    const el = $(id);
    const held = document.activeElement === el;
    const text = held ? view[id].held : view[id].display;
    if (el.classList.contains("held") !== held) el.classList.toggle("held", held);
    if (el.value !== text) {
      el.value = text;
      el.setSelectionRange(0, 0);  // a text longer than the box shows its beginning
    }
  }
  for (const id of PLAIN_TEXTS) {
    if ($(id).value !== view[id]) $(id).value = view[id];
  }
  const list = $("cmbReference");
  if (list.selectedIndex !== view.cmbReference) list.selectedIndex = view.cmbReference;
  const sense = $("chbRetrograde");
  if (sense.checked !== view.chbRetrograde) sense.checked = view.chbRetrograde;
  const d = view.dtpDate;
  const date = `${pad(d.year, 4)}-${pad(d.month)}-${pad(d.day)}`;
  if ($("dtpDate").value !== date) $("dtpDate").value = date;
  const t = view.dtpTime;
  const time = `${pad(t.hour)}:${pad(t.minute)}:${pad(t.second)}`;
  if ($("dtpTime").value !== time) $("dtpTime").value = time;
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
        act(() => form.step(id, event.key === "ArrowUp" ? 1 : -1));
        return;
      case "Enter":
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
      act(() => form.setText(id, el.value));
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
  el.addEventListener("input", () => act(() => form.setText(id, el.value)));
  el.addEventListener("focus", () => mirror());
  el.addEventListener("blur", () => {
    stopRepeat();
    // The error box or another window taking the focus is not a leave.
    if (faultShowing || !document.hasFocus()) return;
    act(() => form.leave(id));
  });

  // The spin button: a press steps once, holding repeats after a pause.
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
    timer = setTimeout(repeat, REPEAT_MS);
    if (onPressed) act(() => form.step(id, pressed.classList.contains("up") ? 1 : -1));
  };
  for (const half of el.parentElement.querySelectorAll(".spin > span")) {
    half.addEventListener("pointerdown", (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      if (document.activeElement !== el) el.focus();
      el.select();
      half.setPointerCapture(event.pointerId);
      pressed = half;
      onPressed = true;
      half.classList.add("pressed");
      timer = setTimeout(repeat, FIRST_REPEAT_MS);
      act(() => form.step(id, half.classList.contains("up") ? 1 : -1));
    });
    half.addEventListener("pointermove", (event) => {
      if (pressed !== half) return;
      onPressed = document.elementFromPoint(event.clientX, event.clientY) === half;
      half.classList.toggle("pressed", onPressed);
    });
    for (const end of ["pointerup", "pointercancel", "lostpointercapture"]) {
      half.addEventListener(end, stopRepeat);
    }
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
  copy.addEventListener("click", async () => {
    el.focus();
    el.select();
    try {
      await navigator.clipboard.writeText(el.value);
    } catch {
      document.execCommand("copy");
    }
  });
}

function bindList(id) {
  const el = $(id);
  for (const name of core.bodyNames()) el.add(new Option(name));
  el.addEventListener("change", () => act(() => form.selectBody(el.selectedIndex)));
}

function bindRetrograde(id) {
  $(id).addEventListener("change", () => act(() => form.toggleRetrograde()));
}

// The pickers hand a complete, valid value to the core; a part-typed one is
// put back to the core's when the picker is left.
function bindDate(id) {
  const el = $(id);
  el.addEventListener("input", () => {
    const match = /^(\d{4,})-(\d{2})-(\d{2})$/.exec(el.value);
    if (match && el.validity.valid) act(() => form.setDate(+match[1], +match[2], +match[3]));
  });
  el.addEventListener("blur", () => mirror());
}

function bindTime(id) {
  const el = $(id);
  el.addEventListener("input", () => {
    const match = /^(\d{2}):(\d{2})(?::(\d{2}))?/.exec(el.value);
    if (match) act(() => form.setTime(+match[1], +match[2], +(match[3] ?? 0)));
  });
  el.addEventListener("blur", () => mirror());
}

function bindNow(id) {
  $(id).addEventListener("click", () => act(() => form.now(clock())));
}

// Tab walks the window's cycle and wraps, and leaves a picker at once rather
// than walking its parts.
function bindTabCycle() {
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" || event.ctrlKey || event.altKey || event.metaKey) return;
    const at = TAB_CYCLE.indexOf(document.activeElement?.id);
    if (at < 0) return;
    event.preventDefault();
    const next = (at + (event.shiftKey ? -1 : 1) + TAB_CYCLE.length) % TAB_CYCLE.length;
    $(TAB_CYCLE[next]).focus();
  });
}

// The window's layout, scaled down as a whole on a narrower screen.
function fitToScreen() {
  const room = document.documentElement.clientWidth - 16;
  frame.style.zoom = room < LAYOUT_WIDTH ? String(room / LAYOUT_WIDTH) : "";
}

function describeControls() {
  for (const { control, name, description } of core.controlDescriptions()) {
    const el = $(control);
    el.setAttribute("aria-label", name);
    el.dataset.description = description;
    el.title = description;
    const caption = document.querySelector(`label[for="${control}"]`);
    if (caption) caption.title = description;
  }
}

describeControls();
INPUTS.forEach(bindInput);
RESULTS.forEach(bindResult);
DETAILS.forEach(bindDetails);
bindList("cmbReference");
bindRetrograde("chbRetrograde");
bindDate("dtpDate");
bindTime("dtpTime");
bindNow("btnNow");
bindTabCycle();
fitToScreen();
addEventListener("resize", fitToScreen);
addEventListener("languagechange", () => act(() => form.setLocaleSeparator(localeSeparator())));

act(() => form.create(clock()));
frame.classList.add("ready");
$("cmbReference").focus();
performance.mark("tarvelo-filled");
