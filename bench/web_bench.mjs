// The page against its targets, in headless Chromium on a loopback server: start-up to
// the opening menu, 10,000 editor keys beside the native headless runner on the same
// keys, the site's transfer size compressed as a server sends it, and the tab's processor
// time while the program only waits. Run with `make web-bench`. The keys are timed twice
// on each fresh page: the first burst runs partly in the browser's quick first compile of
// the module, the second in the optimised code it swaps in as functions get hot.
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

async function pageKeysMs(page) {
  return page.evaluate(async (steps) => {
    const kestrand = window.kestrandPage.kestrand;
    const paint = kestrand.paint;
    const helpShown = new Promise((resolve) => {
      kestrand.paint = function (...args) {
        paint.apply(this, args);
        if (window.kestrandPage.screenRow(25).includes("Press any key to return")) resolve(performance.now());
      };
    });
    const send = (code) => {
      window.dispatchEvent(new KeyboardEvent("keydown", { code, key: code, bubbles: true }));
      window.dispatchEvent(new KeyboardEvent("keyup", { code, key: code, bubbles: true }));
    };
    const start = performance.now();
    for (const code of steps) send(code);
    send("F1");
    // The loop runs to its end before the program takes the first key.
    const sent = performance.now();
    const end = await helpShown;
    kestrand.paint = paint;
    return { total: end - start, listened: sent - start };
  }, steps);
}

// The browser's own share: the same events made and dispatched at an element nobody listens to.
async function dispatchOnlyMs(page) {
  return page.evaluate((steps) => {
    const target = document.createElement("div");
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
  const loads = [], keys = [], listened = [], warmKeys = [], native = [], dispatch = [];
  let idle = 0;
  for (let round = 0; round < kRounds; ++round) {
    const page = await session.browser.newPage();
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
    const first = await pageKeysMs(page);
    keys.push(first.total);
    listened.push(first.listened);
    await play(page, "key Esc");
    await page.waitForFunction(() => !window.kestrandPage.screenRow(25).includes("Press any key to return"), { polling: 10 });
    warmKeys.push((await pageKeysMs(page)).total);
    native.push(nativeKeysMs());
    await page.close();
  }
  const { plain, compressed } = siteBytes();
  const ratio = median(keys) / median(native);
  const warmRatio = median(warmKeys) / median(native);
  const ownRatio = (median(keys) - median(dispatch)) / median(native);
  const rows = [
    ["load to the opening menu", `${median(loads).toFixed(0)} ms`, "< 1000 ms", median(loads) < 1000],
    [`${kKeys} editor keys, page, first burst`, `${median(keys).toFixed(0)} ms`, "", true],
    ["  of it, the events through the page's listener", `${median(listened).toFixed(0)} ms`, "", true],
    [`${kKeys} editor keys, page, second burst`, `${median(warmKeys).toFixed(0)} ms`, "", true],
    [`${kKeys} editor keys, native runner`, `${median(native).toFixed(0)} ms`, "", true],
    ["the same DOM events with no listener", `${median(dispatch).toFixed(0)} ms`, "", true],
    ["page over native, first burst", `${ratio.toFixed(2)}x`, "< 3x", ratio < 3],
    ["page over native, second burst", `${warmRatio.toFixed(2)}x`, "", true],
    ["page less the events alone, over native", `${ownRatio.toFixed(2)}x`, "", true],
    ["site, compressed (plain)", `${(compressed / 1e6).toFixed(2)} MB (${(plain / 1e6).toFixed(2)} MB)`, "< 1.5 MB", compressed < 1.5e6],
    ["processor time idle at the menu", `${(idle * 100).toFixed(2)} %`, "near 0", idle < 0.02],
  ];
  console.log(`| measure | median of ${kRounds} | target | met |\n|---|---|---|---|`);
  for (const [what, value, target, met] of rows) console.log(`| ${what} | ${value} | ${target} | ${met ? "yes" : "NO"} |`);
} finally {
  await session.close();
  served.server.close();
}
