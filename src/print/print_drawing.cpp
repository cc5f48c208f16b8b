// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_drawing.h"

#include <optional>
#include <string>

#include "config/config_access.h"
#include "drawformat/image_block.h"
#include "drawing/drawing_status.h"
#include "machine/colours.h"
#include "print/scale_caption.h"
#include "print/screen_dump.h"
#include "ui/key.h"
#include "ui/status_line.h"

namespace kestrand {

namespace colour = machine::colour;
namespace {

constexpr int kMessageColumn = 29;
constexpr int kProgressColumn = 58;
// The caption and the progress message after it, to column 79.
constexpr int kCaptionColumn = 35;
// Messages end here, short of the last column.
constexpr int kMessageEnd = kLastColumn - 1;
constexpr uint8_t kNotBusy = 0x80;

void ClearMessage(StatusLine& row) { row.clear(kMessageColumn, kMessageEnd); }

void CheckThePrinter(machine::Pc& pc) {
  StatusLine row(pc);
  row.notice(tones::kPrinterWarning, kMessageColumn, colour::kLightRed, kCheckPrinter);
  ClearMessage(row);
  pc.console.set_colours(colour::kRed, colour::kBlack);
}

// Nothing cancels the question: only D or P, in either case, ends it.
PrintQuality AskQuality(machine::Pc& pc, const PrinterCodes& codes) {
  machine::Console& console = pc.console;
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.print_at(kStatusLineRow, kMessageColumn, kQualityQuestion);
  if (!codes.Pin24Codes.configured()) return PrintQuality::Draft;
  for (;;) {
    const std::optional<Key> key = ReadKey(pc.keyboard);
    if (!key || !key->is_character()) continue;
    if (const auto quality = QualityFromKey(std::string(1, char(key->character())))) return *quality;
  }
}

void ShowProgressAndCaption(machine::Pc& pc, const Scale& scale, PrintQuality quality) {
  machine::Console& console = pc.console;
  StatusLine row(pc);
  ClearMessage(row);
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.print_at(kStatusLineRow, kProgressColumn,
                   quality == PrintQuality::Draft ? kDraftProgress : kPresentationProgress);
  // Green lies in the drawing plane, so the caption goes onto the paper with the drawing.
  console.set_colours(colour::kGreen, colour::kBlack);
  console.print_at(kStatusLineRow, kCaptionColumn, ScaleCaptionOf(scale.ScreenWidth, scale.unit));
}

// The passes, then the channel closed; false for any failure on the way.
bool SendToPrinter(machine::Pc& pc, const PrinterCodes& codes, PrintQuality quality) {
  machine::PrinterPort& port = pc.printer;
  const auto plane = drawformat::ReadDrawingPlane(pc.video);
  const bool sent = SendScreenDump(plane, codes, quality,
                                   [&port](uint8_t byte) { return port.write(byte) == machine::PrintOutcome::Done; });
  // Closing the channel also after a failed byte: what was sent stays on the paper.
  const bool closed = port.end_job() == machine::PrintOutcome::Done;
  return sent && closed;
}

// The caption, the passes, then the caption taken away again; false when the printer
// failed, with the caption left standing for the warning.
bool PrintAs(machine::Pc& pc, const Scale& scale, const PrinterCodes& codes, PrintQuality quality) {
  ShowProgressAndCaption(pc, scale, quality);
  if (!SendToPrinter(pc, codes, quality)) return false;
  pc.console.set_colours(colour::kGreen, colour::kBlack);
  StatusLine(pc).clear(kCaptionColumn, kMessageEnd);
  pc.console.set_colours(colour::kRed, colour::kBlack);
  return true;
}

bool PrinterReady(machine::Pc& pc) {
  StatusLine row(pc);
  ClearMessage(row);
  return (pc.printer.status() & kNotBusy) != 0;
}

}  // namespace

void PrintDrawing(machine::Pc& pc, const Scale& scale, const ConfigStore& config) {
  if (!PrinterReady(pc)) {
    CheckThePrinter(pc);
    return;
  }
  const PrinterCodes& codes = config.codes();
  const PrintQuality quality = AskQuality(pc, codes);
  if (!PrintAs(pc, scale, codes, quality)) CheckThePrinter(pc);
}

bool PrintPresentation(machine::Pc& pc, const Scale& scale, const ConfigStore& config) {
  if (!PrinterReady(pc)) return false;
  const PrinterCodes& codes = config.codes();
  // Without 24-pin codes F10 asks nothing and prints in draft; so does this.
  const PrintQuality quality = codes.Pin24Codes.configured() ? PrintQuality::Presentation : PrintQuality::Draft;
  return PrintAs(pc, scale, codes, quality);
}

}  // namespace kestrand
