#include "drawfile/drawing_check.h"

#include <vector>

#include "drawfile/file_bytes.h"
#include "drawfile/file_layout.h"

namespace kestrand::drawfile {

namespace {

const char* FaultText(FileFault fault) {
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

std::string DrawingRefusal(platform::Dos& dos, const std::string& name) {
  const auto bytes = ReadDrawingBytes(dos, name);
  if (!bytes.ok()) return "cannot be read";
  std::vector<uint8_t> image(kImageBytes);
  const ParsedDrawing parsed = ParseDrawingFile(bytes.value, Image(image.data(), kImageBytes));
  if (parsed.ok()) return {};
  return std::string("is not a Kestrand drawing (") + FaultText(parsed.fault) + ")";
}

}  // namespace kestrand::drawfile
