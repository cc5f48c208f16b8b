// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "machine/frame.h"
#include "machine/keyboard.h"

namespace kestrand::host {

// The calls into the page's script (site/page.js). Those that wait hand control back to
// the browser until their promise settles, and the program goes on where it stopped.

// Waits until an input event arrives or ms milliseconds have passed (0: only lets the
// browser run what is due).
void PageWait(int ms);
// Shows a frame on the canvas.
void PagePaint(const machine::Frame& frame);
void PageTone(double frequency_hz, double seconds);
// Drive C from the browser's storage into the folder, before the program starts; false
// when the browser refuses storage (the page then says so).
bool PageMountDrive(const char* folder);
// Whether the program changed anything in drive C since the last sync.
bool PageDriveChanged();
// Drive C into the browser's storage; false when it could not be kept there.
bool PageSyncDrive();
// The dots of one job's pages as a PDF download; false when it could not be made.
// runs holds five numbers for each dot run (x, y, pitch, count, diameter); page_runs the
// number of runs on each page.
bool PageOfferPrint(const int32_t* runs, const int32_t* page_runs, size_t pages);
// What the program reads keys for now (a paste goes only into a text field, and only as
// far as its room; the page's command buttons only to the editor's next command).
void PageReading(const machine::KeyReading& reading);
// The tab's title, and whether F2 can save the drawing under its name.
void PageTitle(const std::string& title, bool named);
// The program has ended by itself.
void PageProgramEnded();

}  // namespace kestrand::host
