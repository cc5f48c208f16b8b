// SPDX-License-Identifier: GPL-3.0-or-later
// The page as an installed app: the service worker that keeps it offline, word of a new
// version waiting, and the drawings the system launches the installed page with.
"use strict";

const KestrandInstalled = {
  // Once the program has started, so that the worker's download of the whole site never
  // slows the first start.
  register(say) {
    if (!("serviceWorker" in navigator)) return;
    const ready = () => say("A new version is ready: it starts the next time Kestrand is opened, once every tab and window of this one is closed.");
    navigator.serviceWorker.register("service-worker.js").then((registration) => {
      // A first install has nothing to replace; only a worker after one is a new version.
      const watch = (worker) => worker && worker.addEventListener("statechange", () => {
        if (worker.state === "installed" && navigator.serviceWorker.controller) ready();
      });
      if (registration.waiting && navigator.serviceWorker.controller) ready();
      watch(registration.installing);
      registration.addEventListener("updatefound", () => watch(registration.installing));
    }).catch((error) => console.warn(`The page will not work offline: ${error.message}`));
  },

  // `take` gets the files of every launch that brings any (the system's "Open with").
  launches(take) {
    if (!window.launchQueue) return;
    window.launchQueue.setConsumer((params) => {
      if (params.files && params.files.length) take(params.files);
    });
  },
};
