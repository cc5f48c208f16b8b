// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: a line over the canvas from the first paint until the opening menu,
// nothing but what the menu needs fetched before it (the PDF library waits for the first
// print), and a plain line when the program cannot be loaded.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openBrowser, serveSite, waitForText } from "./browser.mjs";

let served, session;
before(async () => { served = await serveSite(); session = await openBrowser(); });
after(async () => { await session.close(); served.server.close(); });

test("the loading line shows until the opening menu, and the print scripts are not fetched before it", async () => {
  const tab = await session.browser.newPage();
  const fetched = [];
  tab.on("request", (request) => fetched.push(new URL(request.url()).pathname));
  // As the page's scripts have run, while the program is still on its way.
  await tab.evaluateOnNewDocument(() => document.addEventListener("DOMContentLoaded", () => {
    const line = document.getElementById("loading");
    window.loadingLine = !line.hidden && line.textContent;
  }));
  await tab.goto(served.url);
  assert.equal(await tab.evaluate(() => window.loadingLine), "Loading Kestrand...");
  await waitForText(tab, 3, "New Drawing");
  assert.equal(await tab.$eval("#loading", (line) => line.hidden), true);
  assert.ok(fetched.includes("/kestrand.wasm"), fetched.join(" "));
  for (const later of ["/pdf-lib.min.js", "/print.js"]) assert.ok(!fetched.includes(later), `${later} fetched before the menu`);
  await tab.close();
});

test("when the WebAssembly cannot be loaded the line says the program could not start", async () => {
  const own = await serveSite();
  const tab = await session.browser.newPage();
  await tab.setRequestInterception(true);
  tab.on("request", (request) => (request.url().endsWith(".wasm") ? request.abort("blockedbyclient") : request.continue()));
  await tab.goto(own.url);
  await tab.waitForFunction(() => /could not start/.test(document.getElementById("loading").textContent), { polling: 50 });
  assert.equal(await tab.$eval("#loading", (line) => line.hidden), false);
  await tab.close();
  own.server.close();
});
