// SPDX-License-Identifier: GPL-3.0-or-later
// The page's "Units" setting: whether New Drawing offers metres and centimetres beside
// feet and inches. The browser remembers it; until it is first set, the reader's region
// decides.
"use strict";

class KestrandUnits {
  // The first language tag that names a region decides: feet and inches in the US,
  // Liberia and Myanmar, metric everywhere else. A bare "en" counts as the US; with no
  // region named at all the program's own feet and inches stay.
  static ofLanguages(languages) {
    for (const tag of languages || []) {
      let locale;
      try { locale = new Intl.Locale(tag); } catch { continue; }
      if (locale.region) return KestrandUnits.imperialRegions.has(locale.region) ? "imperial" : "metric";
      if (locale.language === "en") return "imperial";
    }
    return "imperial";
  }

  // `changed` runs after the user picks a value (the page gives the canvas the keys back).
  constructor(select, changed) {
    this.select = select;
    this.module = null;
    let kept = null;
    try { kept = localStorage.getItem(KestrandUnits.storageKey); } catch { /* no storage: this visit only */ }
    select.value = kept === "metric" || kept === "imperial" ? kept : KestrandUnits.ofLanguages(navigator.languages);
    select.addEventListener("change", () => {
      try { localStorage.setItem(KestrandUnits.storageKey, select.value); } catch { /* kept for this visit */ }
      this.tell();
      changed();
    });
  }

  // The program reads the setting when New Drawing opens.
  attach(module) {
    this.module = module;
    this.tell();
  }

  tell() {
    if (this.module) this.module._kestrand_offer_metric(this.select.value === "metric" ? 1 : 0);
  }
}
KestrandUnits.imperialRegions = new Set(["US", "LR", "MM"]);
KestrandUnits.storageKey = "kestrand-units";
