// The page shows the program's picture pixel for pixel as the headless runner renders
// it, for the same keys and mouse.
import assert from "node:assert/strict";
import { join } from "node:path";
import { after, before, test } from "node:test";
import {
  canvasRgb, differingPixels, openBrowser, openPage, play, pngRgb, runHeadless, serveSite, sleep, waitForText,
} from "./browser.mjs";

let served, session, page;
before(async () => {
  served = await serveSite();
  session = await openBrowser();
  page = await openPage(session, served.url);
});
after(async () => {
  await session.close();
  served.server.close();
});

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

test("closing the tab over unsaved changes asks first, and staying keeps the drawing", async () => {
  const asked = new Promise((resolve) => page.once("dialog", async (dialog) => { resolve(dialog.type()); await dialog.dismiss(); }));
  await page.close({ runBeforeUnload: true });
  assert.equal(await Promise.race([asked, sleep(5000).then(() => "no question")]), "beforeunload");
  await assertCanvasMatchesRunner(keys + mouse + rest);
});
