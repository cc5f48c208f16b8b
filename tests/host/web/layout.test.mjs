// SPDX-License-Identifier: GPL-3.0-or-later
// The key bar's layout at phone, tablet and desktop sizes: nothing covers the canvas,
// nothing scrolls, every key is a named target of at least 44 x 44 CSS pixels.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { closeSite, openBrowser, serveSite } from "./browser.mjs";
import { openTouchPage, phones, tapKey } from "./touch.mjs";

let served, session;
before(async () => {
  served = await serveSite();
  session = await openBrowser();
});
after(() => closeSite(served, session));

const KEY_NAMES = [
  "Esc", "Enter", "Up", "Down", "Left", "Right", "Home", "End", "PgUp", "PgDn", "Ins", "Del", "Backspace", "Tab",
  ...Array.from({ length: 10 }, (_, i) => `F${i + 1}`), "Shift", "Alt", "Num Lock", "Keyboard", "Right button",
];

// Where everything stands, in CSS pixels.
const measure = (page) => page.evaluate(() => {
  const box = (element) => { const r = element.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom }; };
  const shown = (element) => element.offsetParent !== null;
  const keys = [...document.querySelectorAll("#keybar button")].map((b) => ({ name: b.getAttribute("aria-label"), shown: shown(b), tag: b.tagName, ...box(b) }));
  const controls = [...document.querySelectorAll("#controls button, #controls select, #controls input:not([hidden])")].filter(shown).map(box);
  return {
    view: { width: innerWidth, height: innerHeight },
    scroll: { width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight },
    screen: box(document.getElementById("screen")),
    status: box(document.getElementById("status")),
    keys, controls, barShown: shown(document.getElementById("keybar")),
  };
});

const overlaps = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
const inside = (a, view) => a.left >= -0.5 && a.top >= -0.5 && a.right <= view.width + 0.5 && a.bottom <= view.height + 0.5;

function checkFits(m, what) {
  assert.ok(m.scroll.width <= m.view.width && m.scroll.height <= m.view.height, `${what}: the page scrolls (${JSON.stringify(m.scroll)})`);
  const shownKeys = m.keys.filter((k) => k.shown);
  for (const part of [m.status, ...m.controls, ...shownKeys]) {
    assert.ok(inside(part, m.view), `${what}: ${JSON.stringify(part)} is off the screen`);
    assert.ok(!overlaps(part, m.screen), `${what}: ${JSON.stringify(part)} covers the canvas ${JSON.stringify(m.screen)}`);
  }
  for (const key of shownKeys) {
    assert.equal(key.tag, "BUTTON");
    assert.ok(key.right - key.left >= 44 && key.bottom - key.top >= 44, `${what}: ${key.name} is smaller than 44 x 44`);
  }
}

test("on phones and tablets the key bar stands below the canvas in portrait and beside it in landscape", async () => {
  for (const [what, viewport] of Object.entries(phones)) {
    const page = await openTouchPage(session, served.url, viewport);
    const m = await measure(page);
    assert.ok(m.barShown, `${what}: the key bar is shown on a touch device`);
    const names = m.keys.map((k) => k.name).filter((name) => name !== "F keys");
    assert.deepEqual([...names].sort(), [...KEY_NAMES].sort(), `${what}: the keys and their names`);
    checkFits(m, what);
    const firstKey = m.keys.find((k) => k.shown);
    if (viewport.height > viewport.width) {
      assert.ok(m.screen.right - m.screen.left >= viewport.width - 1, `${what}: the canvas spans the width`);
      assert.ok(firstKey.top >= m.screen.bottom, `${what}: the keys are below the canvas`);
    } else {
      assert.ok(m.screen.bottom - m.screen.top >= 0.8 * viewport.height, `${what}: the canvas takes most of the height`);
      assert.ok(firstKey.left >= m.screen.right, `${what}: the keys are beside the canvas`);
    }
    await page.close();
  }
  assert.deepEqual(session.errors, []);
});

test("where space is short the F keys are a page of their own, turned to with F keys", async () => {
  const page = await openTouchPage(session, served.url, { width: 568, height: 320 });
  let m = await measure(page);
  checkFits(m, "568 x 320");
  const shown = () => m.keys.filter((k) => k.shown).map((k) => k.name);
  assert.ok(shown().includes("F keys") && !shown().includes("F1"), "the F keys wait on their own page");
  await tapKey(page, "F keys");
  m = await measure(page);
  checkFits(m, "568 x 320, the F keys' page");
  assert.ok(["F1", "F10", "F keys"].every((name) => shown().includes(name)), "F1 to F10 are shown");
  await page.close();
  assert.deepEqual(session.errors, []);
});

test("on a desktop the key bar is hidden until asked for, and fits beside the canvas then", async () => {
  const page = await openTouchPage(session, served.url, { width: 1280, height: 800 }, false);
  let m = await measure(page);
  assert.ok(!m.barShown, "no key bar with a mouse and a keyboard");
  checkFits(m, "desktop");
  await page.click("#keys-shown");
  m = await measure(page);
  assert.ok(m.barShown, "the page's control shows it");
  checkFits(m, "desktop with the key bar");
  await page.close();
  assert.deepEqual(session.errors, []);
});

test("while the system keyboard is open the page keeps to what it leaves, the canvas's bottom row in view", async () => {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  // The visual viewport as a phone's browser gives it with its keyboard taking 360 pixels.
  await page.evaluateOnNewDocument(() => {
    const view = new EventTarget();
    Object.assign(view, { height: 420, width: 360, offsetTop: 0, offsetLeft: 0, scale: 1 });
    Object.defineProperty(window, "visualViewport", { value: view });
  });
  await page.emulate({ viewport: { ...phones.portrait, isMobile: true, hasTouch: true, deviceScaleFactor: 1 }, userAgent: "" });
  await page.goto(served.url);
  await page.waitForFunction(() => window.kestrandPage && window.kestrandPage.screenRow(3).includes("New Drawing"));
  await page.evaluate(() => window.visualViewport.dispatchEvent(new Event("resize")));
  const m = await measure(page);
  assert.ok(m.screen.bottom <= 420 && m.status.bottom <= 420, `the canvas and the status lines stay above the keyboard: ${JSON.stringify(m.screen)}`);
  for (const key of m.keys.filter((k) => k.shown)) assert.ok(key.bottom <= 420.5, `${key.name} is under the keyboard`);
  assert.ok(m.screen.bottom - m.screen.top >= 150, "the canvas is still of a size to draw on");
  await context.close();
});
