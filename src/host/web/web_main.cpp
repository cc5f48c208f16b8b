// SPDX-License-Identifier: GPL-3.0-or-later
// The program in a web page: drive C in the browser's storage, the virtual printer's
// pages as PDF downloads, and the page's canvas and input through WebHost.
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/first_drawing.h"
#include "app/kestrand.h"
#include "host/printer/page_printer.h"
#include "host/web/first_drawing.h"
#include "host/web/page_bridge.h"
#include "host/web/print_download.h"
#include "host/web/web_host.h"
#include "machine/cp437.h"
#include "machine/dos_names.h"
#include "machine/pc.h"
#include "machine/utf8.h"

namespace {
// Where drive C lives in the page's file system; the browser's storage is mounted there.
constexpr char kDriveFolder[] = "/kestrand/C";

kestrand::machine::Pc* running_pc = nullptr;
kestrand::Kestrand* running_program = nullptr;
// The page's units setting, which it may give before the program runs.
bool metric_offered = false;
std::string row_text;
}  // namespace

// Whether closing the tab now would lose changes, for the browser's question before it goes.
extern "C" EMSCRIPTEN_KEEPALIVE int kestrand_unsaved_changes() {
  return running_program && running_program->unsaved_changes() ? 1 : 0;
}

// The page's setting "Units": whether the next New Drawing offers metric units.
extern "C" EMSCRIPTEN_KEEPALIVE void kestrand_offer_metric(int metric) {
  metric_offered = metric != 0;
  if (running_program) running_program->offer_metric(metric_offered);
}

// Row 0-24 of the screen as UTF-8, for the page's tests and benchmark to see what the
// program shows without reading pixels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kestrand_screen_row(int row) {
  using namespace kestrand::machine;
  row_text.clear();
  if (!running_pc || row < 0 || row >= kTextRows) return row_text.c_str();
  const Video& video = running_pc->video;
  for (int column = 0; column < kTextColumns; ++column) {
    const TextCell& cell = video.graphics() ? video.graphics_cell(video.visible_page(), row, column)
                                            : video.cell(row, column);
    AppendUtf8(row_text, cell.character == 0 ? U' ' : Cp437ToUnicode(cell.character));
  }
  return row_text.c_str();
}

int main() {
  using namespace kestrand;
  host::WebHost web_host;
  machine::Pc pc(web_host);
  pc.printer.attach(std::make_unique<host::PagePrinter>(host::PrinterModel::Pin24, host::DownloadPdfSink()));
  // Without the browser's storage the drive still works for this visit; the page has said
  // that nothing will be kept, and every save fails as on a full disk.
  host::PageMountDrive(kDriveFolder);
  pc.dos.map_drive('C', kDriveFolder);
  Kestrand program(pc);
  program.offer_metric(metric_offered);
  // Opened as from the desktop: a drawing that cannot be opened is named over the menu.
  if (std::string first = host::PageFirstDrawing(); !first.empty()) {
    OpenDesktopDrawing(program, pc.dos, "C:\\", first, machine::dos_names::to_host(first), std::cerr);
  }
  web_host.attach(pc, program);
  running_pc = &pc;
  running_program = &program;
  // The page never powers the PC off: the program ends only by its own QUIT.
  program.run();
  // The PC and the program go with main: the page's calls must no longer reach them.
  running_pc = nullptr;
  running_program = nullptr;
  host::PageProgramEnded();
  return 0;
}
