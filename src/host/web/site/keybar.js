// SPDX-License-Identifier: GPL-3.0-or-later
// The key bar: the PC's keys for a page without a keyboard, sticky Shift and Alt, the
// switch that makes the next touch gesture a right-button one, and the system keyboard
// for letters, digits and text. Every key goes through the page's one key listener.
"use strict";

(() => {
  const { input } = window.kestrandPage;
  const bar = document.getElementById("keybar");
  const typing = document.getElementById("typing");

  // Name (the button's accessible name), the browser's code, what the button shows, and
  // for the keypad's keys the code and digit they give with Num Lock on.
  // Eight to a row, the keypad's keys stand in its own square (Num Lock in the middle),
  // Ins and Del beside them as 0 and the point are.
  const KEYS = [
    ["Home", "Home", "Home", "Numpad7", "7"], ["Up", "ArrowUp", "\u2191", "Numpad8", "8"],
    ["PgUp", "PageUp", "PgUp", "Numpad9", "9"], ["Ins", "Insert", "Ins", "Numpad0", "0"],
    ["Esc", "Escape", "Esc"], ["Tab", "Tab", "Tab"], ["Backspace", "Backspace", "\u232b"], ["Enter", "Enter", "Enter"],
    ["Left", "ArrowLeft", "\u2190", "Numpad4", "4"], ["Num Lock", "NumLock", "Num<br>Lock"],
    ["Right", "ArrowRight", "\u2192", "Numpad6", "6"], ["Del", "Delete", "Del", "NumpadDecimal", "."],
    ["Shift", "ShiftLeft", "Shift"], ["Alt", "AltLeft", "Alt"], ["Keyboard", null, "\u2328"],
    ["Right button", null, "Right<br>button"],
    ["End", "End", "End", "Numpad1", "1"], ["Down", "ArrowDown", "\u2193", "Numpad2", "2"],
    ["PgDn", "PageDown", "PgDn", "Numpad3", "3"], ["F keys", null, "F keys"],
    ...Array.from({ length: 10 }, (_, i) => [`F${i + 1}`, `F${i + 1}`, `F${i + 1}`]),
  ];
  const REPEAT_DELAY_MS = 500, REPEAT_MS = 92;  // the PC's typematic defaults
  const SECOND_TAP_MS = 400;                    // a double tap on a switch locks it

  const buttons = new Map();
  for (const [name, code, label, padCode, digit] of KEYS) {
    const button = document.createElement("button");
    button.type = "button";
    button.setAttribute("aria-label", name);
    button.innerHTML = label;
    button.dataset.name = name;
    if (code) button.dataset.code = code;
    if (padCode) Object.assign(button.dataset, { padCode, digit });
    bar.appendChild(button);
    buttons.set(name, button);
  }
  const fKeys = KEYS.filter(([name]) => /^F\d+$/.test(name)).map(([name]) => buttons.get(name));

  // Switches: Shift and Alt for the next key or gesture, Right button for the next
  // gesture; a double tap keeps Right button on until it is tapped again.
  const latch = (name, lockable) => ({ name, on: false, locked: false, lockable, lastTap: -Infinity });
  const latches = { shift: latch("Shift", false), alt: latch("Alt", false), right: latch("Right button", true) };
  const showLatch = (l) => {
    const button = buttons.get(l.name);
    button.setAttribute("aria-pressed", String(l.on));
    button.classList.toggle("locked", l.locked);
  };
  for (const l of Object.values(latches)) showLatch(l);
  function tapLatch(l) {
    const now = performance.now();
    if (l.lockable && l.on && !l.locked && now - l.lastTap < SECOND_TAP_MS) l.locked = true;
    else if (l.on) l.on = l.locked = false;
    else l.on = true;
    l.lastTap = now;
    showLatch(l);
  }
  // Whether the switch is on for this key or gesture; a one-time switch goes off with it.
  function take(l) {
    const on = l.on;
    if (on && !l.locked) {
      l.on = false;
      showLatch(l);
    }
    return on;
  }

  let numLock = false;
  let fPage = false;
  let paged = false;
  function showPage() {
    buttons.get("F keys").hidden = !paged;
    buttons.get("F keys").setAttribute("aria-pressed", String(paged && fPage));
    for (const [name, button] of buttons) {
      if (name === "F keys") continue;
      const isF = fKeys.includes(button);
      button.hidden = paged && (isF ? !fPage : fPage);
    }
  }
  showPage();

  // The sticky modifiers go down before a key or gesture and come up after it, as a
  // finger on a real Shift or Alt key would.
  function modifiersDown() {
    const held = { shiftKey: take(latches.shift), altKey: take(latches.alt) };
    if (held.shiftKey) input.key(1, input.pressedKey("ShiftLeft", "Shift", { shiftKey: true }));
    if (held.altKey) input.key(1, input.pressedKey("AltLeft", "Alt", held));
    return held;
  }
  function modifiersUp(held) {
    if (held.altKey) input.key(2, input.pressedKey("AltLeft", "Alt", { shiftKey: held.shiftKey }));
    if (held.shiftKey) input.key(2, input.pressedKey("ShiftLeft", "Shift", {}));
  }

  // One key held from press to release, repeating while held as a PC key does.
  let held = null;
  function keyDown(button) {
    const pad = numLock && button.dataset.padCode;
    const code = pad ? button.dataset.padCode : button.dataset.code;
    // The browser names these keys as it codes them; the keypad's give their digit.
    const name = pad ? button.dataset.digit : code;
    const modifiers = modifiersDown();
    const event = input.pressedKey(code, name, { ...modifiers, numLock });
    input.key(1, event);
    const repeat = () => { input.key(1, event); held.timer = setTimeout(repeat, REPEAT_MS); };
    held = { button, event, modifiers, timer: setTimeout(repeat, REPEAT_DELAY_MS) };
    button.classList.add("down");
  }
  function keyUp() {
    if (!held) return;
    clearTimeout(held.timer);
    input.key(2, held.event);
    modifiersUp(held.modifiers);
    held.button.classList.remove("down");
    held = null;
  }

  function act(button) {
    const name = button.dataset.name;
    if (name === "Shift") tapLatch(latches.shift);
    else if (name === "Alt") tapLatch(latches.alt);
    else if (name === "Right button") tapLatch(latches.right);
    else if (name === "Keyboard") toggleTyping();
    else if (name === "F keys") { fPage = !fPage; showPage(); }
    else if (name === "Num Lock") {
      numLock = !numLock;
      button.setAttribute("aria-pressed", String(numLock));
      const event = input.pressedKey("NumLock", "NumLock", { numLock });
      input.key(1, event);
      input.key(2, event);
    }
  }
  buttons.get("Num Lock").setAttribute("aria-pressed", "false");
  const isKey = (button) => Boolean(button.dataset.code) && !["ShiftLeft", "AltLeft", "NumLock"].includes(button.dataset.code);

  // Touch and mouse: the key goes down with the finger and up with it. The button never
  // takes the focus, so the system keyboard stays open while the bar is used.
  bar.addEventListener("pointerdown", (event) => {
    const button = event.target.closest("button");
    if (!button) return;
    event.preventDefault();
    input.startAudio();
    if (isKey(button)) {
      keyUp();
      keyDown(button);
      button.setPointerCapture(event.pointerId);
    } else {
      act(button);
    }
  });
  for (const type of ["pointerup", "pointercancel", "lostpointercapture"]) bar.addEventListener(type, keyUp);
  bar.addEventListener("mousedown", (event) => event.preventDefault());
  // A key reached with Tab and given with Enter or Space from a keyboard (no pointer).
  bar.addEventListener("click", (event) => {
    const button = event.target.closest("button");
    if (!button || event.detail !== 0) return;
    if (isKey(button)) { keyDown(button); keyUp(); } else act(button);
  });
  bar.addEventListener("contextmenu", (event) => event.preventDefault());

  // The system keyboard: a focused text field whose text is taken as it is committed and
  // typed through the same mapping as a physical keyboard's (the field itself stays empty).
  function toggleTyping() {
    if (document.activeElement === typing) typing.blur();
    else typing.focus({ preventScroll: true });
  }
  typing.addEventListener("focus", () => buttons.get("Keyboard").setAttribute("aria-pressed", "true"));
  typing.addEventListener("blur", () => buttons.get("Keyboard").setAttribute("aria-pressed", "false"));
  // A character with the place a US keyboard gives it, for Alt with a letter or a digit.
  const usPlace = (character) => /^[a-z]$/i.test(character) ? `Key${character.toUpperCase()}`
    : /^[0-9]$/.test(character) ? `Digit${character}` : "";
  function typeText(text) {
    for (const character of text) {
      const modifiers = modifiersDown();
      const event = input.pressedKey(usPlace(character), character, modifiers);
      input.key(1, event);
      input.key(2, event);
      modifiersUp(modifiers);
    }
  }
  const pressNamed = (name) => { keyDown(buttons.get(name)); keyUp(); };
  typing.addEventListener("beforeinput", (event) => {
    if (event.isComposing || event.inputType === "insertCompositionText") return;
    event.preventDefault();
    if (event.inputType === "insertText" && event.data) typeText(event.data);
    else if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") pressNamed("Enter");
    else if (event.inputType === "deleteContentBackward") pressNamed("Backspace");
    else if (event.inputType === "deleteContentForward") pressNamed("Del");
  });
  // Keyboards that suggest words compose each word before committing it. The program
  // gets the word as it grows, so that a single L already draws: plain ASCII is typed at
  // once (and taken back with Backspace when the word shrinks); anything else waits for
  // the commit, when the rest of the word follows.
  let composed = "";
  const PLAIN = /^[\x20-\x7e]*$/;
  function follow(word, final) {
    let same = 0;
    while (same < composed.length && same < word.length && composed[same] === word[same]) ++same;
    const added = word.slice(same);
    if (!final && !PLAIN.test(added)) return;
    for (let i = same; i < composed.length; ++i) pressNamed("Backspace");
    typeText(added);
    composed = final ? "" : word;
  }
  typing.addEventListener("compositionstart", () => { composed = ""; });
  typing.addEventListener("input", (event) => {
    if (event.inputType === "insertCompositionText") follow(event.data || "", false);
    else if (!event.isComposing) typing.value = "";
  });
  typing.addEventListener("compositionend", (event) => {
    follow(event.data || "", true);
    typing.value = "";
  });

  window.kestrandPage.keybar = {
    show(shown) { bar.hidden = !shown; },
    get shown() { return !bar.hidden; },
    setPaged(value) {
      if (paged === value) return;
      paged = value;
      if (!paged) fPage = false;
      showPage();
    },
    get paged() { return paged; },
    // For the gestures on the canvas: the button of the next gesture, and the sticky
    // modifiers held through it.
    gestureButton: () => (take(latches.right) ? 2 : 0),
    modifiersDown,
    modifiersUp,
  };
})();
