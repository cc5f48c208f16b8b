// SPDX-License-Identifier: GPL-3.0-or-later
// The commands people look for on a page: Save, Print and Help, given to the program as
// its keys (F2 or F3, F10, F1) and enabled only while the editor waits for a command;
// and full screen, which the window has as Alt-Enter.
"use strict";

(() => {
  const { input } = window.kestrandPage;
  const canvas = document.getElementById("screen");
  const typing = document.getElementById("typing");
  const save = document.getElementById("save");
  const print = document.getElementById("print");
  const help = document.getElementById("help");
  const fullscreen = document.getElementById("fullscreen");
  let named = false;

  window.addEventListener("kestrand-reading", (event) => {
    const { command } = event.detail;
    named = event.detail.named;
    for (const button of [save, print, help]) button.disabled = !command;
    save.title = named ? "F2: save under the drawing's name" : "F3: save under a new name";
  });

  function give(code) {
    const event = input.pressedKey(code, code);
    input.key(1, event);
    input.key(2, event);
    // Typing goes on where it went before: the system keyboard's field, else the canvas.
    if (document.activeElement !== typing) canvas.focus({ preventScroll: true });
  }
  // The button's own press does not take the focus from the system keyboard's field.
  for (const button of [save, print, help]) {
    button.addEventListener("pointerdown", (event) => { if (document.activeElement === typing) event.preventDefault(); });
  }
  save.addEventListener("click", () => give(named ? "F2" : "F3"));
  print.addEventListener("click", () => give("F10"));
  help.addEventListener("click", () => give("F1"));

  const root = document.documentElement;
  if (!root.requestFullscreen) fullscreen.hidden = true;
  fullscreen.addEventListener("click", () => {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else root.requestFullscreen({ navigationUI: "hide" }).catch(() => {});
    canvas.focus({ preventScroll: true });
  });
  document.addEventListener("fullscreenchange", () => {
    fullscreen.textContent = document.fullscreenElement ? "Leave full screen" : "Full screen";
  });
})();
