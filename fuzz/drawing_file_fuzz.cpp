// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a drawing file: the reader must refuse or accept without a fault, and what it
// accepts must write back to a file that reads as the same drawing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "drawformat/file_layout.h"
#include "drawformat/run_coding.h"

namespace {

using namespace kestrand::drawformat;

std::array<uint8_t, kImageBytes> image, back;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> file(data, size);
  const ParsedDrawing parsed = ParseDrawingFile(file, image);
  if (parsed.ok()) {
    const auto again = BuildDrawingFile(image, parsed.scale.screen_width, parsed.scale.unit_mark, "FUZZ");
    const ParsedDrawing reread = ParseDrawingFile(again, back);
    if (!reread.ok() || back != image || reread.scale.screen_width != parsed.scale.screen_width ||
        reread.scale.unit_mark != parsed.scale.unit_mark || again.size() > kFrameBytes + MaxCodedLength(kImageBytes)) {
      __builtin_trap();
    }
  }
  // The bytes as a bare coded string, to an output length the input picks.
  if (size >= 2) {
    const size_t n = (data[0] | (data[1] << 8)) % (kImageBytes + 1);
    DecodeRuns(file.subspan(2), std::span(image.data(), n));
  }
  return 0;
}
