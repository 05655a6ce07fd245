// Copy and share: the clipboard with its spoken confirmation, Copy all,
// and the system's share sheet.

import { $, state, viewOf } from "./state.mjs";
import { confirm, writeLink } from "./page.mjs";

// Puts the text on the clipboard and says so; where the clipboard cannot
// be written (an insecure page), the selection is copied instead.
export async function copyText(text, confirmation) {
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

// A short confirmation, seen at the top of the screen and spoken politely.
export function confirmCopy(words) {
  confirm(words);
}

// The lines and the epoch as they stand, to paste into a simulation; with
// the band open, the anomaly's lines and the time from periapsis too.
export function copyAll() {
  const view = viewOf("");
  const band = view.bandShown ? [view.edtAnomDetails] : [];
  const time = view.bandShown ? [`Time from periapsis ${view.TimePeri.display} s`] : [];
  copyText([view.edtPeriDetails, view.edtApoDetails, ...band, view.edtMJD, ...time].join("\n"),
           "Copied");
}

// The system's share sheet where there is one; the link copied otherwise.
export async function share() {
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

export function bindCopyBar() {
  const view = () => viewOf("");
  $("btnCopyMJD").addEventListener("click", () => copyText(view().edtMJD, "Copied"));
  $("btnCopyAll").addEventListener("click", copyAll);
  $("btnShare").addEventListener("click", share);
}
