// SPDX-License-Identifier: GPL-3.0-or-later
// F10 in the page: the same virtual printer's pages as a Letter PDF download, at true size.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { closeSite, downloaded, openSite, play, waitForText } from "./browser.mjs";

let served, session, page;
before(async () => ({ served, session, page } = await openSite()));
after(() => closeSite(served, session));

const dpi = 180;

// The page rendered in grey by poppler, as a viewer or a printer driver would see it.
function renderPage(pdf) {
  const folder = mkdtempSync(join(tmpdir(), "kestrand-pdf-"));
  try {
    writeFileSync(join(folder, "print.pdf"), pdf);
    const info = execFileSync("pdfinfo", [join(folder, "print.pdf")], { encoding: "utf8" });
    execFileSync("pdftoppm", ["-r", String(dpi), "-gray", "-singlefile", join(folder, "print.pdf"), join(folder, "page")]);
    const pgm = readFileSync(join(folder, "page.pgm"));
    const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(pgm.toString("latin1", 0, 40));
    const [width, height] = [Number(header[1]), Number(header[2])];
    return { info, width, height, grey: pgm.subarray(header[0].length) };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The longest unbroken line of ink running down the page, in inches, leaving out lines
// longer than `below` inches (the printed frame of the drawing area).
function longestLineDown({ width, height, grey }, below) {
  let longest = 0;
  for (let x = 0; x < width; ++x) {
    let run = 0;
    for (let y = 0; y <= height; ++y) {
      if (y < height && grey[y * width + x] < 128) { ++run; continue; }
      if (run < below * dpi) longest = Math.max(longest, run);
      run = 0;
    }
  }
  return longest / dpi;
}

test("F10 offers a Letter PDF on which a 10-foot wall at 1 inch = 1.56' measures 6.4 inches", async () => {
  // A drawing 16 feet wide; from the centre six feet left, then a wall ten feet right.
  let script = "key N\ntype 16\nkey Enter\nkey F\nkey Space\n";
  script += "key Left\n".repeat(6) + "key M\n" + "key Right\n".repeat(10) + "key L\nkey F10\nkey P\n";
  await play(page, script);
  const pdf = await downloaded(session, "kestrand-print-0001.pdf", 30000);
  const rendered = renderPage(pdf);
  assert.match(rendered.info, /Pages:\s+1\n/);
  assert.match(rendered.info, /Page size:\s+612 x 792 pts \(letter\)/);
  const wall = longestLineDown(rendered, 9.0);
  assert.ok(Math.abs(wall - 6.4) <= 1 / 64 + 1 / dpi, `the wall measures ${wall} in`);
  await waitForText(page, 25, "16'");
  assert.deepEqual(session.errors, []);
});
