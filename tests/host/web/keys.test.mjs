// SPDX-License-Identifier: GPL-3.0-or-later
// Browser keys the runner names differently reach the program as the window's keys do:
// the keypad without Num Lock, Shift held through a double click, Alt with a top-row digit.
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, test } from "node:test";
import {
  canvasRgb, closeSite, differingPixels, openSite, pixelOnPage, play, pngRgb, runHeadless, settle, sleep,
} from "./browser.mjs";

let served, session, page;
before(async () => ({ served, session, page } = await openSite()));
after(() => closeSite(served, session));

const press = (key) => async () => page.keyboard.press(key);
const withModifier = (modifier, key) => async () => {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
};
const shiftDoubleClick = (x, y) => async () => {
  const at = await pixelOnPage(page, x, y);
  await page.mouse.move(at.x, at.y);
  await page.keyboard.down("Shift");
  await page.mouse.click(at.x, at.y, { delay: 10 });
  await sleep(60);
  await page.mouse.click(at.x, at.y, { delay: 10 });
  await sleep(600);
  await page.keyboard.up("Shift");
};

// What the page is given, and the runner's lines for the same keys.
const steps = [
  [press("Numpad6"), "key Right"], [press("Numpad6"), "key Right"], [press("Numpad8"), "key Up"],
  [press("Numpad7"), "key Home"], [press("KeyL"), "key l"], [press("Numpad3"), "key PgDn"],
  [shiftDoubleClick(300, 130), "mouse 300 130\nshift down\nclick left\nwait 60\nclick left\nwait 600\nshift up"],
  [withModifier("Alt", "Digit3"), "key Alt-3"],
];

test("the keypad, Shift with the mouse and Alt with a top-row digit give the runner's frame", async () => {
  const start = "key N\ntype 16\nkey Enter\nkey F\nkey Space\n";
  await play(page, start);
  for (const [act] of steps) await act();
  await play(page, "mouse 620 340\n");
  await settle(page);
  const script = start + steps.map(([, lines]) => lines).join("\n") + "\nmouse 620 340\n";
  const expected = await pngRgb(page, join(runHeadless(script), "headless.png"));
  const { differing, first } = differingPixels(await canvasRgb(page), expected.rgb, { x: 620, y: 340, size: 16 });
  assert.equal(differing, 0, `first difference at ${JSON.stringify(first)}`);
  assert.deepEqual(session.errors, []);
});
