// SPDX-License-Identifier: GPL-3.0-or-later
// The page against a browser whose storage fails, a file too large to be a drawing, and
// the tab closed after the program's QUIT.
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { closeSite, openPage, openSite, play, waitForText } from "./browser.mjs";

let served, session, page;
before(async () => ({ served, session, page } = await openSite()));
after(() => closeSite(served, session));

const newDrawing = "key N\ntype 16\nkey Enter\nkey F\nkey Space\n";

test("a save over the browser's quota fails within five seconds and the drawing stays unsaved", async () => {
  const cdp = await page.createCDPSession();
  await cdp.send("Storage.overrideQuotaForOrigin", { origin: new URL(served.url).origin, quotaSize: 1 });
  await play(page, `${newDrawing}key L\nkey Right\nkey L\nkey F3\ntype plan\n`);
  const started = Date.now();
  await play(page, "key Enter\n");
  await waitForText(page, 25, "Bad file name or disk unavailable", 8000);
  assert.ok(Date.now() - started < 6000, `the save took ${Date.now() - started} ms to fail`);
  assert.match(await page.$eval("#message", (m) => m.textContent), /did not keep the last change/);
  // Still unsaved: leaving for the opening menu asks first.
  await play(page, "key Esc\nkey Q\n");
  assert.ok(!(await page.evaluate(() => window.kestrandPage.screenRow(3))).includes("New Drawing"), "Q left without asking");
  await cdp.send("Storage.overrideQuotaForOrigin", { origin: new URL(served.url).origin });
  assert.deepEqual(session.errors, []);
});

test("a file larger than any drawing is refused before it is read, and after QUIT the page calls nothing", async () => {
  await page.close();
  page = await openPage(session, served.url);
  await waitForText(page, 3, "New Drawing");
  const large = join(session.downloads, "HUGE.KTR");
  writeFileSync(large, Buffer.alloc(1 << 20, 0x4b));
  await page.evaluate(() => {
    window.readBytes = 0;
    const read = Blob.prototype.arrayBuffer;
    Blob.prototype.arrayBuffer = function () { window.readBytes += this.size; return read.call(this); };
  });
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#open")]);
  await chooser.accept([large]);
  await page.waitForFunction(() => document.getElementById("message").textContent !== "", { polling: 20 });
  assert.match(await page.$eval("#message", (m) => m.textContent), /"HUGE\.KTR" was not copied: it is larger than any Kestrand drawing/);
  assert.equal(await page.evaluate(() => window.readBytes), 0, "the file was read");

  // QUIT from the opening menu ends the program; closing the tab then asks the program nothing.
  // Pressed, not played: a program that has ended takes no more events to settle on.
  await page.keyboard.press("q");
  await page.waitForFunction(() => /Kestrand has ended/.test(document.getElementById("message").textContent), { polling: 20 });
  assert.equal(await page.evaluate(() => window.kestrandPage.screenRow(1)), "");
  let asked = false;
  page.on("dialog", async (dialog) => { asked = true; await dialog.accept(); });
  await page.close({ runBeforeUnload: true });
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(asked, false);
  assert.deepEqual(session.errors, []);
});
