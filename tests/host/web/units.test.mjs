// SPDX-License-Identifier: GPL-3.0-or-later
// The page's units setting: its first value from the browser's languages, remembered by
// the browser, and in force from the next New Drawing.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { closeSite, openBrowser, openPage, play, serveSite, waitForText } from "./browser.mjs";

let served, session;
before(async () => {
  served = await serveSite();
  session = await openBrowser();
});
after(() => closeSite(served, session));

// A tab whose browser reports these languages, in a browser context of its own so that
// nothing is remembered from another tab.
async function pageWithLanguages(languages) {
  const context = await session.browser.createBrowserContext();
  const page = await openPage({ ...session, browser: { newPage: async () => {
    const tab = await context.newPage();
    await tab.evaluateOnNewDocument((languages) => {
      Object.defineProperty(navigator, "languages", { get: () => languages });
    }, languages);
    return tab;
  } } }, served.url);
  return { page, context };
}

const unitsShown = (page) => page.$eval("#units", (select) => select.value);

test("the first language that names a region decides; a bare en counts as the US", async () => {
  const cases = [
    [["de-DE", "en-US"], "metric"], [["en-US", "de-DE"], "imperial"], [["en"], "imperial"],
    [["fr", "en-GB"], "metric"], [["es-419"], "metric"], [["my-MM"], "imperial"], [["en-LR"], "imperial"],
    [["de"], "imperial"], [["zh-Hant-TW"], "metric"],
  ];
  for (const [languages, expected] of cases) {
    const { page, context } = await pageWithLanguages(languages);
    assert.equal(await unitsShown(page), expected, languages.join(","));
    await context.close();
  }
  assert.deepEqual(session.errors, []);
});

test("a setting chosen is remembered and offers metric units from the next New Drawing", async () => {
  const { page, context } = await pageWithLanguages(["en-US"]);
  await waitForText(page, 3, "New Drawing");
  // Imperial: M is no unit, and the question still waits for F or I.
  await play(page, "key N\ntype 5\nkey Enter\nkey M\n");
  assert.ok((await page.evaluate(() => window.kestrandPage.screenRow(13))).includes("Feet    Inches"));
  await play(page, "key F\nkey Esc\n");
  await waitForText(page, 3, "New Drawing");

  await page.select("#units", "metric");
  assert.equal(await page.evaluate(() => document.activeElement.id), "screen", "the keys go back to the program");
  await play(page, "key N\ntype 5\nkey Enter\nkey M\nkey Space\n");
  await waitForText(page, 25, "5m");

  await page.reload();
  await waitForText(page, 1, "");
  assert.equal(await unitsShown(page), "metric", "remembered over the languages");
  await context.close();
  assert.deepEqual(session.errors, []);
});
