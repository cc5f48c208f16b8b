// SPDX-License-Identifier: GPL-3.0-or-later
// A drawing sent as a link: the file itself, zlib-compressed (whose checksum tells a link
// cut off on its way), in base64url after "#drawing=NAME,". No server sees it, and
// nothing about it is stored until the user adds it to drive C.
"use strict";

const KestrandShare = {
  // The largest drawing file is 26,844 bytes; a link may hold no more than this, however
  // well its contents compress.
  kMostBytes: 64 * 1024,
  kPrefix: "#drawing=",

  async link(name, bytes) {
    const packed = await this.transform(bytes, new CompressionStream("deflate"));
    let binary = "";
    for (let i = 0; i < packed.length; i += 0x8000) binary += String.fromCharCode(...packed.subarray(i, i + 0x8000));
    const data = btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
    return `${location.origin}${location.pathname}${this.kPrefix}${encodeURIComponent(name)},${data}`;
  },

  // Whether the address carries a drawing at all.
  carried(hash) {
    return hash.startsWith(this.kPrefix);
  },

  // The name and bytes a link's "#..." holds; throws with the line for the user when it
  // is damaged, cut off or too large.
  async read(hash) {
    const damaged = new Error("This link's drawing is damaged or cut off (perhaps by the program it was sent through): nothing was added. Ask for the link again.");
    const body = hash.slice(this.kPrefix.length);
    const comma = body.indexOf(",");
    if (comma <= 0) throw damaged;
    let name, binary;
    try {
      name = decodeURIComponent(body.slice(0, comma));
      binary = atob(body.slice(comma + 1).replace(/-/g, "+").replace(/_/g, "/"));
    } catch (e) {
      throw damaged;
    }
    const packed = Uint8Array.from(binary, (c) => c.charCodeAt(0));
    let bytes;
    try {
      bytes = await this.transform(packed, new DecompressionStream("deflate"), this.kMostBytes);
    } catch (e) {
      if (e === this.tooLarge) throw new Error("This link holds more than any drawing can be (64 KiB): it was refused, and nothing was added.");
      throw damaged;
    }
    return { name, bytes };
  },

  tooLarge: new Error("too large"),

  // The bytes through a compression stream, stopping as soon as the output passes `most`.
  async transform(bytes, stream, most = Infinity) {
    const writer = stream.writable.getWriter();
    writer.write(bytes).catch(() => {});
    writer.close().catch(() => {});
    const reader = stream.readable.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > most) {
        reader.cancel().catch(() => {});
        throw this.tooLarge;
      }
      parts.push(value);
    }
    const out = new Uint8Array(size);
    let at = 0;
    for (const part of parts) { out.set(part, at); at += part.length; }
    return out;
  },
};

// The page's side of links: the Share control's list of drive C, and a drawing arrived
// by link offered to be added. `page` gives the drive, the line under the canvas, the
// program's file rules once it runs, and the way to open a drawing in the editor.
KestrandShare.attach = function (page) {
  const list = document.getElementById("share-list");
  const entries = document.getElementById("share-drawings");
  const field = document.getElementById("share-link");
  document.getElementById("share").addEventListener("click", () => {
    entries.replaceChildren();
    field.hidden = true;
    const names = page.drive.folder ? page.drive.drawings() : [];
    if (!names.length) entries.textContent = page.drive.folder ? "No drawings yet." : "Kestrand is still starting.";
    for (const name of names) {
      const item = document.createElement("li");
      const button = document.createElement("button");
      button.textContent = name;
      button.addEventListener("click", () => this.send(name, page, list, field));
      item.appendChild(button);
      entries.appendChild(item);
    }
    list.showModal();
  });
  list.addEventListener("close", () => document.getElementById("screen").focus());
  if (this.carried(location.hash)) this.arrive(location.hash, page);
};

// Through the system's share sheet where there is one, otherwise onto the clipboard; the
// link also stands in the list's field, to be copied by hand where neither works.
KestrandShare.send = async function (name, page, list, field) {
  const url = await this.link(name, page.drive.read(name));
  field.value = url;
  field.hidden = false;
  field.select();
  if (navigator.share) {
    try {
      await navigator.share({ title: `${name} - Kestrand`, url });
      list.close();
      page.say(`The link to ${name} was handed to the system's share sheet.`);
    } catch (e) {
      if (e.name !== "AbortError") page.say(`The link could not be shared (${e.message}): copy it from the field.`);
    }
    return;
  }
  try {
    await navigator.clipboard.writeText(url);
    page.say(`A link holding ${name} (${url.length} characters) is copied to the clipboard.`);
  } catch (e) {
    page.say(`The link could not be copied to the clipboard: copy it from the field.`);
  }
};

KestrandShare.arrive = async function (hash, page) {
  const offer = document.getElementById("arrived");
  const forget = () => history.replaceState(null, "", location.pathname + location.search);
  let drawing;
  try {
    drawing = await this.read(hash);
  } catch (e) {
    forget();
    // After the start's own lines, so that the refusal stays.
    await page.rules();
    page.say(e.message);
    return;
  }
  document.getElementById("arrived-name").textContent = `${drawing.name} was sent to you as a link.`;
  document.getElementById("arrived-add").addEventListener("click", async () => {
    offer.close();
    const rules = await page.rules();
    const taken = await page.drive.open([new File([drawing.bytes], drawing.name)], rules, (q) => window.confirm(q));
    forget();
    if (taken.length) page.openInEditor(taken[0]);
  });
  offer.addEventListener("close", () => document.getElementById("screen").focus());
  // Once the program has drive C, so that the start's own lines do not cover the answer.
  await page.rules();
  offer.showModal();
};
