// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of the program on drive C over a temporary folder, for the file keys and
// Load Drawing, with readers of what the run left.
#pragma once
#include <sys/stat.h>

#include <string>

#include "drawformat/file_layout.h"
#include "drawformat/image_block.h"
#include "support/script_run.h"

namespace kestrand::testing {

// A new 16-foot drawing in the editor.
inline const std::string kNewDrawing = NewDrawingKeys();

inline std::string Row25(const host::ScriptRun& run) { return TextRow(run.pc->video, 25); }

inline void MakeReadOnly(const TempFolder& drive, const std::string& name) {
  ::chmod((drive / name).c_str(), 0444);
}

// The drawing plane's kept block as a drawing file of that scale and name would hold it.
inline std::string FileOfScreen(const host::ScriptRun& run, int16_t width, char mark, const std::string& base) {
  std::vector<uint8_t> image(drawformat::kImageBytes);
  drawformat::ReadDrawingImage(run.pc->video, drawformat::Image(image.data(), image.size()));
  const auto file = drawformat::BuildDrawingFile(drawformat::ConstImage(image.data(), image.size()), width, mark, base);
  return std::string(file.begin(), file.end());
}

// A drawing file made by hand: pixel row 1 all set, the rest blank, 20 inches wide.
inline std::string HandMadeFile() {
  std::string coded = "\x01";
  coded += std::string("\x03\x50\xFF", 3);                          // 80 bytes of FF
  for (int i = 0; i < 104; ++i) coded += std::string("\x03\xFF\x00", 3);  // 26520 zeros
  coded += std::string("\x03\x78\x00", 3);                          // the last 120
  std::string file = "KT2";
  file += char(coded.size() & 0xFF);
  file += char(coded.size() >> 8);
  return file + coded + "  20\"" + "    HAND";
}

}  // namespace kestrand::testing
