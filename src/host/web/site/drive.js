// SPDX-License-Identifier: GPL-3.0-or-later
// Drive C in the browser's own storage (IndexedDB through the toolchain's IDBFS), and the
// page's ways in and out of it: opening drawings from the computer, downloading them.
"use strict";

// A sync that has not ended by then has failed: the save says so instead of waiting.
const SYNC_LIMIT_MS = 5000;

class KestrandDrive {
  constructor(say) {
    this.say = say;          // one line to the user
    this.folder = null;
    this.fs = null;
    this.kept = false;       // the browser keeps what is written
    this.changed = false;    // written since the last sync
    this.syncing = Promise.resolve();
    this.persisted = Promise.resolve(false);  // whether the browser keeps drive C when space runs short
    this.failSync = null;    // ends the sync in flight as failed
    this.rules = null;       // the program's own name and file checks, once it runs
  }

  async mount(folder, fs, idbfs) {
    this.folder = folder;
    this.fs = fs;
    let path = "";
    for (const part of folder.split("/").filter(Boolean)) {
      path += "/" + part;
      try { fs.mkdir(path); } catch (e) { /* there already */ }
    }
    this.kept = await this.tryMount(idbfs);
    this.watch(fs, folder);
    return this.kept;
  }

  // Notes every change under the folder, whichever call makes it, so that the host can
  // sync before the program shows its next screen.
  watch(fs, folder) {
    const inDrive = (path) => typeof path === "string" && (path === folder || path.startsWith(folder + "/"));
    const wrap = (name, changes) => {
      const original = fs[name];
      fs[name] = (...args) => {
        if (changes(...args)) this.changed = true;
        return original.apply(fs, args);
      };
    };
    const writes = (flags) => typeof flags === "number" ? (flags & 3) !== 0 || (flags & 0x240) !== 0 : /[wa+]/.test(flags);
    wrap("open", (path, flags) => inDrive(path) && writes(flags));
    wrap("write", (stream) => inDrive(stream.path));
    wrap("rename", (from, to) => inDrive(from) || inDrive(to));
    for (const name of ["unlink", "rmdir", "mkdir", "truncate", "chmod"]) wrap(name, (path) => inDrive(path));
    wrap("ftruncate", () => true);
  }

  // The toolchain's sync hears neither a transaction's abort (a full quota aborts it at
  // the commit) nor its error (its handler reads the error from the wrong object), and
  // would wait for ever: each transaction it opens is watched here instead.
  watchTransactions(idbfs) {
    const failed = () => { if (this.failSync) this.failSync(); };
    const watched = (db) => new Proxy(db, {
      get: (target, key) => {
        if (key === "transaction") {
          return (...args) => {
            const transaction = target.transaction(...args);
            transaction.addEventListener("abort", failed);
            transaction.addEventListener("error", failed);
            return transaction;
          };
        }
        const value = Reflect.get(target, key);
        return typeof value === "function" ? value.bind(target) : value;
      },
    });
    const getDB = idbfs.getDB;
    idbfs.getDB = (name, callback) => getDB.call(idbfs, name, (error, db) => callback(error, db && watched(db)));
  }

  async tryMount(idbfs) {
    if (!window.indexedDB) return false;
    this.watchTransactions(idbfs);
    try {
      this.fs.mount(idbfs, {}, this.folder);
    } catch (e) {
      return false;
    }
    const loaded = await this.sync(true);
    if (!loaded) this.fs.unmount(this.folder);
    if (loaded && navigator.storage && navigator.storage.persist) this.persisted = navigator.storage.persist().catch(() => false);
    return loaded;
  }

  // One sync at a time: IDBFS keeps no order between syncs in flight.
  sync(populate) {
    const run = () => new Promise((resolve) => {
      let timer = null, settled = false;
      const fail = () => finish(false);
      // A late answer of a sync that was given up on changes nothing.
      const finish = (ok) => {
        if (settled) return;
        settled = true;
        if (this.failSync === fail) this.failSync = null;
        clearTimeout(timer);
        resolve(ok);
      };
      this.failSync = fail;
      timer = setTimeout(() => finish(false), SYNC_LIMIT_MS);
      try {
        this.fs.syncfs(populate, (error) => finish(!error));
      } catch (e) {
        finish(false);
      }
    });
    const done = this.syncing.then(run);
    this.syncing = done.then(() => {});
    return done;
  }

  // Everything written so far into the browser's storage; false when it is not kept.
  // A failed sync is not tried again at every poll: the next write's flush syncs all
  // that is missing, as IDBFS compares the whole folder.
  async keep() {
    if (!this.kept) return false;
    this.changed = false;
    const kept = await this.sync(false);
    if (!kept) this.say("The browser did not keep the last change to drive C (storage full or refused).");
    return kept;
  }

  // Changes still to reach the browser's storage, when it keeps any.
  pending() {
    return this.kept && this.changed;
  }

  // The host names of the drive's files, by the DOS name Load Drawing shows them under
  // ("MYPLAN~1.KTR" for "My Plan (copy).KTR").
  files() {
    const byName = new Map();
    for (const line of this.rules.driveNames(this.folder).split("\n")) {
      const tab = line.indexOf("\t");
      if (tab > 0) byName.set(line.slice(0, tab), line.slice(tab + 1));
    }
    return byName;
  }

  drawings() {
    return [...this.files().keys()].filter((name) => name.endsWith(".KTR")).sort();
  }

  read(dosName) {
    return this.fs.readFile(this.folder + "/" + this.files().get(dosName));
  }

  // The DOS name a host file of the drive shows under, if any.
  shownName(hostName) {
    for (const [dosName, name] of this.files()) if (name === hostName) return dosName;
    return "";
  }

  // Copies files chosen on the computer into the drive under their own names, which the
  // program shows as it shows any host name (a short name for a long one). `rules` answers
  // with the program's own file check; `agree` asks before a replace. The DOS names copied
  // in, in the order given.
  async open(fileList, rules, agree) {
    const lines = [];
    const taken = [];
    for (const file of fileList) {
      if (!/\.ktr$/i.test(file.name)) {
        lines.push(`"${file.name}" was not copied: only .KTR drawings can be opened.`);
        continue;
      }
      // A name is a name in drive C's own folder: a link or a browser may hand over one with
      // folders in it, which must not reach another folder or another drawing unasked.
      if (/[\/\\\x00-\x1f]/.test(file.name)) {
        lines.push(`"${file.name}" was not copied: a drawing's name holds no folder and no control character.`);
        continue;
      }
      // The host hides a leading dot, and DOS makes no name of blanks and dots alone.
      if (/^\./.test(file.name) || /^[. ]*\.ktr$/i.test(file.name)) {
        lines.push(`"${file.name}" was not copied: DOS shows no name that begins with a dot or holds only blanks and dots.`);
        continue;
      }
      // Before reading: a file of gigabytes would be read whole only to be refused.
      if (file.size > rules.largestDrawing()) {
        lines.push(`"${file.name}" was not copied: it is larger than any Kestrand drawing.`);
        continue;
      }
      const bytes = new Uint8Array(await file.arrayBuffer());
      if (!rules.isDrawing(bytes)) {
        lines.push(`"${file.name}" was not copied: it is not a Kestrand drawing.`);
        continue;
      }
      const existing = this.shownName(file.name);
      if (existing && !agree(`Replace ${existing} in drive C with "${file.name}"?`)) {
        lines.push(`${existing} was kept as it was.`);
        continue;
      }
      // Through a temporary no listing shows, so the old drawing stays whole until the new
      // one is in.
      const temp = this.folder + "/.kestrand-open.$$$";
      this.fs.writeFile(temp, bytes);
      this.fs.rename(temp, this.folder + "/" + file.name);
      const dosName = this.shownName(file.name);
      if (this.kept && !(await this.keep())) {
        lines.push(`${dosName} is in drive C for this visit only: the browser did not keep it.`);
      } else {
        lines.push(`${dosName} is in drive C: load it with Load Drawing.`);
      }
      taken.push(dosName);
    }
    this.say(lines.join(" "));
    return taken;
  }
}
