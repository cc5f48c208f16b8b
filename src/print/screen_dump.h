// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "config/printer_codes.h"
#include "machine/video.h"

namespace kestrand {

enum class PrintQuality {
  Draft,         // 9-pin codes, a pixel is 1 dot by 2 columns
  Presentation,  // 24-pin codes, a pixel is 3 dots by 4 columns
};

// The answer a key gives to "Draft or Presentation quality? (D/P)", in either case; other
// keys give none and the question stays.
std::optional<PrintQuality> QualityFromKey(const std::string& key);

// Takes one byte for the printer; false when it failed, which ends the print at once.
using PrinterSink = std::function<bool(uint8_t)>;

// The whole screen dump, turned a quarter turn: the spacing codes, then one pass per
// 8-pixel strip from the left, each its pass codes, the strip's rows from the bottom up
// and CR LF, then a closing CR LF. The codes go out as they are. False when the sink
// failed; nothing is sent after the failing byte. `DrawingPlane` is the whole of plane 1.
bool SendScreenDump(std::span<const uint8_t, machine::kPlaneBytes> drawing_plane, const PrinterCodes& codes,
                    PrintQuality quality, const PrinterSink& sink);

}  // namespace kestrand
