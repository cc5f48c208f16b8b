// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: the canvas, input queued for the host to take as the
// program reads it, tones, drive C, downloads, and the start of the module.
"use strict";

(() => {
  const canvas = document.getElementById("screen");
  const context = canvas.getContext("2d");
  const image = context.createImageData(canvas.width, canvas.height);
  const words = new Uint32Array(image.data.buffer);
  const message = document.getElementById("message");
  const where = document.getElementById("where");
  const say = (text) => { message.textContent = text; };
  const drive = new KestrandDrive(say);
  const units = new KestrandUnits(document.getElementById("units"), () => canvas.focus());
  let colours = null;
  let audio = null;
  let module = null;
  let ended = false;  // the program's QUIT: nothing of it may be called into after
  let wake = null;

  // Modifier flags as host/web/page_keys.h reads them. Num Lock is read from the browser
  // only where it can have changed or matters (reading it on every key costs more than
  // the rest of the listener); unknown again whenever the page loses the focus.
  // A printable character made with AltGr (or the Ctrl+Alt that Windows browsers report
  // for it) is that character; a Mac's Option makes characters and Alt commands alike,
  // and the host picks by whether the program reads text.
  const LEFT_SHIFT = 1, RIGHT_SHIFT = 2, CTRL = 4, ALT = 8, NUM_LOCK = 16, ALT_GRAPH = 32, OPTION = 64;
  const mac = /^(Mac|iPhone|iPad|iPod)/.test(navigator.platform);
  let leftShift = false, rightShift = false, numLock = null;
  const modifiers = (event, code, printable) => {
    if (numLock === null || code === "NumLock" || code.startsWith("Numpad")) {
      numLock = Boolean(event.getModifierState && event.getModifierState("NumLock"));
    }
    const altGraph = printable && ((event.getModifierState && event.getModifierState("AltGraph")) ||
      (event.ctrlKey && event.altKey));
    return (leftShift ? LEFT_SHIFT : 0) | (rightShift ? RIGHT_SHIFT : 0) |
      (event.ctrlKey ? CTRL : 0) | (event.altKey ? ALT : 0) | (numLock ? NUM_LOCK : 0) |
      (altGraph ? ALT_GRAPH : 0) | (mac && printable && event.altKey && !altGraph ? OPTION : 0);
  };

  // A yield that lets the browser run what is due, without a timer's clamping.
  const channel = new MessageChannel();
  let yielded = null;
  channel.port1.onmessage = () => { const resolve = yielded; yielded = null; if (resolve) resolve(); };

  // Input in arrival order, in columns that grow by doubling and are reused once the
  // host has taken everything: a burst of thousands of events allocates nothing per event.
  const events = {
    size: 0,
    head: 0,
    tail: 0,
    kinds: new Int32Array(0),
    numbers: new Int32Array(0),   // modifiers, character, button for each event
    places: new Float64Array(0),  // x, y for each event
    codes: [],
    push(kind, code, modifiers, character, button, x, y) {
      if (this.tail === this.size) this.grow();
      const at = this.tail++;
      this.kinds[at] = kind;
      this.codes[at] = code;
      this.numbers[3 * at] = modifiers;
      this.numbers[3 * at + 1] = character;
      this.numbers[3 * at + 2] = button;
      this.places[2 * at] = x;
      this.places[2 * at + 1] = y;
    },
    grow() {
      const size = Math.max(256, 2 * this.size);
      const grown = (old, per) => { const column = new old.constructor(size * per); column.set(old); return column; };
      this.kinds = grown(this.kinds, 1);
      this.numbers = grown(this.numbers, 3);
      this.places = grown(this.places, 2);
      this.size = size;
    },
    // The oldest event's index, taken off the queue; -1 when there is none. Its fields
    // stay readable until the next push.
    take() {
      if (this.head === this.tail) return -1;
      const at = this.head++;
      if (this.head === this.tail) this.head = this.tail = 0;
      return at;
    },
    get length() { return this.tail - this.head; },
  };

  const kestrand = {
    events,
    wait(ms) {
      if (this.events.length) return Promise.resolve();
      if (ms <= 0) return new Promise((resolve) => { yielded = resolve; channel.port2.postMessage(0); });
      return new Promise((resolve) => {
        const timer = setTimeout(() => { wake = null; resolve(); }, ms);
        wake = () => { clearTimeout(timer); wake = null; resolve(); };
      });
    },
    paint(indices, palette) {
      if (!colours) {
        colours = new Uint32Array(16);
        for (let i = 0; i < 16; ++i) {
          colours[i] = (0xff000000 | palette[3 * i + 2] << 16 | palette[3 * i + 1] << 8 | palette[3 * i]) >>> 0;
        }
      }
      for (let i = 0; i < indices.length; ++i) words[i] = colours[indices[i]];
      context.putImageData(image, 0, 0);
      if (loading) loading = KestrandLoading.done();
    },
    tone(frequency, seconds) {
      if (!audio || frequency <= 0 || seconds <= 0) return;
      const oscillator = audio.createOscillator();
      const gain = audio.createGain();
      oscillator.type = "square";
      oscillator.frequency.value = frequency;
      gain.gain.value = 0.08;
      oscillator.connect(gain).connect(audio.destination);
      oscillator.start();
      oscillator.stop(audio.currentTime + seconds);
    },
    async mountDrive(folder, fs, idbfs) {
      const kept = await drive.mount(folder, fs, idbfs);
      const isPrivate = kept && privateWindow();
      where.textContent = !kept
        ? "This browser refuses the page storage: nothing saved now will be kept, and saves fail as on a full disk."
        : isPrivate
          ? "This is a private window: drawings in drive C last only as long as the window stays open (Download keeps a copy)."
          : `Drawings are kept in this browser's storage for ${location.origin} (drive C); in a private window only until it closes.`;
      if (kept && !isPrivate) {
        drive.persisted.then((persisted) => {
          if (!persisted) where.textContent += " The browser may clear them when space runs short: installing the page, or Download, keeps them safe.";
        });
      }
      mounted();
      return kept;
    },
    async firstDrawing() {
      await launching;
      asked = true;
      const name = firstDrawing;
      return name || "";
    },
    driveChanged() { return drive.pending(); },
    syncDrive() { return drive.keep(); },
    async offerPrint(dots, counts, paper) {
      try {
        await KestrandLazy.load("print.js");
        const bytes = await KestrandPrint.pdf(dots, counts, paper);
        const name = KestrandPrint.nextName();
        offer(new Blob([bytes], { type: "application/pdf" }), name);
        say(`The print is offered as ${name}.`);
        return true;
      } catch (error) {
        say(`The print could not be made: ${error.message}`);
        return false;
      }
    },
    programEnded() {
      ended = true;
      module = null;
      units.attach(null);
      say("Kestrand has ended. Reload the page to start it again.");
    },
    // What the program reads keys for: 0 nothing the page offers, 1 a text field with
    // `room` characters left, 2 the editor's next command.
    reading(kind, room) {
      reading = { field: kind === 1, room: kind === 1 ? room : 0, command: kind === 2 };
      window.dispatchEvent(new CustomEvent("kestrand-reading", { detail: { ...reading, named } }));
    },
    title(text, drawingNamed) {
      document.title = text;
      named = drawingNamed;
      window.dispatchEvent(new CustomEvent("kestrand-reading", { detail: { ...reading, named } }));
    },
  };
  let reading = { field: false, room: 0, command: false };
  let named = false;

  // Browsers hide a private window; one that has no service workers in a secure context
  // (as Firefox's private windows have none) gives itself away. Elsewhere the line says
  // what a private window would do.
  const privateWindow = () => window.isSecureContext && !("serviceWorker" in navigator);

  function queue(kind, code, modifiers, character, button, x, y) {
    events.push(kind, code, modifiers, character, button, x, y);
    if (wake) wake();
  }

  function offer(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // Browsers start sound only after the user has done something on the page.
  function startAudio() {
    if (audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (Context) audio = new Context();
  }

  // Keys go to the program, the browser's own (F1, F3, F5, F10, Alt menus, Backspace,
  // Tab) included, unless the user is in one of the page's own controls.
  const inControls = (event) => event.target instanceof Element && event.target.closest("#controls, #keybar, dialog");
  const onPage = (event) => event.target === window || event.target === document.body || event.target === canvas;
  function key(kind, event) {
    if (!onPage(event) && inControls(event)) return;
    // An input method's keys belong to its text, which the system keyboard's field takes.
    if (event.isComposing || event.keyCode === 229) return;
    // The browser's own paste shortcuts are let through, for the paste event below.
    if (isPasteKey(event)) return;
    if (kind === 1 && event.ctrlKey && event.code === "F6") {
      event.preventDefault();
      leaveCanvas(event.shiftKey);
      return;
    }
    event.preventDefault();
    event.stopPropagation();
    const code = event.code;
    if (code === "ShiftLeft") leftShift = kind === 1;
    if (code === "ShiftRight") rightShift = kind === 1;
    const name = event.key;
    const first = name.codePointAt(0);
    const single = name.length === (first > 0xffff ? 2 : 1) ? first : 0;
    queue(kind, code, modifiers(event, code, single >= 0x20 && single !== 0x7f), single, 0, 0, 0);
  }
  const isPasteKey = (event) => (event.ctrlKey || event.metaKey) && !event.altKey && event.code === "KeyV";
  // Ctrl+F6 (a key the program does not use) leaves the canvas for the page's controls.
  function leaveCanvas(backwards) {
    const controls = [...document.querySelectorAll("#controls button:not([disabled]), #controls select, #keybar button")]
      .filter((control) => control.offsetParent !== null);
    const next = backwards ? controls[controls.length - 1] : controls[0];
    if (next) next.focus();
  }
  window.addEventListener("keydown", (event) => { if (!audio) startAudio(); key(1, event); }, true);
  window.addEventListener("keyup", (event) => key(2, event), true);
  window.addEventListener("blur", () => { leftShift = rightShift = false; numLock = null; });

  function pictureAt(event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.min(Math.max((event.clientX - box.left) / box.width, 0), 1 - 1e-9) * canvas.width;
    const y = Math.min(Math.max((event.clientY - box.top) / box.height, 0), 1 - 1e-9) * canvas.height;
    return { x, y };
  }
  const mouse = (kind, event) => {
    const { x, y } = pictureAt(event);
    queue(kind, "", 0, 0, event.button, x, y);
  };

  // Text pasted while the program reads a text field goes in as typed keys, as far as the
  // field has room; at any other time it is refused, so pasted text never runs as commands.
  document.addEventListener("paste", (event) => {
    if (inControls(event)) return;
    event.preventDefault();
    const text = event.clipboardData ? event.clipboardData.getData("text/plain") : "";
    if (!reading.field) {
      say("A paste goes only into a text field (a label, a file name, a width): nothing was typed.");
      return;
    }
    const characters = [...text.replace(/[\r\n\t]+/g, " ")].filter((c) => c >= " ").slice(0, reading.room);
    reading.room -= characters.length;
    for (const character of characters) typeCharacter(character);
  }, true);
  // One pasted character as a key without a place of its own, through the same mapping
  // as a physical key.
  function typeCharacter(character) {
    const event = pressedKey("", character);
    key(1, event);
    key(2, event);
  }
  // A key event of the page's own (the key bar, the system keyboard's text) as the key
  // listener reads one from the browser.
  function pressedKey(code, name, { shiftKey = false, altKey = false, numLock: numLockOn = null } = {}) {
    return {
      code, key: name, shiftKey, altKey, ctrlKey: false, metaKey: false, repeat: false, target: canvas,
      getModifierState: (which) => (which === "NumLock" ? (numLockOn === null ? Boolean(numLock) : numLockOn) : false),
      preventDefault() {}, stopPropagation() {},
    };
  }
  canvas.addEventListener("mousemove", (event) => mouse(3, event));
  // A finger's pointer goes where it touched at once: the browser's mouse events for a tap
  // come only after the finger has lifted, a frame or more later.
  canvas.addEventListener("pointerdown", (event) => { if (event.pointerType !== "mouse") mouse(3, event); });
  canvas.addEventListener("mousedown", (event) => {
    startAudio();
    canvas.focus();
    event.preventDefault();
    mouse(4, event);
  });
  // A drag that leaves the canvas still ends when the button comes up.
  window.addEventListener("mouseup", (event) => {
    if (event.target !== canvas && inControls(event)) return;
    mouse(5, event);
  });
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());

  // Opening from the computer: the chooser, or files dropped anywhere on the page.
  const rules = {
    // Direct calls: the module's ccall would wait for the paused program.
    driveNames(folder) {
      const size = folder.length * 4 + 1;
      const at = module._malloc(size);
      module.stringToUTF8(folder, at, size);
      const lines = module.UTF8ToString(module._kestrand_drive_names(at));
      module._free(at);
      return lines;
    },
    largestDrawing() { return module._kestrand_largest_drawing(); },
    isDrawing(bytes) {
      const at = module._malloc(bytes.length || 1);
      module.HEAPU8.set(bytes, at);
      const ok = module._kestrand_is_drawing(at, bytes.length) !== 0;
      module._free(at);
      return ok;
    },
  };
  drive.rules = rules;
  const openFiles = (files) => { if (module && files.length) drive.open(files, rules, (q) => window.confirm(q)); };
  const chooser = document.getElementById("open-file");
  document.getElementById("open").addEventListener("click", () => chooser.click());
  chooser.addEventListener("change", () => { openFiles([...chooser.files]); chooser.value = ""; canvas.focus(); });
  chooser.addEventListener("cancel", () => canvas.focus());
  document.addEventListener("dragover", (event) => event.preventDefault());
  document.addEventListener("drop", (event) => {
    event.preventDefault();
    openFiles([...event.dataTransfer.files]);
  });

  // Downloads give back exactly the stored bytes.
  const list = document.getElementById("download-list");
  const entries = document.getElementById("drawings");
  document.getElementById("download").addEventListener("click", () => {
    entries.replaceChildren();
    const names = drive.folder ? drive.drawings() : [];
    if (!module) entries.textContent = "Kestrand is still starting: drive C is not open yet.";
    else if (!names.length) entries.textContent = "No drawings yet.";
    for (const name of names) {
      const item = document.createElement("li");
      const button = document.createElement("button");
      button.textContent = name;
      button.addEventListener("click", () => {
        offer(new Blob([drive.read(name)], { type: "application/octet-stream" }), name);
        list.close();
        canvas.focus();
      });
      item.appendChild(button);
      entries.appendChild(item);
    }
    list.showModal();
  });
  list.addEventListener("close", () => canvas.focus());

  // As the window asks before it closes over unsaved changes, the browser asks before the
  // tab goes (in its own words: browsers show no text of the page's).
  window.addEventListener("beforeunload", (event) => {
    if (!restarting && module && module._kestrand_unsaved_changes()) {
      event.preventDefault();
      event.returnValue = "";
    }
  });

  // Drawings from outside (a launch by the system, a link) open in the editor: the program
  // starts on one as `kestrand PLAN.KTR` does, or, once it runs, starts again on it (asking
  // first over unsaved changes), since the program opens a drawing only from its own menus.
  const kOpenFirst = "kestrand-open-first";
  let loading = true, asked = false, firstDrawing = null, restarting = false, launching = Promise.resolve(), mounted;
  const driveMounted = new Promise((resolve) => { mounted = resolve; });
  try {
    firstDrawing = sessionStorage.getItem(kOpenFirst);
    sessionStorage.removeItem(kOpenFirst);
  } catch (e) { /* no storage for the tab: the opening menu */ }
  const programRules = async () => { await driveMounted; return rules; };
  function openInEditor(name) {
    if (!asked) {
      firstDrawing = name;
      say("");
      return;
    }
    if (module._kestrand_unsaved_changes() &&
        !window.confirm(`The drawing in the editor has unsaved changes. Open ${name} anyway?`)) {
      say(`${name} is in drive C: load it with Load Drawing.`);
      return;
    }
    try {
      sessionStorage.setItem(kOpenFirst, name);
    } catch (e) {
      say(`${name} is in drive C: load it with Load Drawing.`);
      return;
    }
    restarting = true;
    location.replace(location.pathname + location.search);
  }
  KestrandInstalled.launches((handles) => {
    launching = launching.then(async () => {
      const files = await Promise.all([...handles].map((handle) => handle.getFile()));
      const taken = await drive.open(files, await programRules(), (question) => window.confirm(question));
      if (taken.length) openInEditor(taken[0]);
    }).catch((error) => say(`The drawing could not be opened: ${error.message}`));
  });
  KestrandShare.attach({ drive, say, rules: programRules, openInEditor });

  canvas.focus();
  // What the tests and the benchmark read: a screen row (1-25) as the program wrote it.
  const screenRow = (row) => (module ? module.UTF8ToString(module._kestrand_screen_row(row - 1)) : "");
  // The page's own inputs (touch, the key bar, the system keyboard) come in through the
  // same doors as the browser's mouse and keys.
  const input = {
    key, pressedKey,
    mouse: (kind, button, clientX, clientY) => mouse(kind, { button, clientX, clientY }),
    startAudio,
  };
  window.kestrandPage = { kestrand, drive, screenRow, input };
  const start = () => KestrandLoading.start(() => StartKestrand({ kestrand, print: (text) => console.log(text), printErr: (text) => console.warn(text) }))
    .then((instance) => {
      if (ended) return;
      module = instance;
      units.attach(instance);
      KestrandInstalled.register(say);
    })
    .catch((error) => { KestrandLoading.failed(error); say(""); });
  // One tab at a time: each keeps a copy of drive C, and a second one's syncs would take
  // away what the first had saved. The lock goes with the tab, so a reload gets it back.
  if (navigator.locks) {
    const waiting = setTimeout(() => say("Kestrand is open in another tab of this browser: it starts here once that tab is closed."), 500);
    navigator.locks.request("kestrand-drive-c", () => {
      clearTimeout(waiting);
      say("");
      start();
      return new Promise(() => {});
    });
  } else {
    start();
  }
})();
