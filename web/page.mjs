// The page's bridge to the core: an event's work run in the core and
// shown, the error box, what is said to a screen reader, and the address
// that follows the inputs.

import { TEXT_LIMIT, inputsOfFragment, linkFragment } from "./link.mjs";
import { $, ONE_COLUMN, faultBox, state } from "./state.mjs";
import { mirror } from "./render.mjs";

// The decimal separator of the browser's languages, as one code point: the
// first language the user prefers that Intl knows (a browser started under
// the C locale offers "C", which it rejects), else ".".
export function localeSeparator() {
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
export function clock() {
  const now = new Date();
  return {
    year: now.getFullYear(), month: now.getMonth() + 1, day: now.getDate(),
    hour: now.getHours(), minute: now.getMinutes(), second: now.getSeconds(),
    millisecond: now.getMilliseconds(),
  };
}

// Runs one event's work in the core: the page shows what was computed up to a
// fault, then the error box reports it.
export function act(work) {
  const fault = runShown(work);
  // A box from another event stands alone: the alert of a typed fault
  // before it is gone.
  if (!fault || !ONE_COLUMN.matches) showAlert("");
  if (fault) showFault(fault);
}

// The work, then what it left shown: the form mirrored, a tapped control
// kept under the finger, the address brought up to date; its fault, if any.
// What it computes stands instead of a waiting fault's run.
function runShown(work) {
  state.form.otherEvent();
  const fault = work();
  mirror();
  keepTapInPlace();
  keepLink();
  return fault;
}

// Typing's work. A fault it raises is an alert at once and never takes the
// focus or a key from the field: in the window's layout its box waits for
// the field to be left with the fault still standing, and keys that cure it
// take it back. In one column the alert is all, as for every fault.
export function actTyped(id, work) {
  const words = state.form.typedFault(id, runShown(work), !ONE_COLUMN.matches);
  showAlert(words, words ? id : "");
}

// A finger's tap moves the focus before it ends, and the leave of the field
// it comes from can show a notice above the control under the finger: the
// page scrolls by as much as the control moved, so that the tap still ends
// on it (the browsers keep the view in place only once it is scrolled). A
// press that ends in no tap (a long press, a drag) lets go after a second.
const TAP_HELD_MS = 1000;

export function holdTap(target) {
  state.tapped = target
    ? { target, top: target.getBoundingClientRect().top, at: performance.now() } : null;
}

function keepTapInPlace() {
  if (!state.tapped) return;
  if (performance.now() - state.tapped.at > TAP_HELD_MS) {
    state.tapped = null;
    return;
  }
  const moved = state.tapped.target.getBoundingClientRect().top - state.tapped.top;
  if (moved) window.scrollBy(0, moved);
}

// The field is left: the box of a typed fault waiting in it, now; closing it
// gives the focus to `returnTo` (where the leave was going) or back to the
// field.
export function showWaitingFault(id, returnTo = null) {
  const fault = state.form.faultOnLeave(id);
  if (fault) showFault(fault, id, returnTo);
}

// The alert under the control it came from in one column, with the field
// notices in the window's layout; the same words are not said again.
function showAlert(words, id = "") {
  const alert = $("faultAlert");
  if (words && ONE_COLUMN.matches) {
    const from = $(id)?.closest("#frmMain > *") ?? document.activeElement?.closest("#frmMain > *");
    if (from && from !== alert) {
      // After the field's own notice, if it shows one.
      const next = from.nextElementSibling;
      (next?.classList.contains("notice") && next !== alert ? next : from).after(alert);
    }
  } else if (words && alert.parentElement !== $("notices")) {
    $("notices").append(alert);
  }
  if (alert.textContent !== words) alert.textContent = words;
}

// A committed change (a leave that changed something, a step, a pick, the
// sense, the epoch) is followed by the short summary of the results, said
// politely once the changes pause, so that a held spin button or a run of
// steps is told once, with the results it ended on.
export const ANNOUNCE_DELAY_MS = 400;

export function commit(work) {
  act(work);
  clearTimeout(state.announceTimer);
  state.announceTimer = setTimeout(() => announce(state.form.summary()), ANNOUNCE_DELAY_MS);
}

// Said by a screen reader, and not shown: the results are on screen. The
// same words again are told again, as they differ by a trailing space.
export function announce(words) {
  clearTimeout(state.announceTimer);
  const said = $("announcement");
  said.textContent = said.textContent === words ? `${words}\u00a0` : words;
}

export function showFault(sentence, id = document.activeElement?.id ?? "", returnTo = null) {
  for (const stop of state.stopRepeats) stop();
  // Which value would work, and what is marked as not updated.
  const cause = state.form.faultCause(id);
  // In one column a dialog would take the focus and put the phone's
  // keyboard away mid-number: the fault is an alert under the control it
  // came from instead, until a change goes through.
  if (ONE_COLUMN.matches) {
    showAlert(`${sentence} ${cause}`, id);
    return;
  }
  // Closing gives the focus back to the control the fault came from, with
  // its caret or selection as it was.
  const focused = returnTo ?? document.activeElement;
  const selection = focused instanceof HTMLInputElement
      ? [focused.selectionStart, focused.selectionEnd] : null;
  state.faultShowing = true;
  $("faultMessage").textContent = sentence;
  $("faultCause").textContent = cause;
  faultBox.addEventListener("close", () => {
    state.faultShowing = false;
    if (!(focused instanceof HTMLElement)) return;
    focused.focus();
    if (selection && selection[0] !== null) focused.setSelectionRange(...selection);
  }, { once: true });
  faultBox.showModal();
}

// The address's fragment holds the inputs, so a link reopens the same orbit:
// the core's public names and texts (numbers with "." as the separator; the
// mass and radius instead of the body for Custom), in the link codec's form.
export function linkOf() {
  return linkFragment(JSON.parse(state.form.namedInputs())).hash;
}

// A short message, spoken politely and seen at the top of the screen, or,
// for a control's hint (what a field takes), beside that control, never
// over it: with the notices over the picture in the window's layout, under
// the control in one column. It goes after a while (two seconds, or five
// for a longer one).
export function confirm(words, ms = 2000, id = "") {
  const toast = $("copied");
  const from = id ? $(id)?.closest("#frmMain > *") : null;
  toast.classList.toggle("beside", !!from);
  if (!from) {
    if (toast.parentElement !== document.body) document.body.append(toast);
  } else if (ONE_COLUMN.matches) {
    if (from.nextElementSibling !== toast) from.after(toast);
  } else if (toast.parentElement !== $("notices")) {
    $("notices").prepend(toast);
  }
  toast.textContent = toast.textContent === words ? `${words}\u00a0` : words;
  clearTimeout(state.confirmTimer);
  state.confirmTimer = setTimeout(() => { toast.textContent = ""; }, ms);
}

// "lat", "lat and lon", "lat, lon and epoch".
const namesInWords = (names) =>
  names.length < 2 ? names.join("") : `${names.slice(0, -1).join(", ")} and ${names.at(-1)}`;

// Rewriting the address costs more than a key's whole handling, so the
// fragment follows a quarter of a second after the last change.
export const LINK_DELAY_MS = 250;

export function writeLink() {
  clearTimeout(state.linkTimer);
  state.linkTimer = 0;
  // Only what a link reads back goes into it; what is left out is told.
  // A satellite's set goes with its orbit, as the text its box mirrors.
  const pairs = JSON.parse(state.form.namedInputs());
  const set = $("edtElementSet").value;
  if ($("cmbOrient").value === "Satellite" && set) pairs.push(["set", set]);
  const { hash, leftOut } = linkFragment(pairs);
  if (location.hash !== hash) history.replaceState(null, "", hash);
  const told = leftOut.join(" ");
  if (told !== state.linkLeftOut) {
    state.linkLeftOut = told;
    if (leftOut.length > 0)
      confirm(`The link leaves out ${namesInWords(leftOut)}: a text over ${TEXT_LIMIT} ` +
              "characters is too long for a link.", 5000);
  }
}

export function keepLink() {
  clearTimeout(state.linkTimer);
  state.linkTimer = setTimeout(writeLink, LINK_DELAY_MS);
}

// A link is outside input: the core reads only its inputs' names, types
// each number as pasted text and leaves the field (which clamps it, or marks
// a text that does not parse as a typed one is), and leaves out a body,
// frame, sense or epoch that is not one; an overlong text is left out, and
// told.
export function openLink() {
  const inputs = inputsOfFragment(location.hash);
  if (!inputs) return;
  const set = inputs.set;
  delete inputs.set;
  act(() => state.form.enterInputs(inputs));
  if (set !== undefined) act(() => state.form.editText("edtElementSet", set));
  if (inputs.leftOut.length > 0)
    confirm(`The link's ${namesInWords(inputs.leftOut)} ${inputs.leftOut.length > 1 ? "were" : "was"} ` +
            `left out: a text over ${TEXT_LIMIT} characters is too long for a link.`, 5000);
}
