// SPDX-License-Identifier: GPL-3.0-or-later
// The line over the canvas from the first paint until the program's first picture, and
// what it says when the program cannot start here.
"use strict";

const KestrandLoading = {
  // The module's start, refused at once where this browser cannot run it.
  start(begin) {
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
      return Promise.reject(new Error("this browser cannot run WebAssembly: open the page in a current Chrome, Edge, Firefox or Safari"));
    }
    if (typeof StartKestrand !== "function") {
      return Promise.reject(new Error("its script (kestrand.js) was not loaded: something blocks it, or the site is incomplete"));
    }
    return begin().catch((error) => {
      throw new Error(`its program could not be loaded (${error.message || error}); reload the page to try again`);
    });
  },
  // Returns false, for the page to note that the line is gone.
  done() {
    document.getElementById("loading").hidden = true;
    return false;
  },
  failed(error) {
    const line = document.getElementById("loading");
    line.textContent = `Kestrand could not start: ${error.message || error}.`;
    line.classList.add("failed");
    line.hidden = false;
  },
};
