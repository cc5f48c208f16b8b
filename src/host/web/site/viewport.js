// SPDX-License-Identifier: GPL-3.0-or-later
// The page's fit to the screen: the key bar shown on touch devices (and wherever the user
// asks for it), the F keys on a page of their own where the keys do not all fit, and the
// page kept to the part of the screen the system keyboard leaves while it is open.
"use strict";

(() => {
  const { keybar } = window.kestrandPage;
  const main = document.querySelector("main");
  const toggle = document.getElementById("keys-shown");
  const SMALL_SCREEN_PX = 1024;
  // The system keyboard is open when the visual viewport is this much shorter than the page.
  const KEYBOARD_PX = 120;

  const touchDevice = matchMedia("(pointer: coarse)").matches ||
    (navigator.maxTouchPoints > 0 && Math.min(screen.width, screen.height) <= SMALL_SCREEN_PX);
  function showKeys(shown) {
    keybar.show(shown);
    main.classList.toggle("with-keys", shown);
    toggle.setAttribute("aria-pressed", String(shown));
    fit();
  }
  toggle.addEventListener("click", () => showKeys(!keybar.shown));

  // While the system keyboard is open the page is as high as what the keyboard leaves, so
  // the canvas's bottom row, where text is typed, stays in view (pinch zoom is left alone).
  function followViewport() {
    const view = window.visualViewport;
    const open = view && Math.abs(view.scale - 1) < 0.01 && innerHeight - view.height > KEYBOARD_PX;
    main.style.setProperty("--page-height", open ? `${view.height}px` : "");
    main.style.setProperty("--page-top", open ? `${view.offsetTop}px` : "");
    main.classList.toggle("typing", Boolean(open));
  }

  // The F keys go on a page of their own when, with them, the keys and controls would
  // not fit beside the canvas, or would leave it narrower than the page below it.
  const side = document.getElementById("side");
  const cell = document.getElementById("screen-cell");
  const canvas = document.getElementById("screen");
  const beside = () => side.getBoundingClientRect().left >= cell.getBoundingClientRect().right - 1;
  const short = () => beside() ? side.scrollHeight > side.clientHeight + 1
    : canvas.getBoundingClientRect().width < cell.clientWidth - 2;
  function fit() {
    if (!keybar.shown) return;
    keybar.setPaged(false);
    if (short()) keybar.setPaged(true);
  }

  if (window.visualViewport) {
    visualViewport.addEventListener("resize", () => { followViewport(); fit(); });
    visualViewport.addEventListener("scroll", followViewport);
  }
  addEventListener("resize", fit);
  followViewport();
  showKeys(touchDevice);
})();
