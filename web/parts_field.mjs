// A text field of numbered parts, as the window's date and time pickers: the
// epoch's "YYYY-MM-DD" and "HH:MM:SS", the same in every browser and named
// once (a browser's own pickers follow its language, and some name each of
// their parts twice). The caret's part is selected, and said as the caret
// moves into it; digits fill it (it is done when full, or when no further
// digit could follow), Up and Down step it (round, for all but the year),
// Left, Right, Home, End and the separator move between the parts, and a
// paste takes a whole value. Any other key is refused, and said.

// parts: [{ name, width, first, last(values), round, separator }] (a part's
// separator, before it, is the field's unless it names its own); take(values) takes
// a whole value; refuse() says what the field takes; say(part) says a part.
export function bindPartsField(el, { parts, separator, take, refuse, say }) {
  const starts = [];
  parts.reduce((at, p) => (starts.push(at), at + p.width + 1), 0);
  // The mark before each part but the first: the field's, or the part's own.
  const marks = parts.map((p, i) => (i === 0 ? "" : p.separator ?? separator));
  const splitter = new RegExp(`[${[...new Set(marks.slice(1))].map((m) => `\\${m}`).join("")}]`);
  let part = 0;
  let typed = "";  // the digits typed into the part so far
  const read = () => el.value.split(splitter).map(Number);
  const text = (values) =>
    values.map((v, i) => marks[i] + String(v).padStart(parts[i].width, "0")).join("");
  const valid = (values) =>
    values.every((v, i) => Number.isInteger(v) && v >= parts[i].first && v <= parts[i].last(values));
  const show = () => el.setSelectionRange(starts[part], starts[part] + parts[part].width);
  const enter = (next) => {
    if (next !== part) say(parts[next].name);
    part = next;
    typed = "";
    show();
  };
  // A whole value is taken; a part still being typed is only shown.
  const put = (values) => {
    if (valid(values)) take(values);
    else el.value = text(values);
    show();
  };
  const digit = (d) => {
    const values = read();
    const p = parts[part];
    typed += d;
    values[part] = Number(typed);
    const done = typed.length === p.width || Number(typed) * 10 > p.last(values);
    put(values);
    if (done) {
      typed = "";
      if (part < parts.length - 1) enter(part + 1);
    }
  };
  const step = (up) => {
    const values = read();
    const p = parts[part];
    const first = p.first;
    const count = p.last(values) - first + 1;
    const moved = values[part] + (up ? 1 : -1);
    values[part] = p.round ? first + ((moved - first + count) % count)
                           : Math.min(p.last(values), Math.max(first, moved));
    // A month or a year moved under a day its month has not got: its last.
    for (let i = 0; i < parts.length; ++i) values[i] = Math.min(values[i], parts[i].last(values));
    typed = "";
    put(values);
  };
  el.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const moves = { ArrowLeft: part - 1, ArrowRight: part + 1, Home: 0, End: parts.length - 1 };
    if (event.key === "ArrowUp" || event.key === "ArrowDown") {
      event.preventDefault();
      step(event.key === "ArrowUp");
    } else if (event.key in moves) {
      event.preventDefault();
      enter(Math.min(parts.length - 1, Math.max(0, moves[event.key])));
    } else if (event.key === "Backspace" || event.key === "Delete") {
      event.preventDefault();
      typed = "";
      show();
    }
  });
  // Typed text (a phone's keyboard sends its keys here only) goes to the parts.
  el.addEventListener("beforeinput", (event) => {
    event.preventDefault();
    if (event.inputType !== "insertText" || event.data === null) return;
    for (const character of event.data) {
      if (character >= "0" && character <= "9") digit(character);
      else if (part < parts.length - 1 && character === marks[part + 1]) enter(part + 1);
      else refuse();
    }
  });
  el.addEventListener("paste", (event) => {
    event.preventDefault();
    const pasted = event.clipboardData.getData("text").trim().split(splitter);
    const values = pasted.map((piece) => (/^\d+$/.test(piece) ? Number(piece) : NaN));
    while (values.length < parts.length) values.push(parts[values.length].first);
    if (pasted.length >= 2 && values.length === parts.length && valid(values)) take(values);
    else refuse();
    show();
  });
  // Selected at once, and again once a click has placed its caret.
  el.addEventListener("focus", () => {
    say(parts[part].name);
    typed = "";
    show();
    requestAnimationFrame(show);
  });
  // A click or a tap chooses the part under it.
  el.addEventListener("pointerup", () => requestAnimationFrame(() => {
    const at = el.selectionStart ?? 0;
    let under = 0;
    while (under < parts.length - 1 && at >= starts[under + 1]) ++under;
    enter(under);
  }));
  // Left, a part typed short goes back to the epoch's value.
  el.addEventListener("blur", () => {
    typed = "";
  });
}
