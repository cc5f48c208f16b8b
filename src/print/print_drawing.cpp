#include "print/print_drawing.h"

#include <array>
#include <optional>
#include <string>

#include "config/config_access.h"
#include "config/pin24_rules.h"
#include "drawing/status_line.h"
#include "platform/colours.h"
#include "print/scale_caption.h"
#include "print/screen_dump.h"
#include "ui/key.h"

namespace kestrand {

namespace colour = platform::colour;
namespace {

constexpr int kMessageColumn = 29;
constexpr int kMessageWidth = 51;  // columns 29 to 79
constexpr int kProgressColumn = 58;
constexpr int kCaptionColumn = 35;
constexpr int kCaptionWidth = 45;  // columns 35 to 79: the caption and the progress message
constexpr uint8_t kNotBusy = 0x80;
constexpr double kWarningHz = 5000, kWarningTicks = 2.5;

void ClearMessage(platform::Console& console) {
  console.locate(kStatusRow, kMessageColumn);
  console.print(std::string(kMessageWidth, ' '));
}

void CheckThePrinter(Program& p) {
  platform::Console& console = p.pc.console;
  p.pc.speaker.tone(kWarningHz, kWarningTicks);
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.print_at(kStatusRow, kMessageColumn, kCheckPrinter);
  WaitForKey(p.pc.keyboard);
  ClearMessage(console);
  console.set_colours(colour::kRed, colour::kBlack);
}

// Nothing cancels the question: only D or P, in either case, ends it.
PrintQuality AskQuality(Program& p, const PrinterCodes& codes) {
  platform::Console& console = p.pc.console;
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.print_at(kStatusRow, kMessageColumn, kQualityQuestion);
  if (!Pin24Configured(codes.Pin24Codes)) return PrintQuality::Draft;
  for (;;) {
    const std::optional<Key> key = ReadKey(p.pc.keyboard);
    if (!key || !key->is_character()) continue;
    if (const auto quality = QualityFromKey(std::string(1, char(key->character())))) return *quality;
  }
}

void ShowProgressAndCaption(Program& p, PrintQuality quality) {
  platform::Console& console = p.pc.console;
  ClearMessage(console);
  console.set_colours(colour::kLightRed, colour::kBlack);
  console.print_at(kStatusRow, kProgressColumn,
                   quality == PrintQuality::Draft ? kDraftProgress : kPresentationProgress);
  // Green lies in the drawing plane, so the caption goes onto the paper with the drawing.
  console.set_colours(colour::kGreen, colour::kBlack);
  console.print_at(kStatusRow, kCaptionColumn, ScaleCaption(p.scale.ScreenWidth, p.scale.UnitMark));
}

std::array<uint8_t, platform::kPlaneBytes> ReadDrawingPlane(platform::Video& video) {
  std::array<uint8_t, platform::kPlaneBytes> plane;
  video.out(0x3CE, 4);  // graphics controller: Read Map Select
  video.out(0x3CF, 1);
  video.read_block(0, plane);
  video.out(0x3CF, 0);  // back to the BIOS default so later readers see plane 0
  return plane;
}

// The passes, then the channel closed; false for any failure on the way.
bool SendToPrinter(Program& p, const PrinterCodes& codes, PrintQuality quality) {
  platform::PrinterPort& port = p.pc.printer;
  const auto plane = ReadDrawingPlane(p.pc.video);
  const bool sent = SendScreenDump(plane, codes, quality,
                                   [&port](uint8_t byte) { return port.write(byte) == platform::PrintOutcome::Done; });
  // Closing the channel also after a failed byte: what was sent stays on the paper.
  const bool closed = port.end_job() == platform::PrintOutcome::Done;
  return sent && closed;
}

// The caption, the passes, then the caption taken away again; false when the printer
// failed, with the caption left standing for the warning.
bool PrintAs(Program& p, const PrinterCodes& codes, PrintQuality quality) {
  platform::Console& console = p.pc.console;
  ShowProgressAndCaption(p, quality);
  if (!SendToPrinter(p, codes, quality)) return false;
  console.set_colours(colour::kGreen, colour::kBlack);
  console.locate(kStatusRow, kCaptionColumn);
  console.print(std::string(kCaptionWidth, ' '));
  console.set_colours(colour::kRed, colour::kBlack);
  return true;
}

bool PrinterReady(Program& p) {
  ClearMessage(p.pc.console);
  return (p.pc.printer.status() & kNotBusy) != 0;
}

}  // namespace

void PrintDrawing(Program& p) {
  if (!PrinterReady(p)) {
    CheckThePrinter(p);
    return;
  }
  PrinterCodes codes;
  ConfigAccess(p.config, p.pc.dos, codes, ConfigMode::Get);
  const PrintQuality quality = AskQuality(p, codes);
  if (!PrintAs(p, codes, quality)) CheckThePrinter(p);
}

bool PrintPresentation(Program& p) {
  if (!PrinterReady(p)) return false;
  PrinterCodes codes;
  ConfigAccess(p.config, p.pc.dos, codes, ConfigMode::Get);
  // Without 24-pin codes F10 asks nothing and prints in draft; so does this.
  const PrintQuality quality = Pin24Configured(codes.Pin24Codes) ? PrintQuality::Presentation : PrintQuality::Draft;
  return PrintAs(p, codes, quality);
}

}  // namespace kestrand
