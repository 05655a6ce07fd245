// The one state object every module of the page shares (the core, its
// form, the control table's names, the timers), the layout's query, the
// form's view, and the few helpers every module uses.

// Everything the page holds between events, in one place: the core and its
// form, the control table and its measures, the controls' names by kind,
// each input's elements with what the mirror last wrote to the parts only
// it writes (the notice, the range, the placeholder, the spin-button
// attributes, so that a key reads back no more than the field's own text),
// and the state of the error box, the repeats and the timers.
export const state = {
  core: null, form: null, controls: [], measures: {},
  inputs: [], results: [], details: [], plainTexts: [], outputs: [], lists: [], setBoxes: [],
  tabCycle: [],
  picture: null, inputParts: [],
  faultShowing: false, stopRepeats: [],
  announceTimer: 0, wordedFrame: 0, orbitFrame: 0, drawnOrbit: "", linkTimer: 0, confirmTimer: 0,
  linkLeftOut: "", tapped: null,
  bandShown: false, satelliteList: { written: {} },
};

// The one-column layout for a finger (the primary pointer is coarse: phones
// and tablets, in either orientation) and for screens where the window does
// not fit; the style sheet switches on the same query.
export const ONE_COLUMN = matchMedia("(max-width: 487.98px), (pointer: coarse)");

export const $ = (id) => document.getElementById(id);
export const frame = $("frmMain");
export const faultBox = $("faultBox");

export const pad = (n, width = 2) => String(n).padStart(width, "0");

// Every control's text and state, from the core's one JSON text, with each
// input's value and bounds (doubles, as a spin button gives them) put in.
export function viewOf(focused) {
  const view = JSON.parse(state.form.view(focused, performance.now()));
  const numbers = state.form.inputNumbers();
  state.inputs.forEach((id, i) => {
    Object.assign(view[id], { value: numbers[3 * i], lower: numbers[3 * i + 1],
                              upper: numbers[3 * i + 2] });
  });
  return view;
}

// A control's tooltip: where the summary key is of use, it names it.
export const tipOf = (c, description) =>
  c.kind === "input" ? `${description} ${state.measures.summaryHint}` : description;

