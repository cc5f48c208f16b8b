// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's Chromium, headless, on a loopback server of the built site, and
// the headless runner beside it for the same keys.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { gzipSync } from "node:zlib";
import puppeteer from "puppeteer-core";

export const site = process.env.KESTRAND_SITE;
export const binary = process.env.KESTRAND_BINARY;

const types = {
  ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".png": "image/png", ".webmanifest": "application/manifest+json",
};

// A static server of the site on 127.0.0.1, on a port the system picks; with `gzip`, each
// file compressed for a browser that accepts it, as static hosts serve them.
export async function serveSite(folder = site, { gzip = false } = {}) {
  const packed = new Map();  // compressed once, as a host keeps its .gz files
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    const file = join(folder, path === "/" ? "index.html" : path);
    if (!file.startsWith(folder) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const headers = { "Content-Type": types[extname(file)] || "application/octet-stream" };
    let body = readFileSync(file);
    if (gzip && /\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      if (!packed.has(file)) packed.set(file, gzipSync(body, { level: 9 }));
      body = packed.get(file);
      headers["Content-Encoding"] = "gzip";
    }
    response.writeHead(200, headers);
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Chromium with a profile of its own (removed at close), downloads into a folder of
// the test's, and every console error and page error collected.
// A profile given is kept: a second browser on it sees what the first one stored.
export async function openBrowser(kept = null) {
  const profile = kept || mkdtempSync(join(tmpdir(), "kestrand-chromium-"));
  const downloads = mkdtempSync(join(tmpdir(), "kestrand-downloads-"));
  const args = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`, "--autoplay-policy=no-user-gesture-required",
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: true, args, pipe: true });
  const errors = [];
  const close = async () => {
    await browser.close();
    if (!kept) rmSync(profile, { recursive: true, force: true });
    rmSync(downloads, { recursive: true, force: true });
  };
  // The browser killed outright, as a crash would end it; the profile stays for the next.
  const kill = async () => {
    const child = browser.process();
    const gone = new Promise((resolve) => child.once("exit", resolve));
    child.kill("SIGKILL");
    await gone;
    rmSync(downloads, { recursive: true, force: true });
    return profile;
  };
  return { browser, errors, downloads, profile, close, kill };
}

// A tab on the page, watched for errors, with downloads going to the test's folder.
export async function openPage(session, url) {
  const page = await session.browser.newPage();
  page.on("console", (message) => { if (message.type() === "error") session.errors.push(message.text()); });
  page.on("pageerror", (error) => session.errors.push(String(error)));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: session.downloads, eventsEnabled: true });
  await page.goto(url);
  await waitForText(page, 1, "").catch((e) => { throw new Error(`${e.message}; page errors: ${session.errors.join(" | ")}`); });
  return page;
}

// What a test file's before() needs: the site served and open in a browser of its own.
export async function openSite() {
  const served = await serveSite();
  const session = await openBrowser();
  const page = await openPage(session, served.url);
  return { served, session, page };
}

// The browser, its profile (a kept one too) and the server, after the file's last test.
export async function closeSite(served, session) {
  await session.close();
  rmSync(session.profile, { recursive: true, force: true });
  served.server.close();
}

// The canvas as RGB bytes, 640 x 350.
export async function canvasRgb(page) {
  const data = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    const rgb = new Uint8Array(canvas.width * canvas.height * 3);
    for (let i = 0, o = 0; i < pixels.length; i += 4) { rgb[o++] = pixels[i]; rgb[o++] = pixels[i + 1]; rgb[o++] = pixels[i + 2]; }
    return Array.from(rgb);
  });
  return Uint8Array.from(data);
}

// The page's text screen row (1-25) or the status row as the program last wrote it,
// read from the emulated video memory through the page's own test door.
export async function waitForText(page, row, text, timeout = 10000) {
  await page.waitForFunction(
    (row, text) => window.kestrandPage && window.kestrandPage.screenRow && window.kestrandPage.screenRow(row).includes(text),
    { timeout, polling: 20 }, row, text);
}

// A PNG's pixels as RGB, decoded by the browser itself.
export async function pngRgb(page, file) {
  const base64 = readFileSync(file).toString("base64");
  const data = await page.evaluate(async (base64) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const rgb = [];
    for (let i = 0; i < pixels.length; i += 4) rgb.push(pixels[i], pixels[i + 1], pixels[i + 2]);
    return { width: image.width, height: image.height, rgb };
  }, base64);
  return { width: data.width, height: data.height, rgb: Uint8Array.from(data.rgb) };
}

// The headless runner on a script in a fresh folder as drive C, leaving its screenshot
// (headless.png) and its tones (tones.txt) there; the folder is returned.
export function runHeadless(script) {
  const folder = mkdtempSync(join(tmpdir(), "kestrand-headless-"));
  writeFileSync(join(folder, "script.txt"), script);
  execFileSync(binary, ["--headless", "--script", "script.txt", "--screenshot", "headless.png", "--tones", "tones.txt"],
    { cwd: folder });
  return folder;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The browser's names for the runner's key names.
const keyNames = {
  Enter: "Enter", Esc: "Escape", Backspace: "Backspace", Tab: "Tab", Space: "Space", Up: "ArrowUp", Down: "ArrowDown",
  Left: "ArrowLeft", Right: "ArrowRight", Home: "Home", End: "End", PgUp: "PageUp", PgDn: "PageDown", Ins: "Insert",
  Del: "Delete",
};
const browserKey = (name) => keyNames[name] || (/^F\d+$/.test(name) ? name : /^[A-Za-z]$/.test(name) ? `Key${name.toUpperCase()}` : /^\d$/.test(name) ? `Digit${name}` : name);

// The page point nearest a picture pixel's centre, at whatever size the canvas is shown.
// Mouse events carry whole page pixels, so the point is whole too.
export async function pixelOnPage(page, x, y) {
  const box = await (await page.$("#screen")).boundingBox();
  return { x: Math.round(box.x + (x + 0.5) * box.width / 640), y: Math.round(box.y + (y + 0.5) * box.height / 350) };
}

// Plays the headless runner's script lines (key, type, mouse, click, wait) as real input.
export async function play(page, script) {
  for (const line of script.split("\n").map((l) => l.trim()).filter(Boolean)) {
    const [command, ...rest] = line.split(" ");
    const argument = rest.join(" ");
    if (command === "type") {
      await page.keyboard.type(argument);
    } else if (command === "key") {
      const combination = /^(Alt|Ctrl|Shift)-(.+)$/.exec(argument);
      if (combination) {
        const modifier = combination[1] === "Ctrl" ? "Control" : combination[1];
        await page.keyboard.down(modifier);
        await page.keyboard.press(browserKey(combination[2]));
        await page.keyboard.up(modifier);
      } else if (argument.length === 1) {
        await page.keyboard.press(argument);
      } else {
        await page.keyboard.press(browserKey(argument));
      }
    } else if (command === "mouse") {
      const at = await pixelOnPage(page, Number(rest[0]), Number(rest[1]));
      await page.mouse.move(at.x, at.y);
    } else if (command === "click") {
      const button = rest[0];
      await page.mouse.down({ button });
      await sleep(10);
      await page.mouse.up({ button });
    } else if (command === "wait") {
      await sleep(Number(argument));
    } else {
      throw new Error(`no such script line: ${line}`);
    }
  }
  await settle(page);
}

// Until the program has taken every event and had time to show what they did.
export async function settle(page) {
  await page.waitForFunction(() => window.kestrandPage.kestrand.events.length === 0, { polling: 10 });
  await sleep(400);
}

// Pixels that differ between two RGB pictures of 640 x 350, leaving out a box of
// `skip` = {x, y, size} (the mouse pointer, which screenshots never show).
export function differingPixels(a, b, skip = null) {
  let differing = 0, first = null;
  for (let y = 0; y < 350; ++y) {
    for (let x = 0; x < 640; ++x) {
      if (skip && x >= skip.x - skip.size && x <= skip.x + skip.size && y >= skip.y - skip.size && y <= skip.y + skip.size) continue;
      const i = (y * 640 + x) * 3;
      if (a[i] === b[i] && a[i + 1] === b[i + 1] && a[i + 2] === b[i + 2]) continue;
      if (differing++ === 0) first = { x, y };
    }
  }
  return { differing, first };
}

// A file the browser downloaded, once it is complete.
export async function downloaded(session, name, timeout = 10000) {
  const file = join(session.downloads, name);
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (existsSync(file)) return readFileSync(file);
    await sleep(50);
  }
  throw new Error(`${name} was not downloaded`);
}

export { sleep };
