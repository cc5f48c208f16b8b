// SPDX-License-Identifier: GPL-3.0-or-later
// The page shows the program's picture pixel for pixel as the headless runner renders
// it, for the same keys and mouse.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import {
  canvasRgb, closeSite, differingPixels, openSite, play, pngRgb, runHeadless, sleep, waitForText,
} from "./browser.mjs";

let served, session, page;
before(async () => {
  ({ served, session, page } = await openSite());
  // Every tone the program asks for, and every oscillator the page starts for one.
  await page.evaluate(() => {
    const kestrand = window.kestrandPage.kestrand;
    const tone = kestrand.tone;
    window.tonesAsked = [];
    window.oscillatorsStarted = 0;
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) { window.oscillatorsStarted++; return start.apply(this, args); };
    kestrand.tone = function (frequency, seconds) { window.tonesAsked.push([frequency, seconds]); return tone.call(this, frequency, seconds); };
  });
});
after(() => closeSite(served, session));

// The pointer rests here at the end of each part, in the page and in the runner alike.
const rest = "mouse 620 340\n";
// A 16-foot drawing; lines with L after arrows and digits, a dotted box.
const keys = `type n16
key Enter
key f
key Space
key Right
key Right
key Right
key Down
key Down
key l
key Up
key Up
key Up
key 9
key 9
key l
key Left
key Left
key Alt-B
`;
// A click that moves the cursor, and a double click that draws a line to it.
const mouse = `mouse 200 100
click left
wait 600
key l
mouse 450 250
click left
wait 60
click left
wait 600
`;

async function assertCanvasMatchesRunner(script) {
  const folder = runHeadless(script);
  const expected = await pngRgb(page, join(folder, "headless.png"));
  assert.equal(expected.width, 640);
  assert.equal(expected.height, 350);
  const shown = await canvasRgb(page);
  const { differing, first } = differingPixels(shown, expected.rgb, { x: 620, y: 340, size: 16 });
  assert.equal(differing, 0, `first difference at ${JSON.stringify(first)}; runner's picture in ${folder}`);
}

test("the opening menu comes up with the page", async () => {
  await waitForText(page, 1, "Kestrand Drafting System");
  await waitForText(page, 3, "New Drawing");
});

test("keys through the dialog and the editor give the runner's frame, then mouse drawing too", async () => {
  await play(page, keys + rest);
  await assertCanvasMatchesRunner(keys + rest);
  await play(page, mouse + rest);
  await assertCanvasMatchesRunner(keys + mouse + rest);
  assert.deepEqual(session.errors, []);
});

// Leaving the editor over unsaved changes beeps before it asks; N goes on editing.
const question = "key q\nkey n\n" + rest;

test("tones play through Web Audio at the runner's frequencies and lengths", async () => {
  await play(page, question);
  const ticksPerSecond = 1193182 / 65536;
  const expected = readFileSync(join(runHeadless(keys + mouse + rest + question), "tones.txt"), "utf8")
    .trim().split("\n").map((line) => line.split(" ").map(Number));
  const asked = await page.evaluate(() => window.tonesAsked);
  assert.ok(expected.length > 0);
  assert.equal(asked.length, expected.length);
  asked.forEach(([frequency, seconds], i) => {
    assert.equal(frequency, expected[i][0]);
    assert.ok(Math.abs(seconds - expected[i][1] / ticksPerSecond) < 1e-6, `tone ${i}: ${seconds} s`);
  });
  assert.equal(await page.evaluate(() => window.oscillatorsStarted), expected.length);
});

test("closing the tab over unsaved changes asks first, and staying keeps the drawing", async () => {
  const asked = new Promise((resolve) => page.once("dialog", async (dialog) => { resolve(dialog.type()); await dialog.dismiss(); }));
  await page.close({ runBeforeUnload: true });
  assert.equal(await Promise.race([asked, sleep(5000).then(() => "no question")]), "beforeunload");
  await assertCanvasMatchesRunner(keys + mouse + rest + question);
});
