// Building from the table: the controls in the table's order, their
// places, names and descriptions, and the installable manifest.

import { $, ONE_COLUMN, frame, state, tipOf } from "./state.mjs";

// The controls, built from the core's table in its order. Each element
// takes its control's name as its id; the window's layout places it (or the
// box around it) by the table's place, the one-column layout by its order.
export const SVG = "http://www.w3.org/2000/svg";

export function filled(el, attributes, children) {
  for (const [name, value] of Object.entries(attributes)) el.setAttribute(name, value);
  el.append(...children);
  return el;
}

export const element = (tag, attributes = {}, ...children) =>
  filled(document.createElement(tag), attributes, children);

export const svgElement = (tag, attributes = {}) =>
  filled(document.createElementNS(SVG, tag), attributes, []);

// The places, as one style sheet of custom properties that the window's
// layout reads and the one-column layout leaves unread.
export function placesSheet() {
  const place = (id, left, top, width, height) =>
    `#${id}{--left:${left}px;--top:${top}px` +
    (width ? `;--width:${width}px;--height:${height}px}` : "}");
  const rules = [`#frmMain{--form-width:${state.measures.width}px;--form-height:${state.measures.height}px}`,
                 `#frmMain.bandShown{--form-height:${state.measures.openHeight}px}`];
  // The notices lie over the top of the picture, where they cover no control.
  const picture = state.controls.find((c) => c.kind === "picture");
  rules.push(place("notices", picture.left, picture.top));
  rules.push(`#notices{--width:${picture.width}px}`);
  for (const c of state.controls) {
    if (c.captionName) rules.push(place(c.captionName, c.captionLeft, c.captionTop));
    const boxed = ["input", "checkBox", "details", "datePicker"].includes(c.kind);
    rules.push(place(boxed ? `${c.name}Box` : c.name, c.left, c.top, c.width, c.height));
  }
  return element("style", {}, rules.join("\n"));
}

// The text fields take no corrections. On-screen keyboards: whole-number
// fields get the digit pad; the mass, latitude and longitude take a
// separator, a minus sign and an exponent, which only the full keyboard has
// on every phone. Enter is "done": in one column it leaves the field.
export const PLAIN_TEXT = { type: "text", autocomplete: "off", autocapitalize: "none",
                     autocorrect: "off", spellcheck: "false" };

export const BUILD = {
  list: (c) => element("select", { id: c.name }),
  input: (c) => element("div", { class: "numeric", id: `${c.name}Box` },
    element("input", { id: c.name, ...PLAIN_TEXT, inputmode: c.whole ? "numeric" : "text",
                       enterkeyhint: "done", role: "spinbutton",
                       "aria-keyshortcuts": `Alt+${state.measures.summaryKey}` }),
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
  // The date and the time as fields of parts, the same in every browser
  // (parts_field.mjs); the date's calendar button opens the browser's own
  // picker, on a date input kept out of sight and out of the tab cycle.
  datePicker: (c) => element("div", { class: "picker", id: `${c.name}Box` },
    element("input", { id: c.name, ...PLAIN_TEXT, inputmode: "numeric",
                       "aria-keyshortcuts": "Alt+ArrowDown F4" }),
    element("button", { id: `${c.name}Open`, type: "button", tabindex: "-1",
                        "aria-label": "Calendar", title: "Calendar" }),
    element("input", { id: `${c.name}Calendar`, type: "date", tabindex: "-1",
                       "aria-hidden": "true", min: state.measures.firstDate,
                       max: state.measures.lastDate })),
  timePicker: (c) => element("input", { id: c.name, ...PLAIN_TEXT, inputmode: "numeric" }),
  // A satellite's set, typed or pasted: several lines, as written.
  setBox: (c) => element("textarea", { id: c.name, class: "setBox", wrap: "off", spellcheck: "false",
                                       autocomplete: "off", autocapitalize: "none",
                                       autocorrect: "off" }),
  button: (c) => {
    const at = c.accessKey ? c.caption.indexOf(c.accessKey) : -1;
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
    // Each mark on a ring of the ground, the core's sizes, so that it stands
    // out on the body and the orbit whatever the scheme (the arrow's ring is
    // its stroke).
    const { markDiameter, markRing } = state.measures;
    const r = markDiameter / 2;
    // Over the body the orbit runs in a ring of the ground, as in the
    // window, which stands out on the body whatever the scheme.
    const clip = svgElement("clipPath", { id: `${c.name}BodyClip` });
    clip.append(svgElement("circle", { id: `${c.name}BodyClipDisc` }));
    svg.append(title, svgElement("desc", { id: `${c.name}Desc` }), clip,
               svgElement("circle", { id: `${c.name}Body` }),
               svgElement("polygon", { id: `${c.name}PathRing`, "clip-path": `url(#${c.name}BodyClip)` }),
               svgElement("polygon", { id: `${c.name}Path` }),
               svgElement("polygon", { id: `${c.name}ObjectRing`, class: "ring",
                                       "stroke-width": `${2 * markRing}` }),
               svgElement("polygon", { id: `${c.name}Object` }),
               svgElement("circle", { id: `${c.name}PeriRing`, class: "ring", r: `${r + markRing}` }),
               svgElement("circle", { id: `${c.name}ApoRing`, class: "ring", r: `${r + markRing}` }),
               svgElement("circle", { id: `${c.name}Peri`, r: `${r}` }),
               svgElement("circle", { id: `${c.name}Apo`, r: `${r - 1}` }),
               svgElement("polygon", { id: `${c.name}Arrow`, "stroke-width": `${2 * markRing}` }));
    return svg;
  },
};

export function buildControls() {
  document.head.append(placesSheet());
  const built = document.createDocumentFragment();
  for (const c of state.controls) {
    // The band's parts show only while the band is shown (More).
    const parts = [];
    if (c.captionName) parts.push(element("label", { id: c.captionName, for: c.name }, c.caption));
    // In one column an input's range stands under its caption, where a
    // finger user sees it (the window's layout keeps it in the tooltip).
    if (c.kind === "input") parts.push(element("span", { id: `${c.name}Range`, class: "range" }));
    parts.push(BUILD[c.kind](c));
    if (c.band) for (const part of parts) part.classList.add("band");
    built.append(...parts);
  }
  // Each input's notice: under the picture's top in the window's layout,
  // under its field in one column (placeNotices).
  built.append(element("p", { id: "faultAlert", class: "notice fault", role: "alert" }),
               element("div", { id: "notices" }),
               element("span", { id: "staleWords", hidden: "" }, state.measures.staleWords),
               element("span", { id: "linesWords", hidden: "" }),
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
  for (const c of state.controls.filter((c) => c.kind === "input" || c.kind === "setBox")) {
    $(c.name).setAttribute("aria-describedby", `${c.name}Notice`);
    $("notices").append(element("p", { id: `${c.name}Notice`, class: "notice",
                                       "aria-live": "polite" }));
  }
  const named = (...kinds) => state.controls.filter((c) => kinds.includes(c.kind)).map((c) => c.name);
  state.inputs = named("input");
  state.inputParts = state.inputs.map((id) => ({ id, el: $(id), notice: $(`${id}Notice`),
                                      range: $(`${id}Range`), written: {} }));
  state.results = named("result");
  state.details = named("details");
  state.plainTexts = named("text", "details");
  state.outputs = named("result", "text", "details");
  state.lists = named("list");
  state.setBoxes = named("setBox");
  state.tabCycle = state.controls.filter((c) => c.tab > 0).sort((a, b) => a.tab - b.tab).map((c) => c.name);
  state.picture = state.controls.find((c) => c.kind === "picture");
}

export function placeNotices() {
  for (const id of [...state.inputs, ...state.setBoxes]) {
    const notice = $(`${id}Notice`);
    if (ONE_COLUMN.matches) ($(`${id}Box`) ?? $(id)).after(notice);
    else $("notices").append(notice);
  }
}

// Each control's name and description for screen readers, and its tooltip.
export function describeControls() {
  for (const c of state.controls) {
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
export async function linkManifest() {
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
  const link = element("link", { rel: "manifest" });
  // A manifest has one background: the face of the scheme in use, written
  // again when the scheme changes.
  const write = () => {
    const face = getComputedStyle(document.documentElement).getPropertyValue("--face").trim();
    const manifest = {
      name: "Tarvelo", short_name: "Tarvelo", start_url: page, scope: page, id: page,
      display: "standalone", background_color: face, theme_color: face, icons,
    };
    link.href = "data:application/manifest+json," + encodeURIComponent(JSON.stringify(manifest));
  };
  write();
  document.head.append(link);
  matchMedia("(prefers-color-scheme: dark)").addEventListener("change", write);
}
