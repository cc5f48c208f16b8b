// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone or tablet in Chromium's device emulation: touch, no keyboard, the
// key bar tapped and the system keyboard's text given as an input method commits it.
import { pixelOnPage, sleep, waitForText } from "./browser.mjs";

export const phones = {
  portrait: { width: 360, height: 780 },
  landscape: { width: 780, height: 360 },
  tabletPortrait: { width: 768, height: 1024 },
  tabletLandscape: { width: 1024, height: 768 },
};

// A tab on the page as a touch device of that size shows it, watched for errors.
export async function openTouchPage(session, url, viewport = phones.portrait, touch = true) {
  const page = await session.browser.newPage();
  page.on("console", (message) => { if (message.type() === "error") session.errors.push(message.text()); });
  page.on("pageerror", (error) => session.errors.push(String(error)));
  await page.emulate({ viewport: { ...viewport, isMobile: touch, hasTouch: touch, deviceScaleFactor: 1 }, userAgent: "" });
  page.cdp = await page.createCDPSession();
  await page.goto(url);
  await waitForText(page, 3, "New Drawing");
  return page;
}

const centre = (box) => ({ x: box.x + box.width / 2, y: box.y + box.height / 2 });

// Taps a key of the key bar by its accessible name, turning to the F keys' page first
// where they stand on a page of their own.
export async function tapKey(page, name) {
  let key = await page.$(`#keybar button[aria-label="${name}"]:not([hidden])`);
  if (!key && /^F\d+$/.test(name)) {
    await tapKey(page, "F keys");
    key = await page.$(`#keybar button[aria-label="${name}"]:not([hidden])`);
  }
  if (!key) throw new Error(`no key ${name} in the key bar`);
  const at = centre(await key.boundingBox());
  await page.touchscreen.tap(at.x, at.y);
  await sleep(30);
}

// Text from the system keyboard: opened with the Keyboard key when it is not open yet,
// then committed as an input method commits it.
export async function openSystemKeyboard(page) {
  if (!(await page.evaluate(() => document.activeElement === document.getElementById("typing")))) await tapKey(page, "Keyboard");
}
export async function typeOnSystemKeyboard(page, text) {
  await openSystemKeyboard(page);
  await page.cdp.send("Input.insertText", { text });
  await sleep(30);
}

// A touch at a picture pixel: a tap, a double tap, a long press, or a drag to another pixel.
export async function tapAt(page, x, y) {
  const at = await pixelOnPage(page, x, y);
  await page.touchscreen.tap(at.x, at.y);
}
export async function doubleTapAt(page, x, y) {
  await tapAt(page, x, y);
  await sleep(60);
  await tapAt(page, x, y);
}
export async function longPressAt(page, x, y) {
  const at = await pixelOnPage(page, x, y);
  const touch = await page.touchscreen.touchStart(at.x, at.y);
  await sleep(800);
  await touch.end();
}
export async function dragOnCanvas(page, from, to, steps = 8) {
  const a = await pixelOnPage(page, from.x, from.y);
  const b = await pixelOnPage(page, to.x, to.y);
  const touch = await page.touchscreen.touchStart(a.x, a.y);
  for (let i = 1; i <= steps; ++i) {
    await touch.move(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
    await sleep(20);
  }
  await touch.end();
}
