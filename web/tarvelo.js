// The page's entry: the core started, the controls built from its control
// table, each bound to the core's form so that its events reach the form as
// its user actions, and mirror() showing the form's texts and states again;
// then the link opened and followed. Every number, bound, refusal and word
// comes from the core. The other modules: core_code.mjs (the core's code,
// inflated), state.mjs (the one state object), page.mjs (the bridge to
// the core), build.mjs, render.mjs, input.mjs, parts_field.mjs, share.mjs
// and link.mjs.

import { coreCode } from "./core_code.mjs";
import { $, ONE_COLUMN, frame, state } from "./state.mjs";
import { act, clock, localeSeparator, openLink, writeLink } from "./page.mjs";
import { buildControls, describeControls, linkManifest, placeNotices } from "./build.mjs";
import { bindCopyBar } from "./share.mjs";
import { bindAltKeys, bindAsElements, bindDate, bindDetails, bindInput, bindList, bindMore, bindNotices, bindNow, bindResult, bindRetrograde, bindSetBox, bindTabCycle, bindTaps, bindTime } from "./input.mjs";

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
  state.core = await TarveloCore({ wasmBinary: await coreCode("coreCode") });
  state.form = new state.core.Form(localeSeparator());
  ({ controls: state.controls, measures: state.measures } = JSON.parse(state.core.formTable()));
  buildControls();
  placeNotices();
  ONE_COLUMN.addEventListener("change", placeNotices);
  describeControls();
  state.inputs.forEach(bindInput);
  state.results.forEach(bindResult);
  state.details.forEach(bindDetails);
  state.lists.forEach(bindList);
  bindRetrograde("chbRetrograde");
  bindDate("dtpDate");
  bindTime("dtpTime");
  bindNow("btnNow");
  bindMore("btnMore");
  state.setBoxes.forEach(bindSetBox);
  bindAsElements("btnAsElements");
  bindCopyBar();
  bindTabCycle();
  bindAltKeys();
  bindNotices();
  bindTaps();
  keepPlaceAcrossResizes();
  addEventListener("languagechange",
                   () => act(() => state.form.changeDecimalSeparator(localeSeparator())));

  act(() => state.form.start(clock()));
  openLink();
  writeLink();
  addEventListener("pagehide", () => { if (state.linkTimer) writeLink(); });
  // A link pasted into the open tab shows its orbit, as opening it would:
  // a fresh form, then the link. The page's own rewrites raise no event.
  addEventListener("hashchange", () => {
    state.form.delete();
    state.form = new state.core.Form(localeSeparator());
    act(() => state.form.start(clock()));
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
