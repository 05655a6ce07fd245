// Input: each control's events routed to the core as the form's user
// actions, the spin buttons for mouse, touch and pen, the tab cycle and the
// Alt keys.

import { $, ONE_COLUMN, state } from "./state.mjs";
import { act, actTyped, announce, clock, commit, confirm, holdTap, showWaitingFault } from "./page.mjs";
import { mirror } from "./render.mjs";
import { bindPartsField } from "./parts_field.mjs";
import { copyText } from "./share.mjs";

// An input field: the core decides each typed character; paste is not
// filtered; Up and Down step; leaving clamps; Enter and Escape do nothing.
// Its spin button steps it.
export function bindInput(id) {
  const el = $(id);
  bindTyping(el, id, bindSpinButton(el, id));
}

// The field's own keys, edits, taps and leave; leaving also ends a held
// spin button's repeat.
function bindTyping(el, id, stopRepeat) {
  el.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    switch (event.key) {
      case "ArrowUp":
      case "ArrowDown":
        event.preventDefault();
        commit(() => state.form.step(id, event.key === "ArrowUp" ? 1 : -1));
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
      const separator = state.form.separator();
      if (!accepts(el, id, separator)) return;
      el.setRangeText(separator, el.selectionStart, el.selectionEnd, "end");
      actTyped(id, () => state.form.editText(id, el.value));
    }
  });
  el.addEventListener("beforeinput", (event) => {
    if (event.inputType !== "insertText" || event.data === null) return;
    if (!accepts(el, id, event.data)) event.preventDefault();
  });
  // Typed since the field was entered: its leave is a committed change.
  let typed = false;
  el.addEventListener("input", () => {
    typed = true;
    actTyped(id, () => state.form.editText(id, el.value));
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
  el.addEventListener("blur", (event) => {
    stopRepeat();
    // The error box or another window taking the focus is not a leave.
    if (state.faultShowing || !document.hasFocus()) return;
    // A typed fault still standing shows its box first, before the leave's
    // own rules; closing it goes on to where the focus was going.
    showWaitingFault(id, event.relatedTarget);
    if (typed) commit(() => state.form.leave(id));
    else act(() => state.form.leave(id));
    typed = false;
  });
}

// The spin button: a press steps once and holding repeats after a pause,
// for mouse, touch and pen alike. The half captures its pointer, so the
// press ends wherever it is released; preventing the press's default
// keeps compatibility mouse events away, and the click that ends a tap
// has no handler, so nothing steps twice or lands elsewhere. A mouse press
// moves the focus to the field, as in the window; a tap or a pen only
// leaves the focused control, so that no on-screen keyboard opens.
// Gives the function that ends a press's repeat.
function bindSpinButton(el, id) {
  let pressed = null;
  let onPressed = false;
  let timer = 0;
  const stopRepeat = () => {
    clearTimeout(timer);
    if (pressed) pressed.classList.remove("pressed");
    pressed = null;
  };
  state.stopRepeats.push(stopRepeat);
  const repeat = () => {
    if (!pressed) return;
    timer = setTimeout(repeat, state.measures.repeatMs);
    if (onPressed) commit(() => state.form.step(id, pressed.classList.contains("up") ? 1 : -1));
  };
  for (const half of el.parentElement.querySelectorAll(".spin > span")) {
    half.addEventListener("pointerdown", (event) => {
      // One press at a time; a disabled field's spin button does nothing.
      if (event.button !== 0 || pressed || el.disabled) return;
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
      timer = setTimeout(repeat, state.measures.firstRepeatMs);
      commit(() => state.form.step(id, half.classList.contains("up") ? 1 : -1));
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
  return stopRepeat;
}

// Typed text (a key, or a word a phone's keyboard inserts) is judged by the
// text it makes with the selection replaced; a refusal is told.
function accepts(el, id, typed) {
  const made = el.value.slice(0, el.selectionStart) + typed + el.value.slice(el.selectionEnd);
  if (state.form.acceptsTyped(id, typed, made)) return true;
  refuse(id);
  return false;
}

// A result field: the held text while focused, the display text otherwise.
export function bindResult(id) {
  const el = $(id);
  el.addEventListener("focus", () => mirror());
  el.addEventListener("blur", () => mirror());
}

// A detail box: focus selects its whole text, so a copy takes both lines; the
// copy control in its corner does the same for touch screens.
export function bindDetails(id) {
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

// A refused key is told once a burst, by the core's policy; seen beside
// the field and spoken politely.
function refuse(id) {
  if (state.form.refusedKeyTold(id, performance.now())) {
    confirm(state.form.refusedKeyWords(id), 3000, id);
  }
}

export function bindList(id) {
  const el = $(id);
  for (const name of state.controls.find((c) => c.name === id).entries) el.add(new Option(name));
  el.addEventListener("change", () => {
    const plane = state.form.planeWords();
    const orientation = state.form.orientationWords();
    commit(() => state.form.select(id, el.selectedIndex));
    // A change of orientation says what it changes, and a change that
    // moves the inclination or the node their new values.
    const said = [];
    if (state.form.orientationWords() !== orientation) said.push(state.form.orientationWords());
    if (state.form.planeWords() !== plane) said.push(state.form.planeWords());
    if (said.length > 0) announce(said.join(" "));
  });
}

// A satellite: its set typed or pasted, or turned into elements. Each says
// what it placed; the set's notice says why a text places nothing.
function tellingOrientation(work) {
  const before = state.form.orientationWords();
  commit(work);
  const now = state.form.orientationWords();
  if (now !== before) announce(now);
}

export function bindSetBox(id) {
  const el = $(id);
  el.addEventListener("input", () => tellingOrientation(() => state.form.editText(id, el.value)));
}

export function bindAsElements(id) {
  $(id).addEventListener("click", () => tellingOrientation(() => state.form.pressAsElements()));
}

// More shows the band below the window's area, and Less hides it; the
// button keeps the focus.
export function bindMore(id) {
  $(id).addEventListener("click", () => act(() => state.form.pressMore()));
}

export function bindRetrograde(id) {
  $(id).addEventListener("change", () => commit(() => state.form.toggleRetrograde()));
}

// The epoch's date and time, as fields of parts (parts_field.mjs) typed by
// the core's picker rules; each whole value goes to the core. The time shows
// the milliseconds the epoch holds as its last part. The date's calendar is
// the browser's own picker, opened by its button, by Alt+Down or by F4, as
// the window's.
const partsSaid = (name) => announce(state.measures[`${name}Words`]);
const refusedText = (id) => (words) => {
  confirm(words, 5000, id);
  announce(words);
};

export function bindDate(id) {
  const el = $(id);
  const take = ([y, m, d]) => commit(() => state.form.setDate(y, m, d));
  bindPartsField(el, {
    id,
    take: (v) => take([v.year, v.month, v.day]),
    refuse: () => refuse(id),
    refuseText: refusedText(id),
    say: partsSaid,
  });
  const calendar = $(`${id}Calendar`);
  const open = () => {
    calendar.value = el.value;
    try {
      calendar.showPicker();
    } catch {
      // A browser without the picker keeps the typed parts.
    }
  };
  $(`${id}Open`).addEventListener("click", open);
  el.addEventListener("keydown", (event) => {
    if (event.key === "F4" || (event.key === "ArrowDown" && event.altKey)) {
      event.preventDefault();
      open();
    }
  });
  // The picker hands over a whole date, or none when it is cleared.
  calendar.addEventListener("change", () => {
    if (calendar.value) take(calendar.value.split("-").map(Number));
    el.focus();
  });
}

export function bindTime(id) {
  bindPartsField($(id), {
    id,
    take: (v) => commit(() => state.form.setTime(v.hour, v.minute, v.second, v.millisecond)),
    refuse: () => refuse(id),
    refuseText: refusedText(id),
    say: partsSaid,
  });
}

export function bindNow(id) {
  // The new epoch is said before the results.
  $(id).addEventListener("click", () => {
    act(() => state.form.pressNow(clock()));
    announce(`${state.form.epochWords()} ${state.form.summary()}`);
  });
}

// Tab walks the window's cycle and wraps, and leaves a picker at once rather
// than walking its parts. Some engines send Shift+Tab with an unidentified
// key, so the key's place counts too.
export function bindTabCycle() {
  document.addEventListener("keydown", (event) => {
    if (event.key !== "Tab" && event.code !== "Tab") return;
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    // The band's stops while it is shown; a control that takes no input
    // is no stop.
    const cycle = state.tabCycle.filter((id) => (state.bandShown || !$(id).closest(".band")) &&
                                                (!$(id).disabled || id === document.activeElement?.id));
    const at = cycle.indexOf(document.activeElement?.id);
    if (at < 0) return;
    event.preventDefault();
    const next = (at + (event.shiftKey ? -1 : 1) + cycle.length) % cycle.length;
    $(cycle[next]).focus();
  });
}

// Alt+N presses Now, Alt+R says the results' summary and Alt+L the last
// notice again, from anywhere,
// once, in every engine: the page takes the keys itself, as an access key
// would be Alt+Shift+N in Firefox. A key counts by its letter, or by its
// place where Alt turns it into no letter.
export function bindAltKeys() {
  const keys = {
    n: () => $("btnNow").click(),
    [state.measures.summaryKey.toLowerCase()]: () => announce(state.form.summary()),
    // The last notice shown, seen and said again.
    [state.measures.lastNoticeKey.toLowerCase()]: () => {
      const last = state.form.lastNotice() || "No notice yet.";
      confirm(last, 5000);
      announce(last);
    },
  };
  document.addEventListener("keydown", (event) => {
    if (!event.altKey || event.ctrlKey || event.metaKey || state.faultShowing) return;
    const letter = /^\p{L}$/u.test(event.key) ? event.key.toLowerCase()
        : /^Key[A-Z]$/.test(event.code) ? event.code.slice(3).toLowerCase() : "";
    if (!Object.hasOwn(keys, letter)) return;
    event.preventDefault();
    keys[letter]();
  });
}

// Escape, or a click or a tap on a notice, takes the notices shown away,
// as in the window; a cause that goes and comes back shows again.
export function bindNotices() {
  const dismiss = () => {
    state.form.dismissNotices();
    mirror();
  };
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && !state.faultShowing) dismiss();
  });
  for (const id of state.inputs) $(`${id}Notice`).addEventListener("click", dismiss);
}

// A finger or a pen on a control, held in place until its tap ends (a
// mouse's press moves nothing under it before it is released).
export function bindTaps() {
  document.addEventListener("pointerdown", (event) => {
    holdTap(event.pointerType !== "mouse" && event.target instanceof Element ? event.target : null);
  }, { capture: true });
  for (const ending of ["click", "pointercancel"]) {
    document.addEventListener(ending, () => holdTap(null), { capture: true });
  }
}
