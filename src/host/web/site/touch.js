// SPDX-License-Identifier: GPL-3.0-or-later
// Touch on the canvas as the mouse the program knows: one finger is the left button and
// a long press the right one. A touch is held back until it says which it is: moving
// makes it a left drag from where it started, lifting it soon a left click (a second tap
// soon after is the double click), holding it still a right press there.
"use strict";

(() => {
  const { input, keybar } = window.kestrandPage;
  const canvas = document.getElementById("screen");
  const typing = document.getElementById("typing");
  const MOVE = 3, PRESS = 4, RELEASE = 5;
  const LEFT = 0, RIGHT = 2;
  const SLOP_PX = 8;           // a finger moving less than this is still holding still
  const LONG_PRESS_MS = 500;
  // A touch this soon after a tap is the second click of a double click: it goes down at
  // once, so that the two presses fall inside the program's click test (about 0.27 s).
  const SECOND_TAP_MS = 300;
  // Sticky Shift stays down this long after a tap, for a second tap to make a double click
  // with it and for the program to read it after its click test.
  const MODIFIERS_LINGER_MS = 600;

  let gesture = null;
  let lastTapEnd = -Infinity;
  let lingering = null;

  const touches = (event) => event.pointerType !== "mouse";
  const mouse = (kind, button, at) => input.mouse(kind, button, at.x, at.y);
  function begin(g) {
    clearTimeout(g.timer);
    g.down = true;
    mouse(MOVE, g.button, g.start);
    mouse(PRESS, g.button, g.start);
  }

  function modifiersForGesture() {
    if (!lingering) return keybar.modifiersDown();
    clearTimeout(lingering.timer);
    const { modifiers } = lingering;
    lingering = null;
    return modifiers;
  }
  function modifiersAfterGesture(modifiers, tapped) {
    if (!modifiers.shiftKey && !modifiers.altKey) return;
    if (!tapped) {
      keybar.modifiersUp(modifiers);
      return;
    }
    lingering = { modifiers, timer: setTimeout(() => { lingering = null; keybar.modifiersUp(modifiers); }, MODIFIERS_LINGER_MS) };
  }

  canvas.addEventListener("pointerdown", (event) => {
    if (!touches(event) || gesture) return;
    event.preventDefault();
    input.startAudio();
    // The system keyboard stays open while the drawing is touched.
    if (document.activeElement !== typing) canvas.focus({ preventScroll: true });
    canvas.setPointerCapture(event.pointerId);
    const button = keybar.gestureButton();
    const g = { id: event.pointerId, start: { x: event.clientX, y: event.clientY }, button, down: false, timer: 0 };
    g.modifiers = modifiersForGesture();
    gesture = g;
    // The pointer goes to the finger at once; only the button waits.
    mouse(MOVE, button, g.start);
    if (button === RIGHT || performance.now() - lastTapEnd < SECOND_TAP_MS) {
      begin(g);
    } else {
      g.timer = setTimeout(() => { g.button = RIGHT; begin(g); }, LONG_PRESS_MS);
    }
  });

  canvas.addEventListener("pointermove", (event) => {
    const g = gesture;
    if (!g || event.pointerId !== g.id) return;
    event.preventDefault();
    const at = { x: event.clientX, y: event.clientY };
    if (!g.down) {
      if (Math.hypot(at.x - g.start.x, at.y - g.start.y) < SLOP_PX) return;
      begin(g);
    }
    mouse(MOVE, g.button, at);
  });

  function end(event) {
    const g = gesture;
    if (!g || event.pointerId !== g.id) return;
    event.preventDefault();
    gesture = null;
    const tapped = !g.down;
    if (tapped) begin(g);
    mouse(RELEASE, g.button, tapped ? g.start : { x: event.clientX, y: event.clientY });
    lastTapEnd = tapped && event.type === "pointerup" ? performance.now() : -Infinity;
    modifiersAfterGesture(g.modifiers, tapped);
  }
  canvas.addEventListener("pointerup", end);
  canvas.addEventListener("pointercancel", end);
})();
