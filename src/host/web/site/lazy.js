// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts the opening menu does not need (the PDF library, printing, links), loaded the
// first time they are, once each.
"use strict";

const KestrandLazy = {
  loading: new Map(),
  load(src) {
    if (!this.loading.has(src)) {
      this.loading.set(src, new Promise((resolve, reject) => {
        const script = document.createElement("script");
        script.src = src;
        script.onload = resolve;
        script.onerror = () => { this.loading.delete(src); reject(new Error(`${src} could not be loaded`)); };
        document.head.appendChild(script);
      }));
    }
    return this.loading.get(src);
  },
};
