// SPDX-License-Identifier: GPL-3.0-or-later
// The page as an installed app: Chromium's installability check finds nothing missing,
// the page starts from its service worker with the server gone, and a drawing the system
// launches it with opens in the editor.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import {
  canvasRgb, closeSite, differingPixels, openPage, openSite, play, pngRgb, runHeadless, serveSite, site, waitForText,
} from "./browser.mjs";

let served, session, page;
before(async () => ({ served, session, page } = await openSite()));
after(() => closeSite(served, session));

const rest = "mouse 620 340\n";
const newDrawing = "key N\ntype 16\nkey Enter\nkey F\nkey Space\n";
const room = `${newDrawing}key L\nkey Up\nkey Up\nkey Left\nkey L\nkey F3\ntype room\nkey Enter\n${rest}`;

// Until the service worker of this build controls the page.
const controlled = (tab) => tab.waitForFunction(() => navigator.serviceWorker.controller !== null, { polling: 50, timeout: 20000 });

test("the installability check reports no errors, and the manifest's icons are the sizes it names", async () => {
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, []);
  const { url, data } = await cdp.send("Page.getAppManifest");
  const manifest = JSON.parse(data);
  assert.ok(url.endsWith("manifest.webmanifest"));
  assert.deepEqual(manifest.file_handlers[0].accept, { "application/x-kestrand-drawing": [".ktr"] });
  for (const icon of manifest.icons) {
    const size = await page.evaluate(async (src) => {
      const image = new Image();
      image.src = src;
      await image.decode();
      return `${image.naturalWidth}x${image.naturalHeight}`;
    }, icon.src);
    assert.equal(size, icon.sizes, icon.src);
  }
  assert.deepEqual(session.errors, []);
});

test("with the site's server stopped, a reload reaches the opening menu from the service worker", async () => {
  const own = await serveSite();
  const tab = await openPage(session, own.url);
  await controlled(tab);
  await new Promise((resolve) => { own.server.closeAllConnections(); own.server.close(resolve); });
  await tab.reload();
  await waitForText(tab, 3, "New Drawing");
  assert.equal(await tab.$eval("#loading", (line) => line.hidden), true, "the loading line is gone with the menu");
  await tab.close();
  assert.deepEqual(session.errors, []);
});

test("a drawing the system launches the page with is taken into drive C and opened in the editor", async () => {
  // An accented name, which drive C keeps as it is and the program knows as GRÜN.KTR.
  const runner = runHeadless(`${room}key F3\ntype gr\u00FCn\nkey Enter\nkey Q\nkey L\nwait 100\ntype gr\u00FCn\nkey Enter\n${rest}`);
  const bytes = readFileSync(join(runner, "GR\u00DCN.KTR"));
  // A site of its own: a second tab of the same one waits for the first to close.
  const own = await serveSite();
  const tab = await session.browser.newPage();
  tab.on("pageerror", (error) => session.errors.push(String(error)));
  // What Chromium gives an installed page it is launched with a file: a launch queue whose
  // consumer gets the file's handle. A headless browser has no system to launch it.
  await tab.evaluateOnNewDocument((contents) => {
    const file = new File([Uint8Array.from(contents)], "gr\u00FCn.ktr");
    const launchQueue = {
      setConsumer(consume) { setTimeout(() => consume({ files: [{ kind: "file", name: file.name, getFile: async () => file }] }), 0); },
    };
    Object.defineProperty(window, "launchQueue", { value: launchQueue, configurable: true });
  }, Array.from(bytes));
  await tab.goto(own.url);
  await waitForText(tab, 25, "GR\u00DCN ");
  await play(tab, rest);
  const expected = await pngRgb(tab, join(runner, "headless.png"));
  const { differing, first } = differingPixels(await canvasRgb(tab), expected.rgb, { x: 620, y: 340, size: 16 });
  assert.equal(differing, 0, `the launched drawing in the editor: first difference at ${JSON.stringify(first)}`);
  assert.deepEqual(await tab.evaluate(() => Array.from(window.kestrandPage.drive.read("GR\u00DCN.KTR"))), Array.from(bytes));
  await tab.close();
  own.server.close();
  assert.deepEqual(session.errors, []);
});

test("a new build on the server is announced and waits whole: the open page keeps every file of its own", async () => {
  const copy = mkdtempSync(join(tmpdir(), "kestrand-site-"));
  cpSync(site, copy, { recursive: true });
  const own = await serveSite(copy);
  try {
    const tab = await openPage(session, own.url);
    await controlled(tab);
    const before = await tab.evaluate(() => fetch("page.css").then((response) => response.text()));
    // The next build: one file changed, the worker stamped again as the build stamps it.
    appendFileSync(join(copy, "page.css"), "/* the next build */\n");
    execFileSync("cmake", [`-DSITE=${copy}`, `-DTEMPLATE=${join(import.meta.dirname, "../../../src/host/web/installed/service_worker.js.in")}`,
      "-P", join(import.meta.dirname, "../../../src/host/web/installed/stamp_site.cmake")]);
    await tab.reload();
    await waitForText(tab, 3, "New Drawing");
    await tab.waitForFunction(() => /A new version is ready/.test(document.getElementById("message").textContent), { polling: 50, timeout: 20000 });
    assert.equal(await tab.evaluate(() => fetch("page.css").then((response) => response.text())), before);
    await tab.close();
  } finally {
    own.server.close();
    rmSync(copy, { recursive: true, force: true });
  }
  assert.deepEqual(session.errors, []);
});

test("a launch into the running page asks first over unsaved changes: refused, the drawing stays; agreed, the launched one opens", async () => {
  const bytes = readFileSync(join(runHeadless(room), "ROOM.KTR"));
  const own = await serveSite();
  const tab = await session.browser.newPage();
  tab.on("pageerror", (error) => session.errors.push(String(error)));
  // The launch queue of a page already open, to which the system hands a later launch.
  await tab.evaluateOnNewDocument((contents) => {
    const file = new File([Uint8Array.from(contents)], "ROOM.KTR");
    let consumer = null;
    Object.defineProperty(window, "launchQueue", { value: { setConsumer(consume) { consumer = consume; } }, configurable: true });
    window.launchWithRoom = () => consumer({ files: [{ kind: "file", name: file.name, getFile: async () => file }] });
  }, Array.from(bytes));
  try {
    await tab.goto(own.url);
    await waitForText(tab, 3, "New Drawing");
    await play(tab, `${newDrawing}key L\nkey Down\nkey Down\nkey L\n`);
    // Each question the page asks, answered in turn from `answers`.
    const questions = [], answers = [];
    tab.on("dialog", async (dialog) => {
      questions.push(dialog.message());
      await (answers.shift() ? dialog.accept() : dialog.dismiss());
    });
    answers.push(false);
    await tab.evaluate(() => window.launchWithRoom());
    await tab.waitForFunction(() => /ROOM\.KTR is in drive C/.test(document.getElementById("message").textContent), { polling: 20 });
    assert.match(questions[0], /unsaved changes/);
    assert.ok(!(await tab.evaluate(() => window.kestrandPage.screenRow(25))).includes("ROOM"), "the drawing stays");
    // Agreed: first to replace the copy now in drive C, then to lose the unsaved changes.
    answers.push(true, true);
    await tab.evaluate(() => window.launchWithRoom());
    await waitForText(tab, 25, "ROOM ");
    assert.deepEqual(questions.slice(1).map((q) => /Replace/.test(q) ? "replace" : /unsaved/.test(q) ? "unsaved" : q), ["replace", "unsaved"]);
  } finally {
    await tab.close();
    own.server.close();
  }
  assert.deepEqual(session.errors, []);
});

test("the line under the canvas says the drawings may be cleared only where the browser does not keep them for good", async () => {
  for (const granted of [false, true]) {
    const own = await serveSite();
    const tab = await session.browser.newPage();
    await tab.evaluateOnNewDocument((granted) => { navigator.storage.persist = async () => granted; }, granted);
    try {
      await tab.goto(own.url);
      await waitForText(tab, 3, "New Drawing");
      await tab.waitForFunction(() => document.getElementById("where").textContent !== "", { polling: 20 });
      await tab.evaluate(() => window.kestrandPage.drive.persisted);
      const line = await tab.$eval("#where", (where) => where.textContent);
      assert.match(line, /kept in this browser's storage/);
      assert.equal(/may clear them when space runs short: installing the page, or Download, keeps them safe/.test(line), !granted, line);
    } finally {
      await tab.close();
      own.server.close();
    }
  }
});
