// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone, the phone profile of `make web-bench`: headless Chromium with its
// processor slowed 4x, a network of 9 Mbit/s with 150 ms round trips, a phone's screen
// and touch, and the site served gzip-compressed as a static host serves it. Measured:
// the first visit's start to the opening menu, a later start from the service worker to
// the opening menu, and a tap to the frame that shows the pointer where it landed.
import { openBrowser, play, serveSite, sleep } from "../tests/host/web/browser.mjs";

const kRounds = Number(process.env.KESTRAND_BENCH_ROUNDS || 3);
const kTaps = Number(process.env.KESTRAND_BENCH_TAPS || 200);
const kFrameMs = 1000 / 60;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const percentile = (values, p) => [...values].sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * p))];

// A tab as the phone has it: its screen, touch, the slow processor and network.
async function phoneTab(context) {
  const tab = await context.newPage();
  const cdp = await tab.createCDPSession();
  await cdp.send("Emulation.setDeviceMetricsOverride", { width: 780, height: 360, deviceScaleFactor: 3, mobile: true });
  await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions",
    { offline: false, latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 });
  return { tab, cdp };
}

// From the start of navigation to the opening menu on the canvas.
const menuShownMs = (tab) => tab.evaluate(() => new Promise((resolve) => {
  const look = () => (window.kestrandPage && window.kestrandPage.screenRow(3).includes("New Drawing")
    ? resolve(performance.now()) : requestAnimationFrame(look));
  look();
}));

// Taps over the canvas, each timed from the touch's pointerdown to the first frame handed
// to the canvas after the page queued its pointer there.
async function tapsMs(tab, cdp) {
  await tab.evaluate(() => {
    const kestrand = window.kestrandPage.kestrand;
    const probe = (window.tapProbe = { down: 0, queued: 0, latencies: [] });
    document.getElementById("screen").addEventListener("pointerdown", (event) => {
      probe.down = event.timeStamp;
      probe.queued = 0;
    }, true);
    const push = kestrand.events.push;
    kestrand.events.push = function (kind, ...rest) {
      if (probe.down && !probe.queued && kind >= 3) probe.queued = performance.now();
      return push.call(this, kind, ...rest);
    };
    const paint = kestrand.paint;
    kestrand.paint = function (...args) {
      paint.apply(this, args);
      if (probe.queued) {
        probe.latencies.push(performance.now() - probe.down);
        probe.down = probe.queued = 0;
      }
    };
  });
  const box = await (await tab.$("#screen")).boundingBox();
  for (let i = 0; i < kTaps; ++i) {
    // Spread over the drawing area, far enough apart in time that no two make a double tap.
    const x = box.x + box.width * (0.1 + 0.8 * ((i * 37) % 100) / 100);
    const y = box.y + box.height * (0.1 + 0.7 * ((i * 53) % 100) / 100);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    await sleep(600);
  }
  return tab.evaluate(() => window.tapProbe.latencies);
}

const served = await serveSite(undefined, { gzip: true });
const session = await openBrowser();
try {
  const first = [], again = [], taps = [];
  for (let round = 0; round < kRounds; ++round) {
    // A context of its own: no cache, no service worker, as on a first visit.
    const context = await session.browser.createBrowserContext();
    const visit = await phoneTab(context);
    await visit.tab.goto(served.url);
    first.push(await menuShownMs(visit.tab));
    await visit.tab.waitForFunction(async () => (await navigator.serviceWorker.ready).active.state === "activated", { polling: 100, timeout: 60000 });
    if (round === 0) {
      await play(visit.tab, "key N\ntype 16\nkey Enter\nkey F\nkey Space\n");
      await visit.tab.waitForFunction(() => window.kestrandPage.screenRow(25).includes("F1 = HELP"), { polling: 50 });
      taps.push(...await tapsMs(visit.tab, visit.cdp));
    }
    await visit.tab.close();
    // The next start, from the service worker the first one installed, stopped first as a
    // phone stops it between visits.
    const later = await phoneTab(context);
    await later.cdp.send("ServiceWorker.enable");
    await later.cdp.send("ServiceWorker.stopAllWorkers");
    await later.tab.goto(served.url);
    again.push(await menuShownMs(later.tab));
    await later.tab.close();
    await context.close();
  }
  const tapP99 = percentile(taps, 0.99);
  const rows = [
    ["first visit to the opening menu", `${median(first).toFixed(0)} ms`, "< 2000 ms", median(first) < 2000],
    ["later start, from the service worker, to the opening menu", `${median(again).toFixed(0)} ms`, "< 800 ms", median(again) < 800],
    [`tap to the pointer drawn there, 99th percentile of ${taps.length}`, `${tapP99.toFixed(1)} ms (median ${median(taps).toFixed(1)} ms)`,
      `< ${kFrameMs.toFixed(1)} ms`, tapP99 < kFrameMs],
  ];
  console.log(`| phone profile | median of ${kRounds} | target | met |\n|---|---|---|---|`);
  for (const [what, value, target, met] of rows) console.log(`| ${what} | ${value} | ${target} | ${met ? "yes" : "NO"} |`);
} finally {
  await session.close();
  served.server.close();
}
