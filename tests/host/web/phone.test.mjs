// SPDX-License-Identifier: GPL-3.0-or-later
// A phone from the opening menu to a saved drawing and back, with taps, touch gestures,
// the key bar and the system keyboard's text only: no physical key, no mouse.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  binary, canvasRgb, closeSite, differingPixels, openBrowser, pngRgb, serveSite, settle, sleep, waitForText,
} from "./browser.mjs";
import { doubleTapAt, dragOnCanvas, longPressAt, openSystemKeyboard, openTouchPage, tapAt, tapKey, typeOnSystemKeyboard } from "./touch.mjs";

let served, session, page;
before(async () => {
  served = await serveSite();
  session = await openBrowser();
  page = await openTouchPage(session, served.url);
});
after(() => closeSite(served, session));

const rows = () => page.evaluate(() => Array.from({ length: 25 }, (_, i) => window.kestrandPage.screenRow(i + 1)).join("\n"));
const GREEN = [0, 170, 0];
// Whether the drawing colour lies on the picture's column x within a few rows of y.
function greenNear(rgb, x, y) {
  for (let row = y - 3; row <= y + 3; ++row) {
    const i = (row * 640 + x) * 3;
    if (rgb[i] === GREEN[0] && rgb[i + 1] === GREEN[1] && rgb[i + 2] === GREEN[2]) return true;
  }
  return false;
}
const greenOn = (rgb, x, y) => {
  const i = (y * 640 + x) * 3;
  return rgb[i] === GREEN[0] && rgb[i + 1] === GREEN[1] && rgb[i + 2] === GREEN[2];
};
// The headless runner's picture of a drawing loaded from the opening menu.
function runnerLoads(name, bytes) {
  const folder = mkdtempSync(join(tmpdir(), "kestrand-phone-"));
  writeFileSync(join(folder, name), bytes);
  writeFileSync(join(folder, "script.txt"), "key L\nwait 100\ntype room\nkey Enter\n");
  execFileSync(binary, ["--headless", "--script", "script.txt", "--screenshot", "headless.png"], { cwd: folder });
  return join(folder, "headless.png");
}

test("a drawing made and saved with touch alone is found again in Load Drawing after a reload", async () => {
  // The opening menu: a double tap on New Drawing chooses it.
  await doubleTapAt(page, 171, 35);
  await waitForText(page, 8, "What is the length");
  await typeOnSystemKeyboard(page, "16");
  await tapKey(page, "Enter");
  await waitForText(page, 11, "What unit of measure");
  await tapKey(page, "Enter");
  await waitForText(page, 19, "Any key to continue");
  await tapKey(page, "Enter");
  await waitForText(page, 25, "16'");
  await settle(page);

  // A drag moves the cursor from the start point, the length shown live; L draws the line.
  const readOut = () => page.evaluate(() => window.kestrandPage.screenRow(25).slice(55).trim());
  const before = await readOut();
  await dragOnCanvas(page, { x: 320, y: 174 }, { x: 420, y: 174 });
  await settle(page);
  assert.notEqual(await readOut(), before, "the drag shows the line length");
  await typeOnSystemKeyboard(page, "l");
  await settle(page);
  let rgb = await canvasRgb(page);
  assert.ok(greenNear(rgb, 370, 174), "the dragged line is drawn");
  assert.ok(!greenNear(rgb, 340, 250), "nothing drawn yet where the second line goes");

  // A long press sets the start point there; two taps on Right and L draw from it.
  await longPressAt(page, 300, 250);
  await settle(page);
  await tapKey(page, "Right");
  await tapKey(page, "Right");
  await typeOnSystemKeyboard(page, "l");
  await settle(page);
  rgb = await canvasRgb(page);
  assert.ok(greenNear(rgb, 340, 250), "the line from the long-pressed start point is drawn");
  assert.ok(!greenNear(rgb, 290, 250), "and starts there");
  assert.equal(await page.title(), "NO FILE * - Kestrand");

  // F3 from the key bar, a typed name, Enter.
  await tapKey(page, "F3");
  await typeOnSystemKeyboard(page, "room");
  await tapKey(page, "Enter");
  await waitForText(page, 25, "ROOM");
  await settle(page);
  assert.equal(await page.title(), "ROOM.KTR - Kestrand");
  const saved = await page.evaluate(() => Array.from(window.kestrandPage.drive.read("ROOM.KTR")));
  assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, visualViewport.scale]), [0, 0, 1], "the page never scrolled or zoomed");

  await page.reload();
  await waitForText(page, 3, "New Drawing");
  await typeOnSystemKeyboard(page, "l");
  await sleep(300);
  assert.match(await rows(), /ROOM/, "Load Drawing lists the drawing");
  await typeOnSystemKeyboard(page, "room");
  await tapKey(page, "Enter");
  await waitForText(page, 25, "ROOM");
  await settle(page);
  const expected = await pngRgb(page, runnerLoads("ROOM.KTR", Uint8Array.from(saved)));
  assert.ok(greenNear(expected.rgb, 370, 174) && greenNear(expected.rgb, 340, 250), "the file holds both lines");
  const { differing, first } = differingPixels(await canvasRgb(page), expected.rgb, { x: 320, y: 175, size: 16 });
  assert.equal(differing, 0, `the loaded drawing is the runner's: first difference at ${JSON.stringify(first)}`);
  assert.deepEqual(session.errors, []);
});

// A fresh drawing 16 feet wide reached with taps on the key bar and the system keyboard.
async function newDrawing() {
  await tapKey(page, "Esc");
  await settle(page);
  if ((await page.evaluate(() => window.kestrandPage.screenRow(25))).includes("OK to lose")) {
    await typeOnSystemKeyboard(page, "y");
    await settle(page);
  }
  await waitForText(page, 3, "New Drawing");
  await typeOnSystemKeyboard(page, "n16");
  await tapKey(page, "Enter");
  await typeOnSystemKeyboard(page, "f");
  await tapKey(page, "Enter");
  await waitForText(page, 25, "16'");
  await settle(page);
}

test("sticky Alt with a typed digit and Num Lock's keypad digits give the runner's frame for the same keys", async () => {
  await newDrawing();
  await tapKey(page, "Alt");
  await typeOnSystemKeyboard(page, "3");
  await tapKey(page, "Num Lock");
  await tapKey(page, "Right");
  await tapKey(page, "Up");
  await tapKey(page, "Num Lock");
  await tapKey(page, "Right");
  await typeOnSystemKeyboard(page, "l");
  await settle(page);
  const folder = mkdtempSync(join(tmpdir(), "kestrand-phone-"));
  writeFileSync(join(folder, "script.txt"), "key N\ntype 16\nkey Enter\nkey F\nkey Enter\nkey Alt-3\nkey 6\nkey 8\nkey Right\nkey l\n");
  execFileSync(binary, ["--headless", "--script", "script.txt", "--screenshot", "headless.png"], { cwd: folder });
  const expected = await pngRgb(page, join(folder, "headless.png"));
  const { differing, first } = differingPixels(await canvasRgb(page), expected.rgb, { x: 320, y: 175, size: 16 });
  assert.equal(differing, 0, `first difference at ${JSON.stringify(first)}`);
  assert.deepEqual(session.errors, []);
});

test("a held key repeats; Shift with a double tap snaps the line; Right button kept on gives freehand", async () => {
  await newDrawing();
  const readOut = () => page.evaluate(() => window.kestrandPage.screenRow(25).slice(55).trim());
  // Held for a second, Right moves the cursor on after the PC's delay, foot by foot.
  const right = await (await page.$('#keybar button[aria-label="Right"]')).boundingBox();
  const held = await page.touchscreen.touchStart(right.x + right.width / 2, right.y + right.height / 2);
  await sleep(1000);
  await held.end();
  await settle(page);
  const feet = Number(/(\d+)'/.exec(await readOut())[1]);
  assert.ok(feet >= 3, `the held key repeated: ${await readOut()}`);
  await typeOnSystemKeyboard(page, "m");  // the start point to the cursor
  await settle(page);
  const start = { x: 320 + Math.round(feet * 12 * 639 / 192), y: 174 };

  // Shift, then a double tap a little below the start point's row: the line is horizontal.
  await tapKey(page, "Shift");
  await doubleTapAt(page, start.x - 150, start.y + 8);
  await sleep(700);
  await settle(page);
  let rgb = await canvasRgb(page);
  assert.ok(greenOn(rgb, start.x - 75, start.y) && !greenOn(rgb, start.x - 75, start.y + 4), "the line snapped to the horizontal");
  assert.equal(await page.$eval('#keybar button[aria-label="Shift"]', (b) => b.getAttribute("aria-pressed")), "false");

  // Right button tapped twice stays on: a tap, then a touch held and moved, draws freehand.
  await tapKey(page, "Right button");
  await tapKey(page, "Right button");
  await tapAt(page, 200, 100);
  await sleep(60);
  await dragOnCanvas(page, { x: 200, y: 100 }, { x: 200, y: 220 }, 12);
  await settle(page);
  rgb = await canvasRgb(page);
  assert.ok(greenOn(rgb, 200, 160) || greenOn(rgb, 199, 160) || greenOn(rgb, 201, 160), "the freehand stroke is drawn");
  assert.equal(await page.$eval('#keybar button[aria-label="Right button"]', (b) => b.getAttribute("aria-pressed")), "true");
  await tapKey(page, "Right button");
  assert.equal(await page.$eval('#keybar button[aria-label="Right button"]', (b) => b.getAttribute("aria-pressed")), "false");
  assert.deepEqual(session.errors, []);
});

test("a keyboard that composes words gives the program each letter as the word grows, and takes back what it drops", async () => {
  await newDrawing();
  await openSystemKeyboard(page);
  const compose = async (text) => {
    await page.cdp.send("Input.imeSetComposition", { text, selectionStart: text.length, selectionEnd: text.length });
    await settle(page);
  };
  const status = () => page.evaluate(() => window.kestrandPage.screenRow(25));
  await compose("t");
  assert.match(await status(), /Text:/, "T opened the text field before the word was committed");
  await compose("tAB");
  assert.match(await status(), /Text: AB/);
  await compose("tA");
  assert.match(await status(), /Text: A /);
  await page.cdp.send("Input.insertText", { text: "tAC" });
  await settle(page);
  assert.match(await status(), /Text: AC/);
  await tapKey(page, "Esc");
  assert.deepEqual(session.errors, []);
});
