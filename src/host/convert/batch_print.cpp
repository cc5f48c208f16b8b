// SPDX-License-Identifier: GPL-3.0-or-later
#include "host/convert/batch_print.h"

#include "app/shown_drawing.h"
#include "base/quoted.h"
#include "drawfile/drawing_check.h"
#include "host/cli/drawing_place.h"
#include "host/headless/virtual_host.h"
#include "host/printer/make_printer.h"
#include "machine/pc.h"

namespace kestrand::host {

namespace {

// Prints one drawing on a host and PC built for it alone. Returns empty on success, else a reason
// worded to follow the drawing's name in the message of PrintDrawings.
std::string PrintOne(const std::string& drawing, const Options& options) {
  std::string error;
  const auto place = PlaceDrawing(drawing, std::nullopt, error);
  if (!place) return error;
  VirtualClockHost host({});
  machine::Pc pc(host, options.hardware);
  host.attach(pc);
  pc.dos.map_drive('C', place->drive_c);
  // Asked before the printer is attached, so a refused drawing never gets as far as printing.
  if (const std::string refusal = drawfile::DrawingRefusal(pc.dos, place->name); !refusal.empty()) return refusal;
  pc.printer.attach(MakePrinter(options.printer));
  try {
    if (!PrintDrawingFile(pc, place->name)) {
      // A print file's own failure has been told on the line before, in the system's words.
      return PrintsToAFile(options.printer.destination) ? "could not be printed" : "could not be printed (is the printer there?)";
    }
  } catch (const machine::PowerOff&) {
    // The host was given no script, so a wait for a key ends the run as PowerOff instead of
    // hanging.
    return "stopped the program, which waited for a key";
  }
  return {};
}

}  // namespace

size_t PrintDrawings(const Options& options, std::ostream& err) {
  size_t failures = 0;
  for (const std::string& drawing : options.drawings) {
    // A failure is counted and reported, and the remaining drawings still get their turn.
    if (const std::string problem = PrintOne(drawing, options); !problem.empty()) {
      ++failures;
      err << "kestrand: " << base::Quoted(drawing) << " " << problem << "\n";
    }
  }
  return failures;
}

}  // namespace kestrand::host
