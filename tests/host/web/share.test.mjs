// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing sent as a link: the Share list gives a link holding the drawing, which opened
// in another browser adds exactly those bytes to its drive C and opens them in the
// editor; a link cut off on its way, or one holding too much, is refused and drive C
// keeps what it had.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { closeSite, openBrowser, openPage, openSite, play, runHeadless, serveSite, waitForText } from "./browser.mjs";

let served, session, page;
before(async () => ({ served, session, page } = await openSite()));
after(() => closeSite(served, session));

const newDrawing = "key N\ntype 16\nkey Enter\nkey F\nkey Space\n";
const room = `${newDrawing}key L\nkey Up\nkey Up\nkey Left\nkey L\nkey F3\ntype room\nkey Enter\nmouse 620 340\n`;

const drawingsOf = (tab) => tab.evaluate(() => window.kestrandPage.drive.drawings());
const messageOf = (tab) => tab.$eval("#message", (line) => line.textContent);

// The link the Share list gives for a drawing: on the clipboard, where a browser with no
// share sheet puts it.
async function shareLink(name) {
  await session.browser.defaultBrowserContext().overridePermissions(served.url.replace(/\/$/, ""), ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await page.click("#share");
  const [button] = await page.$$(`xpath/.//dialog[@id="share-list"]//button[text()="${name}"]`);
  assert.ok(button, `${name} is in the Share list`);
  await button.click();
  await page.waitForFunction(() => /copied to the clipboard/.test(document.getElementById("message").textContent), { polling: 20 });
  return page.evaluate(() => navigator.clipboard.readText());
}

// A fresh browser on a site of its own, opened at the link's drawing.
async function openLink(hash) {
  const own = await serveSite();
  const other = await openBrowser();
  const tab = await openPage(other, own.url + hash);
  await waitForText(tab, 3, "New Drawing");
  return { own, other, tab, close: async () => { await other.close(); own.server.close(); } };
}

test("a link from the Share list gives back the drawing's bytes in another browser, added and opened", async () => {
  await play(page, room);
  await waitForText(page, 25, "ROOM");
  const saved = readFileSync(join(runHeadless(room), "ROOM.KTR"));
  const link = await shareLink("ROOM.KTR");
  assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/#drawing=ROOM\.KTR,[A-Za-z0-9_-]+$/);
  const opened = await openLink(new URL(link).hash);
  try {
    const { tab } = opened;
    await tab.waitForSelector("#arrived[open]");
    assert.match(await tab.$eval("#arrived", (bar) => bar.textContent), /ROOM\.KTR/);
    assert.deepEqual(await drawingsOf(tab), [], "nothing is added before the user asks");
    const [add] = await tab.$$('xpath/.//dialog[@id="arrived"]//button[text()="Add"]');
    await add.click();
    await waitForText(tab, 25, "ROOM ");
    assert.deepEqual(await tab.evaluate(() => Array.from(window.kestrandPage.drive.read("ROOM.KTR"))), Array.from(saved));
    assert.equal(new URL(tab.url()).hash, "", "the link's drawing is not offered again");
    assert.deepEqual(opened.other.errors, []);
  } finally {
    await opened.close();
  }
  assert.deepEqual(session.errors, []);
});

test("where the system has a share sheet, the link goes to it", async () => {
  const link = await shareLink("ROOM.KTR");
  await page.$eval("#share-list", (list) => list.close());
  await page.evaluate(() => {
    window.shared = [];
    navigator.share = async (data) => { window.shared.push(data); };
  });
  await page.click("#share");
  const [button] = await page.$$('xpath/.//dialog[@id="share-list"]//button[text()="ROOM.KTR"]');
  await button.click();
  await page.waitForFunction(() => window.shared.length === 1, { polling: 20 });
  assert.deepEqual(await page.evaluate(() => window.shared[0]), { title: "ROOM.KTR - Kestrand", url: link });
  assert.equal(await page.$eval("#share-list", (list) => list.open), false, "the list closes once the sheet has it");
  await page.evaluate(() => { delete navigator.share; });
  assert.deepEqual(session.errors, []);
});

test("a cut-off, a damaged and an oversized link are refused with a line saying why, and drive C is unchanged", async () => {
  const link = await shareLink("ROOM.KTR");
  const hash = new URL(link).hash;
  // 64 KiB and one more byte of zeros compress to a few hundred bytes.
  const oversized = await page.evaluate(async () =>
    new URL(await KestrandShare.link("BIG.KTR", new Uint8Array(64 * 1024 + 1))).hash);
  const cases = [
    ["cut off", hash.slice(0, hash.length - 12), /damaged or cut off/],
    ["one character changed", hash.slice(0, -20) + (hash.at(-20) === "A" ? "B" : "A") + hash.slice(-19), /damaged or cut off|not a Kestrand drawing/],
    ["no data", "#drawing=ROOM.KTR", /damaged or cut off/],
    ["too large", oversized, /more than any drawing can be/],
  ];
  for (const [what, badHash, line] of cases) {
    const opened = await openLink(badHash);
    try {
      await opened.tab.waitForFunction(() => document.getElementById("message").textContent !== "", { polling: 20 });
      assert.match(await messageOf(opened.tab), line, what);
      assert.equal(await opened.tab.$eval("#arrived", (offer) => offer.open), false, `${what}: nothing offered`);
      assert.deepEqual(await drawingsOf(opened.tab), [], `${what}: drive C unchanged`);
      assert.deepEqual(opened.other.errors, [], what);
    } finally {
      await opened.close();
    }
  }
  assert.deepEqual(session.errors, []);
});

test("a link whose name holds a folder is refused when added, and no folder of drive C is reached", async () => {
  const hash = new URL(await shareLink("ROOM.KTR")).hash;
  const data = hash.slice(hash.indexOf(","));
  for (const name of ["WORK/ROOM.KTR", "../ROOM.KTR", "A\\ROOM.KTR"]) {
    const opened = await openLink(`#drawing=${encodeURIComponent(name)}${data}`);
    try {
      await opened.tab.waitForFunction(() => document.getElementById("arrived").open, { polling: 20 });
      await opened.tab.click("#arrived-add");
      await opened.tab.waitForFunction(() => /holds no folder/.test(document.getElementById("message").textContent), { polling: 20 });
      assert.deepEqual(await drawingsOf(opened.tab), [], `${name}: drive C unchanged`);
      assert.deepEqual(opened.other.errors, [], name);
    } finally {
      await opened.close();
    }
  }
});
