// The page in Debian's Chromium, headless, on a loopback server of the built site, and
// the headless runner beside it for the same keys.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import puppeteer from "puppeteer-core";

export const site = process.env.KESTRAND_SITE;
export const binary = process.env.KESTRAND_BINARY;

const types = {
  ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
};

// A static server of the site on 127.0.0.1, on a port the system picks.
export async function serveSite(folder = site) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^(\.\.[/\\])+/, "");
    const file = join(folder, path === "/" ? "index.html" : path);
    if (!file.startsWith(folder) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream" });
    response.end(readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Chromium with a profile of its own (removed at close), downloads into a folder of
// the test's, and every console error and page error collected.
export async function openBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "kestrand-chromium-"));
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
    rmSync(profile, { recursive: true, force: true });
    rmSync(downloads, { recursive: true, force: true });
  };
  return { browser, errors, downloads, close };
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

// The headless runner on a script in a fresh folder as drive C; the folder is returned.
export function runHeadless(script, files = {}) {
  const folder = mkdtempSync(join(tmpdir(), "kestrand-headless-"));
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(folder, name), bytes);
  writeFileSync(join(folder, "script.txt"), script);
  execFileSync(binary, ["--headless", "--script", "script.txt", "--screenshot", "headless.png"], { cwd: folder });
  return folder;
}
