// SPDX-License-Identifier: GPL-3.0-or-later
// Drive C in the browser's storage: a save survives a reload, Load Drawing finds it,
// downloads give back the stored bytes, and drawings come in from the computer.
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import {
  canvasRgb, closeSite, differingPixels, downloaded, openBrowser, openPage, openSite, play, pngRgb, runHeadless, waitForText,
} from "./browser.mjs";

let served, session, page;
before(async () => ({ served, session, page } = await openSite()));
after(() => closeSite(served, session));

const rest = "mouse 620 340\n";
const pointer = { x: 620, y: 340, size: 16 };
const newDrawing = "key N\ntype 16\nkey Enter\nkey F\nkey Space\n";
const plan = `${newDrawing}key L\nkey Right\nkey Right\nkey Right\nkey Down\nkey L\nkey F3\ntype plan\nkey Enter\n${rest}`;
const room = `${newDrawing}key L\nkey Up\nkey Up\nkey Left\nkey L\nkey F3\ntype room\nkey Enter\n${rest}`;
// Back to the opening menu and in again through Load Drawing.
const load = (name) => `key Q\nkey L\nwait 100\ntype ${name}\nkey Enter\n${rest}`;

async function assertCanvasIs(expectedPng, what) {
  const expected = await pngRgb(page, expectedPng);
  const { differing, first } = differingPixels(await canvasRgb(page), expected.rgb, pointer);
  assert.equal(differing, 0, `${what}: first difference at ${JSON.stringify(first)} (runner's picture ${expectedPng})`);
}

const rows = () => page.evaluate(() => Array.from({ length: 25 }, (_, i) => window.kestrandPage.screenRow(i + 1)).join("\n"));

async function downloadFromDrive(name) {
  await page.click("#download");
  await page.waitForSelector("#drawings button");
  const buttons = await page.$$("#drawings button");
  for (const button of buttons) {
    if ((await button.evaluate((b) => b.textContent)) === name) {
      await button.click();
      return downloaded(session, name);
    }
  }
  throw new Error(`${name} is not in the download list: ${await page.$eval("#drawings", (l) => l.textContent)}`);
}

async function openFromComputer(files) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open")]);
  await chooser.accept(files);
  await page.waitForFunction(() => document.getElementById("message").textContent !== "", { polling: 20 });
  const message = await page.$eval("#message", (m) => m.textContent);
  await page.$eval("#message", (m) => { m.textContent = ""; });
  return message;
}

test("a save survives a killed browser, Load Drawing lists it and loads it identical, and F5 reaches the program", async () => {
  const runner = runHeadless(plan);
  const loaded = join(runHeadless(plan + load("plan")), "headless.png");
  const revert = `key L\nkey Left\nkey Left\nkey L\nkey F5\n${rest}`;
  const reverted = join(runHeadless(plan + load("plan") + revert), "headless.png");
  // The line is there from the start, and says where drawings are kept once the drive is mounted.
  await page.waitForFunction(() => document.getElementById("where").textContent !== "");
  assert.match(await page.$eval("#where", (w) => w.textContent), /kept in this browser's storage/);
  await play(page, plan);
  await waitForText(page, 25, "PLAN");
  await assertCanvasIs(join(runner, "headless.png"), "after the save");
  // At once: the save has to be in the browser's storage by the time the name shows.
  const profile = await session.kill();
  session = await openBrowser(profile);
  page = await openPage(session, served.url);
  await waitForText(page, 3, "New Drawing");
  await play(page, "key L\nwait 100\n");
  assert.match(await rows(), /PLAN/);
  await play(page, `type plan\nkey Enter\n${rest}`);
  await assertCanvasIs(loaded, "loaded after the reload");
  // F5, the browser's reload, goes back to the saved drawing instead.
  await play(page, revert);
  await assertCanvasIs(reverted, "reverted with F5");
  assert.deepEqual(await downloadFromDrive("PLAN.KTR"), readFileSync(join(runner, "PLAN.KTR")), "the download is the saved file");
  assert.deepEqual(session.errors, []);
});

test("a save the browser's storage refuses fails as on a full disk and keeps the saved drawing whole", async () => {
  const saved = readFileSync(join(runHeadless(plan), "PLAN.KTR"));
  await page.evaluate(() => {
    window.realPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function () { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); };
  });
  await play(page, `key L\nkey Up\nkey Up\nkey L\nkey F2\n${rest}`);
  await waitForText(page, 25, "Bad file name or disk unavailable");
  assert.match(await page.$eval("#message", (m) => m.textContent), /did not keep the last change/);
  const profile = await session.kill();
  session = await openBrowser(profile);
  page = await openPage(session, served.url);
  await waitForText(page, 3, "New Drawing");
  assert.deepEqual(await downloadFromDrive("PLAN.KTR"), saved, "the drawing saved before is as it was");
  await play(page, "key L\nwait 100\ntype plan\nkey Enter\n");
  assert.deepEqual(session.errors, []);
});

test("drawings from the computer come into drive C under their own names, shown as DOS shows them, refusals and a replace asked first", async () => {
  const runner = runHeadless(room);
  const made = readFileSync(join(runner, "ROOM.KTR"));
  const other = readFileSync(join(runHeadless(plan), "PLAN.KTR"));
  const file = (name, bytes) => { const path = join(runner, name); writeFileSync(path, bytes); return path; };

  assert.match(await openFromComputer([file("room.ktr", made)]), /ROOM\.KTR is in drive C/);
  assert.match(await openFromComputer([file("My Plan (copy).KTR", other)]), /MYPLAN~1\.KTR is in drive C/);
  assert.match(await openFromComputer([file("gr\u00FCn.ktr", other)]), /GR\u00DCN\.KTR is in drive C/);
  const refused = [
    { name: ".hidden.ktr", bytes: made, says: /begins with a dot/ },
    { name: "NOTES.TXT", bytes: made, says: /only \.KTR drawings/ },
    { name: "FAKE.KTR", bytes: Buffer.from("KT2 but no drawing at all"), says: /not a Kestrand drawing/ },
  ];
  for (const { name, bytes, says } of refused) assert.match(await openFromComputer([file(name, bytes)]), says, name);
  const listed = await page.evaluate(() => window.kestrandPage.drive.drawings());
  assert.deepEqual(listed.filter((name) => name !== "PLAN.KTR"), ["GR\u00DCN.KTR", "MYPLAN~1.KTR", "ROOM.KTR"],
    "refused files were copied");
  assert.deepEqual(await downloadFromDrive("MYPLAN~1.KTR"), other, "the long name's drawing");

  // The same name again: kept when the user says no, replaced when yes.
  const answers = [false, true];
  const questions = [];
  page.on("dialog", async (dialog) => { questions.push(dialog.message()); await (answers.shift() ? dialog.accept() : dialog.dismiss()); });
  assert.match(await openFromComputer([file("room.ktr", other)]), /kept as it was/);
  assert.deepEqual(await downloadFromDrive("ROOM.KTR"), made);
  assert.match(await openFromComputer([file("room.ktr", made)]), /is in drive C/);
  assert.equal(questions.length, 2);
  assert.match(questions[0], /Replace ROOM\.KTR/);

  await play(page, load("room"));
  await assertCanvasIs(join(runHeadless(room + load("room")), "headless.png"), "the drawing opened from the computer");
  assert.deepEqual(session.errors, []);
});

test("without the browser's storage the page says so and a save fails as on a full disk", async () => {
  await page.close();
  const refused = await session.browser.newPage();
  refused.on("pageerror", (error) => session.errors.push(String(error)));
  await refused.evaluateOnNewDocument(() => Object.defineProperty(window, "indexedDB", { value: undefined }));
  await refused.goto(served.url);
  await waitForText(refused, 3, "New Drawing");
  assert.match(await refused.$eval("#where", (w) => w.textContent), /refuses the page storage/);
  await play(refused, `${newDrawing}key L\nkey Right\nkey L\nkey F3\ntype plan\nkey Enter\n`);
  await waitForText(refused, 25, "Bad file name or disk unavailable");
  // Still unsaved: leaving for the opening menu asks first.
  await play(refused, "key Q\n");
  assert.ok(!(await refused.evaluate(() => window.kestrandPage.screenRow(3))).includes("New Drawing"), "Q left without asking");
  await refused.close();
  assert.deepEqual(session.errors, []);
});

test("a second tab waits for the first, so two copies of drive C never overwrite each other", async () => {
  page = await openPage(session, served.url);
  const second = await session.browser.newPage();
  await second.goto(served.url);
  await second.waitForFunction(() => document.getElementById("message").textContent.includes("open in another tab"), { polling: 50 });
  assert.equal(await second.evaluate(() => window.kestrandPage.screenRow(3)), "");
  await page.close();
  page = second;
  await waitForText(page, 3, "New Drawing");
  assert.equal(await page.$eval("#message", (m) => m.textContent), "");
  assert.deepEqual(session.errors, []);
});
