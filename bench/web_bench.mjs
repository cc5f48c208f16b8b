// SPDX-License-Identifier: GPL-3.0-or-later
// The page against its targets, in headless Chromium on a loopback server: start-up to
// the opening menu, the page's own cost of 10,000 editor keys (from its key listener to
// the frame handed to the canvas) beside the native headless runner on the same keys, the
// site's transfer size compressed as a server sends it, and the tab's processor time while
// the program only waits. Run with `make web-bench`. The keys are timed twice on each
// fresh page: the first burst runs partly in the browser's quick first compile of the
// module, the second in the optimised code it swaps in as functions get hot.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { binary, openBrowser, play, serveSite, site, sleep } from "../tests/host/web/browser.mjs";

const kKeys = Number(process.env.KESTRAND_BENCH_KEYS || 10000);
const kRounds = Number(process.env.KESTRAND_BENCH_ROUNDS || 3);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const newDrawing = "key N\ntype 16\nkey Enter\nkey F\nkey Space\n";

// Cursor steps to and fro, then F1, whose help page shows once the last step is done.
const steps = Array.from({ length: kKeys - 1 }, (_, i) => (i % 2 ? "ArrowLeft" : "ArrowRight"));

// The page's key listeners, recorded as it registers them on the window, so that a burst
// can enter them directly: the page's own cost per key starts where its listener does,
// without the browser's making and dispatching of the events (measured apart below).
function recordKeyListeners() {
  const listeners = { keydown: [], keyup: [] };
  const add = window.addEventListener;
  window.addEventListener = function (type, listener, options) {
    if (this === window && listeners[type]) listeners[type].push(listener);
    return add.call(this, type, listener, options);
  };
  window.kestrandBenchKeyListeners = listeners;
  // One loop for every burst, so that the browser has optimised it by the time it counts.
  window.kestrandBenchEnter = (calls, events) => {
    const start = performance.now();
    for (let i = 0; i < calls.length; ++i) calls[i].call(window, events[i]);
    return performance.now() - start;
  };
}

// One burst of the page's own work: the events made beforehand and handed to the page's
// listeners in one loop (less that loop's own cost, the same loop over listeners that do
// nothing), then the program's work from the end of that loop to the help page handed to
// the canvas, less the time the program waited (yields to the browser, the wait for the
// next frame's turn).
async function pageKeysMs(page) {
  return page.evaluate(async (steps) => {
    const kestrand = window.kestrandPage.kestrand;
    const listeners = window.kestrandBenchKeyListeners;
    const paint = kestrand.paint;
    const wait = kestrand.wait;
    let sent = Infinity, waited = 0;
    kestrand.wait = function (ms) {
      const called = performance.now();
      return wait.call(this, ms).then(() => { waited += Math.max(0, performance.now() - Math.max(called, sent)); });
    };
    const helpShown = new Promise((resolve) => {
      kestrand.paint = function (...args) {
        paint.apply(this, args);
        if (window.kestrandPage.screenRow(25).includes("Press any key to return")) resolve(performance.now());
      };
    });
    // Each key's pair of events made once and handed over again at each of its steps.
    const made = new Map();
    const calls = [], events = [], nothing = [];
    const nothingDown = () => {}, nothingUp = () => {};
    for (const code of [...steps, "F1"]) {
      if (!made.has(code)) {
        made.set(code, ["keydown", "keyup"].map((type) => {
          const event = new KeyboardEvent(type, { code, key: code, bubbles: true });
          // As the listener meets it when the browser dispatches it at the window.
          Object.defineProperty(event, "target", { value: window });
          return [type, event];
        }));
      }
      for (const [type, event] of made.get(code)) {
        for (const listener of listeners[type]) {
          calls.push(listener);
          events.push(event);
          nothing.push(type === "keydown" ? nothingDown : nothingUp);
        }
      }
    }
    const loop = window.kestrandBenchEnter(nothing, events);
    const entered = window.kestrandBenchEnter(calls, events);
    // The loop runs to its end before the program takes the first key.
    sent = performance.now();
    const end = await helpShown;
    kestrand.paint = paint;
    kestrand.wait = wait;
    return { listener: entered - loop, program: end - sent - waited };
  }, steps);
}

// The browser's own share, which the page's cost leaves out: the same events made and
// dispatched at an element whose listener, registered as the page's is, does nothing.
async function dispatchOnlyMs(page) {
  return page.evaluate((steps) => {
    const target = document.createElement("div");
    const nothing = () => {};
    target.addEventListener("keydown", nothing, true);
    target.addEventListener("keyup", nothing, true);
    const start = performance.now();
    for (const code of [...steps, "F1"]) {
      target.dispatchEvent(new KeyboardEvent("keydown", { code, key: code, bubbles: true }));
      target.dispatchEvent(new KeyboardEvent("keyup", { code, key: code, bubbles: true }));
    }
    return performance.now() - start;
  }, steps);
}

// Process start-up varies by milliseconds here, so each script's time is a median of runs.
const kNativeRuns = 5;

function nativeKeysMs() {
  const folder = mkdtempSync(join(tmpdir(), "kestrand-bench-"));
  try {
    const lines = steps.map((code) => `key ${code === "ArrowLeft" ? "Left" : "Right"}`);
    writeFileSync(join(folder, "start.txt"), newDrawing);
    writeFileSync(join(folder, "keys.txt"), `${newDrawing}${lines.join("\n")}\nkey F1\n`);
    const time = (script) => median(Array.from({ length: kNativeRuns }, () => {
      const start = process.hrtime.bigint();
      execFileSync(binary, ["--headless", "--script", script], { cwd: folder });
      return Number(process.hrtime.bigint() - start) / 1e6;
    }));
    // The keys alone: the same run without them taken off.
    return time("keys.txt") - time("start.txt");
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function siteBytes() {
  let plain = 0, compressed = 0;
  for (const name of readdirSync(site)) {
    const bytes = readFileSync(join(site, name));
    plain += bytes.length;
    compressed += gzipSync(bytes, { level: 9 }).length;
  }
  return { plain, compressed };
}

const served = await serveSite();
const session = await openBrowser();
try {
  const loads = [], native = [], dispatch = [], first = [], second = [];
  let idle = 0;
  for (let round = 0; round < kRounds; ++round) {
    const page = await session.browser.newPage();
    await page.evaluateOnNewDocument(recordKeyListeners);
    await page.goto(served.url);
    // From the start of navigation to the opening menu on the canvas.
    loads.push(await page.evaluate(() => new Promise((resolve) => {
      const look = () => (window.kestrandPage && window.kestrandPage.screenRow(3).includes("New Drawing")
        ? resolve(performance.now()) : requestAnimationFrame(look));
      look();
    })));
    if (round === 0) {
      const cdp = await page.createCDPSession();
      await cdp.send("Performance.enable");
      const task = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
      await sleep(1000);
      const before = await task();
      await sleep(5000);
      idle = (await task() - before) / 5;
    }
    await play(page, newDrawing);
    dispatch.push(await dispatchOnlyMs(page));
    first.push(await pageKeysMs(page));
    await play(page, "key Esc");
    await page.waitForFunction(() => !window.kestrandPage.screenRow(25).includes("Press any key to return"), { polling: 10 });
    second.push(await pageKeysMs(page));
    native.push(nativeKeysMs());
    await page.close();
  }
  const { plain, compressed } = siteBytes();
  const ms = (values) => `${median(values).toFixed(1)} ms (${Math.min(...values).toFixed(1)} to ${Math.max(...values).toFixed(1)})`;
  const ownRows = (what, bursts) => {
    const own = bursts.map((b) => b.listener + b.program), over = median(own) / median(native);
    return [
      [`${kKeys} editor keys, page's own cost, ${what}`, ms(own), "", true],
      ["  of it, the page's listener", ms(bursts.map((b) => b.listener)), "", true],
      ["  of it, the program to the frame handed to the canvas", ms(bursts.map((b) => b.program)), "", true],
      [`page's own cost over native, ${what}`, `${over.toFixed(2)}x`, "< 2.5x", over < 2.5],
    ];
  };
  const rows = [
    ["load to the opening menu", `${median(loads).toFixed(0)} ms`, "< 1000 ms", median(loads) < 1000],
    [`${kKeys} editor keys, native runner`, ms(native), "", true],
    ...ownRows("first burst", first),
    ...ownRows("second burst", second),
    ["the same keys' DOM events, made and dispatched to a listener that does nothing", ms(dispatch), "", true],
    ["site, compressed (plain)", `${(compressed / 1e6).toFixed(2)} MB (${(plain / 1e6).toFixed(2)} MB)`, "< 1.5 MB", compressed < 1.5e6],
    ["processor time idle at the menu", `${(idle * 100).toFixed(2)} %`, "near 0", idle < 0.02],
  ];
  console.log(`| measure | median of ${kRounds} | target | met |\n|---|---|---|---|`);
  for (const [what, value, target, met] of rows) console.log(`| ${what} | ${value} | ${target} | ${met ? "yes" : "NO"} |`);
} finally {
  await session.close();
  served.server.close();
}
