// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/sdl/window_host.h"

#include <SDL.h>

#include <iostream>

#include "app/first_drawing.h"
#include "app/kestrand.h"
#include "host/cli/drives.h"
#include "host/cli/dropped_drawing.h"
#include "host/cli/end_signals.h"
#include "host/desktop/measurement.h"
#include "host/cli/outputs.h"
#include "host/desktop/trash.h"
#include "host/printer/make_printer.h"
#include "host/sdl/audio.h"
#include "host/sdl/display.h"
#include "host/sdl/sdl_host.h"
#include "machine/pc.h"

namespace kestrand::host {
namespace {

// When the program ends by itself, what it left on the text screen is what a DOS prompt
// would have shown below it (the hardware message, say); the window closes, so it goes
// to standard output instead.
void PrintLeftOverText(const machine::Video& video) {
  if (video.graphics()) return;
  std::vector<std::string> rows;
  for (int row = 0; row < machine::kTextRows; ++row) {
    std::string text = ScreenRowText(video, row);
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  for (const std::string& row : rows) std::cout << row << "\n";
}

}  // namespace

int RunWindow(const Options& options) {
  SdlHost host;
  machine::Pc pc(host, options.hardware);
  pc.printer.attach(MakePrinter(options.printer, std::cout, std::cerr, [&host] { host.outside_wait(); },
                                [&host](const std::string& where) { host.tell("printed to " + where); }));
  pc.discard = DesktopTrash(std::cerr);
  std::string error;
  if (!MapDrives(options, pc.dos, error)) {
    std::cerr << "kestrand: " << error << "\n";
    return 1;
  }
  // Ours before SDL starts, so that SDL leaves SIGTERM and SIGINT to us.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const EndSignals signals(Interrupt::Asks);
  const auto display = Display::Open(error);
  if (!display) {
    std::cerr << "kestrand: cannot open a window (" << error << "); use --headless to run without a display\n";
    return 1;
  }
  SpeakerAudio audio;
  Kestrand program(pc);
  program.offer_metric(MetricOffered(options));
  if (!options.unopened.empty()) {
    RefuseDesktopDrawing(program, options.drawings.front(), options.unopened, std::cerr);
  } else if (const auto& first = options.first_drawing; first && options.desktop) {
    OpenDesktopDrawing(program, pc.dos, first->folder, first->name, options.drawings.front(), std::cerr);
  } else if (first) {
    OpenFirstDrawing(program, pc.dos, first->folder, first->name, std::cerr);
  }
  host.attach(pc, program, *display, audio, DriveCFixed(options));
  try {
    program.run();
  } catch (const machine::PowerOff& off) {
    return off.exit_code;
  }
  PrintLeftOverText(pc.video);
  return 0;
}

}  // namespace kestrand::host
