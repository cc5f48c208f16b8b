// SPDX-License-Identifier: GPL-3.0-or-later
// Characters made with AltGr (as a German layout gives them, and in the Ctrl+Alt form of
// Windows browsers) land in a label, and a Mac's Option is the character while the
// program reads text and the Alt command by the key's place otherwise.
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, test } from "node:test";
import {
  canvasRgb, closeSite, differingPixels, openSite, pngRgb, play, runHeadless, waitForText,
} from "./browser.mjs";

let served, session, page;
before(async () => ({ served, session, page } = await openSite()));
after(() => closeSite(served, session));

// A key as the browser's layout reports it, pressed and let go.
const domKey = (target, init) => target.evaluate((init) => {
  for (const type of ["keydown", "keyup"]) window.dispatchEvent(new KeyboardEvent(type, { bubbles: true, ...init }));
}, init);

// The pointer is moved out of the way on both sides, and its box left out (the runner's
// screenshots never show it).
async function sameAsRunner(target, script) {
  await play(target, "mouse 620 340\n");
  const expected = await pngRgb(target, join(runHeadless(script + "mouse 620 340\n"), "headless.png"));
  const { differing, first } = differingPixels(await canvasRgb(target), expected.rgb, { x: 620, y: 340, size: 16 });
  assert.equal(differing, 0, `first difference at ${JSON.stringify(first)}`);
}

const editor = "key N\ntype 16\nkey Enter\nkey F\nkey Space\n";

test("AltGr characters, in the Windows Ctrl+Alt form too, are typed and run no Alt command", async () => {
  await play(page, editor + "key T\n");
  await domKey(page, { key: "@", code: "KeyQ", modifierAltGraph: true });
  await domKey(page, { key: "@", code: "KeyQ", ctrlKey: true, altKey: true });
  await domKey(page, { key: "[", code: "Digit8", modifierAltGraph: true });
  await domKey(page, { key: "\u00e4", code: "KeyQ", ctrlKey: true, altKey: true });
  // No place in code page 437: dropped, nothing else happens.
  await domKey(page, { key: "\u20ac", code: "KeyE", modifierAltGraph: true });
  await play(page, "key Enter\n");
  await sameAsRunner(page, editor + "key T\ntype @@[\u00e4\nkey Enter\n");
  assert.deepEqual(session.errors, []);
});

test("a Mac's Option gives the character in a label and the Alt command elsewhere", async () => {
  // One tab holds the drive at a time.
  await page.close();
  const mac = await session.browser.newPage();
  await mac.evaluateOnNewDocument(() => Object.defineProperty(navigator, "platform", { get: () => "MacIntel" }));
  await mac.goto(served.url);
  await waitForText(mac, 1, "");
  await play(mac, editor);
  // Option+L on a German Mac makes "@"; Option+B makes a character of its own.
  await domKey(mac, { key: "@", code: "KeyL", altKey: true });
  await domKey(mac, { key: "\u222b", code: "KeyB", altKey: true });
  await play(mac, "key T\n");
  await domKey(mac, { key: "@", code: "KeyL", altKey: true });
  await play(mac, "key Enter\n");
  await sameAsRunner(mac, editor + "key Alt-L\nkey Alt-B\nkey T\ntype @\nkey Enter\n");
  assert.deepEqual(session.errors, []);
});
