// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own controls: Save, Print and Help as the program's keys and only while the
// editor waits for one, a paste only into a text field and only as far as it holds,
// Ctrl+F6 out of the canvas, and the focus back on the canvas after a cancelled chooser.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { closeSite, openSite, play, settle, waitForText } from "./browser.mjs";

let served, session, page;
before(async () => ({ served, session, page } = await openSite()));
after(() => closeSite(served, session));

const disabled = () => page.evaluate(() => ["save", "print", "help"].map((id) => document.getElementById(id).disabled));
const message = () => page.$eval("#message", (m) => m.textContent);
const row = (n) => page.evaluate((n) => window.kestrandPage.screenRow(n), n);
// A paste as the system or Ctrl+V gives it, on the canvas.
const paste = (text) => page.evaluate((text) => {
  const data = new DataTransfer();
  data.setData("text/plain", text);
  document.getElementById("screen").dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
}, text);

test("a paste types into an open text field as far as it has room, and is refused anywhere else", async () => {
  await waitForText(page, 3, "New Drawing");
  await settle(page);
  const menu = await row(3);
  await paste("q");
  assert.match(await message(), /only into a text field/);
  assert.equal(await row(3), menu, "the menu took nothing");
  await play(page, "key N\n");
  await waitForText(page, 8, "What is the length");
  await settle(page);
  // The width's field has three columns: "16" leaves room for one more character.
  await paste("16");
  await settle(page);
  await paste("9\n99");
  await settle(page);
  assert.match(await row(9), /169/);
  await play(page, "key Enter\nkey F\nkey Space\n");
  await waitForText(page, 25, "169'");
  await settle(page);
  // In the editor a pasted L must not draw.
  const status = await row(25);
  await paste("L");
  await settle(page);
  assert.equal(await row(25), status);
  assert.match(await message(), /only into a text field/);
  assert.deepEqual(session.errors, []);
});

test("Save, Print and Help give F3, F10 and F1 while the editor waits for a command, and are off otherwise", async () => {
  await settle(page);
  assert.deepEqual(await disabled(), [false, false, false]);
  await page.click("#help");
  await waitForText(page, 3, "F1 = Help screen");
  await settle(page);
  assert.deepEqual(await disabled(), [true, true, true], "off while the help page waits for its key");
  assert.equal(await page.evaluate(() => document.activeElement.id), "screen", "the keys go on to the canvas");
  await play(page, "key Space\n");
  await page.click("#save");
  await waitForText(page, 25, "File to Save:");
  await settle(page);
  assert.deepEqual(await disabled(), [true, true, true], "off while a file name is typed");
  await play(page, "type wall\nkey Enter\n");
  await waitForText(page, 25, "WALL");
  assert.equal(await page.title(), "WALL.KTR - Kestrand");
  assert.deepEqual(session.errors, []);
});

test("Ctrl+F6 leaves the canvas for the page's controls, and a cancelled chooser gives the focus back", async () => {
  await page.focus("#screen");
  await page.keyboard.down("Control");
  await page.keyboard.press("F6");
  await page.keyboard.up("Control");
  assert.equal(await page.evaluate(() => document.activeElement.id), "open");
  await page.evaluate(() => document.getElementById("open-file").dispatchEvent(new Event("cancel")));
  assert.equal(await page.evaluate(() => document.activeElement.id), "screen");
  assert.deepEqual(session.errors, []);
});

test("in a window that shows itself private the line under the canvas says the drawings end with it", async () => {
  // A window of its own (drive C is one tab's at a time) of a browser whose private
  // windows give themselves away: no service workers.
  const context = await session.browser.createBrowserContext();
  const privatePage = await context.newPage();
  await privatePage.evaluateOnNewDocument(() => { delete Navigator.prototype.serviceWorker; });
  await privatePage.goto(served.url);
  await waitForText(privatePage, 3, "New Drawing");
  const line = await privatePage.$eval("#where", (w) => w.textContent);
  assert.match(line, /private window: drawings in drive C last only as long as the window/);
  assert.doesNotMatch(line, /are kept/);
  await context.close();
  assert.doesNotMatch(await page.$eval("#where", (w) => w.textContent), /This is a private window/);
});

test("Download while the program is still starting says so", async () => {
  const context = await session.browser.createBrowserContext();
  const early = await context.newPage();
  await early.setRequestInterception(true);
  let held = null;
  early.on("request", (request) => { if (request.url().endsWith(".wasm")) held = request; else request.continue(); });
  await early.goto(served.url);
  await early.waitForFunction(() => document.readyState === "complete");
  await early.click("#download");
  assert.match(await early.$eval("#drawings", (list) => list.textContent), /still starting/);
  if (held) await held.continue();
  await context.close();
});
