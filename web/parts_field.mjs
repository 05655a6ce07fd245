// A text field of parts, as the window's date and time pickers: the epoch's
// "YYYY-MM-DD" and "HH:MM:SS.mmm", the same in every browser and named
// once (a browser's own pickers follow its language, and some name each of
// their parts twice). What a key does is the core's picker typing, the
// window's own: the caret's part is selected and said as the caret moves
// into it; digits fill it, a separator after a part that completed itself
// stays in the next part, a text typed over the whole field (or pasted) is
// read in ISO form or with a month's name, Up and Down move the part round,
// Left, Right, Home and End move between the parts. A key it does not take
// is refused and said; a text it cannot read is refused and said with what
// it keeps.

import { state } from "./state.mjs";

// id: the field's control; take(view) takes a whole value the form does not
// hold yet; refuse() says what the field takes; refuseText(words) says a
// text it cannot read; say(name) says a part.
export function bindPartsField(el, { id, take, refuse, refuseText, say }) {
  let part = -1;
  const show = (view) => {
    if (el.value !== view.text) el.value = view.text;
    if (document.activeElement === el) el.setSelectionRange(view.start, view.end);
    if (view.part !== part) {
      part = view.part;
      say(view.name);
    }
    if (view.changes) take(view);
  };
  const finish = () => {
    const typed = el.value;
    const view = state.form.pickerFinish(id);
    show(view);
    if (!view.taken) refuseText(state.form.pickerRefusedWords(id, typed, view.text));
  };
  // The form's value, shown again when it moved elsewhere (Now, a link).
  el.refresh = () => show(state.form.pickerView(id));
  el.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const at = state.form.pickerView(id);
    const moves = { ArrowLeft: at.part - 1, ArrowRight: at.part + 1, Home: 0, End: at.parts - 1 };
    const steps = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 };
    if (event.key in steps) {
      event.preventDefault();
      show(state.form.pickerStep(id, steps[event.key]));
    } else if (event.key in moves && !event.shiftKey) {
      event.preventDefault();
      finish();
      show(state.form.pickerEnter(id, Math.min(at.parts - 1, Math.max(0, moves[event.key]))));
    } else if (event.key === "Backspace" || event.key === "Delete") {
      event.preventDefault();
      show(state.form.pickerClear(id));
    } else if (event.key === "Enter") {
      event.preventDefault();
      finish();
    }
  });
  // Typed text (a phone's keyboard sends its keys here only) goes to the
  // parts; typed over the whole text, it starts a new entry.
  el.addEventListener("beforeinput", (event) => {
    event.preventDefault();
    if (event.inputType !== "insertText" || event.data === null) return;
    const view = state.form.pickerType(id, event.data, wholeSelected());
    show(view);
    if (!view.taken) refuse();
  });
  el.addEventListener("paste", (event) => {
    event.preventDefault();
    const pasted = event.clipboardData.getData("text");
    const view = state.form.pickerPaste(id, pasted);
    show(view);
    if (!view.taken) refuseText(state.form.pickerRefusedWords(id, pasted, view.text));
  });
  // Selected at once, and again once a click has placed its caret, unless
  // the whole text has been selected since (Ctrl+A right after the focus).
  const wholeSelected = () => el.value.length > 0 && el.selectionStart === 0 &&
    el.selectionEnd === el.value.length;
  el.addEventListener("focus", () => {
    part = -1;
    const view = state.form.pickerView(id);
    show(view);
    requestAnimationFrame(() => {
      if (document.activeElement === el && !wholeSelected()) show(state.form.pickerView(id));
    });
  });
  // A click or a tap chooses the part under it.
  el.addEventListener("pointerup", () => requestAnimationFrame(() => {
    const at = el.selectionStart ?? 0;
    const { starts } = state.form.pickerView(id);
    let under = 0;
    starts.forEach((start, i) => { if (at >= start) under = i; });
    show(state.form.pickerEnter(id, under));
  }));
  // Left, a part typed short ends; what cannot be read gives the value back.
  el.addEventListener("blur", () => finish());
}
