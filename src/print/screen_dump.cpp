// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/screen_dump.h"

#include "print/expand_pins.h"

namespace kestrand {
namespace {

constexpr uint8_t kCarriageReturn = 13;
constexpr uint8_t kLineFeed = 10;
// Draft never sends a column byte of 13, a carriage return: it goes out as 12, losing its
// bottom dot, as draft prints always have. Presentation bytes go out as they are.
constexpr uint8_t kDraftAvoided = 13;
constexpr uint8_t kDraftInstead = 12;
constexpr int kDraftColumnsPerRow = 2;

// Stops at the first byte the sink refuses. The cast keeps codes above 127 intact where char is
// signed.
bool SendBytes(const std::string& bytes, const PrinterSink& sink) {
  for (const char byte : bytes) {
    if (!sink(static_cast<uint8_t>(byte))) return false;
  }
  return true;
}

bool SendLineEnd(const PrinterSink& sink) { return sink(kCarriageReturn) && sink(kLineFeed); }

// One screen byte becomes one group of print columns: two equal bytes in draft, twelve bytes
// forming four equal columns in presentation.
bool SendRow(uint8_t v, PrintQuality quality, const PrinterSink& sink) {
  if (quality == PrintQuality::Presentation) {
    for (const uint8_t byte : ExpandTo24Pins(v)) {
      if (!sink(byte)) return false;
    }
    return true;
  }
  if (v == kDraftAvoided) v = kDraftInstead;
  for (int i = 0; i < kDraftColumnsPerRow; ++i) {
    if (!sink(v)) return false;
  }
  return true;
}

}  // namespace

std::optional<PrintQuality> QualityFromKey(const std::string& key) {
  if (key == "D" || key == "d") return PrintQuality::Draft;
  if (key == "P" || key == "p") return PrintQuality::Presentation;
  return std::nullopt;
}

// Prints the screen turned a quarter clockwise: each pass takes one byte column, starting at the
// left edge, and walks it from the bottom row up, so the eight pixels of a byte stand vertically
// under the print head. Any refused byte ends the dump at once with false, leaving the caller to
// close the job.
bool SendScreenDump(std::span<const uint8_t, machine::kPlaneBytes> drawing_plane, const PrinterCodes& codes,
                    PrintQuality quality, const PrinterSink& sink) {
  const std::string pass_codes = quality == PrintQuality::Draft ? codes.Pin9Codes : codes.Pin24Codes.text();
  if (!SendBytes(codes.SpacingCodes, sink)) return false;
  for (int k = 0; k < machine::kBytesPerRow; ++k) {
    // The pass codes are repeated ahead of each pass's column bytes, whereas the spacing codes go
    // out once.
    if (!SendBytes(pass_codes, sink)) return false;
    for (int r = machine::kScreenHeightPx - 1; r >= 0; --r) {
      if (!SendRow(drawing_plane[r * machine::kBytesPerRow + k], quality, sink)) return false;
    }
    if (!SendLineEnd(sink)) return false;
  }
  // One more line end follows the one that closed the last pass.
  return SendLineEnd(sink);
}

}  // namespace kestrand
