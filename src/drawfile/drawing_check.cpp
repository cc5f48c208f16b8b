// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawfile/drawing_check.h"

#include <vector>

#include "drawformat/file_bytes.h"
#include "drawformat/file_layout.h"

namespace kestrand::drawfile {

namespace {

// Puts a file through the same read and parse as a load, but into a buffer of its own, so neither
// the screen nor a drawing changes. DrawingRefusal gives an empty string only when both steps
// succeed; for a parse fault, FaultText supplies the words in brackets.
const char* FaultText(drawformat::FileFault fault) {
  using drawformat::FileFault;
  switch (fault) {
    case FileFault::None: return "";
    case FileFault::TooShort: return "too short";
    case FileFault::NoSignature: return "no KT2 signature";
    case FileFault::LengthMismatch: return "its image length does not fit the file";
    case FileFault::BadImage: return "its image is damaged";
    case FileFault::BadScale: return "its scale is damaged";
  }
  return "";
}

}  // namespace

std::string DrawingRefusal(machine::Dos& dos, const std::string& name) {
  const auto bytes = drawformat::ReadDrawingBytes(dos, name);
  if (!bytes.ok()) return "cannot be read";
  // The parser needs room to decode the image into; it is dropped on return.
  std::vector<uint8_t> image(drawformat::kImageBytes);
  const drawformat::ParsedDrawing parsed =
      drawformat::ParseDrawingFile(bytes.value, drawformat::Image(image.data(), drawformat::kImageBytes));
  if (parsed.ok()) return {};
  return std::string("is not a Kestrand drawing (") + FaultText(parsed.fault) + ")";
}

}  // namespace kestrand::drawfile
