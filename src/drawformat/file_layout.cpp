// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawformat/file_layout.h"

#include <algorithm>

#include "drawformat/run_coding.h"

namespace kestrand::drawformat {

namespace {

// Builds and reads the bytes of a drawing file. BuildDrawingFile codes the image behind the
// header, then adds the length and the two text fields. ParseDrawingFile goes the other way,
// checking size, signature, length and scale before it decodes, so only a fault found while
// decoding can leave the image half written.
std::string PadLeft(std::string text, size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

bool UnitMark(char c) { return c == kFeetMark || c == kInchMark || c == kMetreMark || c == kCentimetreMark; }

// Leading blanks, then digits up to the mark: the only scale text that is a whole number.
bool ReadScale(std::span<const uint8_t> field, DrawingScale& scale) {
  if (!UnitMark(static_cast<char>(field.back()))) return false;
  size_t i = 0;
  while (i + 1 < field.size() && field[i] == ' ') ++i;
  // Only blanks before the mark, so there is no number.
  if (i + 1 == field.size()) return false;
  int value = 0;
  for (; i + 1 < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    // Four digits at most fit before the mark, so the value can't overflow. A blank after a digit
    // was refused above.
    value = value * 10 + (field[i] - '0');
  }
  if (value < kMinScreenWidth || value > kMaxScreenWidth) return false;
  scale.screen_width = static_cast<int16_t>(value);
  scale.unit_mark = static_cast<char>(field.back());
  return true;
}

}  // namespace

std::string ScaleField(int16_t screen_width, char unit_mark) {
  // The widest case, a blank, 999 and the mark, fills the 5 bytes exactly; 16 feet gives " 16'"
  // and one more blank in front.
  return PadLeft(" " + std::to_string(screen_width) + unit_mark, kScaleFieldBytes);
}

std::string NameField(std::string_view base_name) {
  return PadLeft(std::string(base_name.substr(0, kNameFieldBytes)), kNameFieldBytes);
}

std::string NameProper(std::string_view file_name) {
  const size_t slash = file_name.rfind('\\');
  return std::string(slash == std::string_view::npos ? file_name : file_name.substr(slash + 1));
}

std::string BaseName(std::string_view file_name) {
  const std::string proper = NameProper(file_name);
  // With no dot, find gives npos and the whole name stays. "C:\WORK\PLAN.KTR" gives "PLAN".
  return proper.substr(0, proper.find('.'));
}

std::vector<uint8_t> BuildDrawingFile(ConstImage image, int16_t screen_width, char unit_mark,
                                      std::string_view base_name) {
  // Coded straight into place behind the header, then cut to its length.
  std::vector<uint8_t> file(kFrameBytes + MaxCodedLength(kImageBytes));
  // The coded length is known only now, so N and the trailer must come after this step.
  const size_t n = EncodeRuns(image, std::span(file).subspan(kHeaderBytes));
  std::copy(kSignature.begin(), kSignature.end(), file.begin());
  // Low byte first: 300 is stored as 44, 1.
  file[3] = static_cast<uint8_t>(n & 0xFF);
  file[4] = static_cast<uint8_t>(n >> 8);
  const std::string trailer = ScaleField(screen_width, unit_mark) + NameField(base_name);
  std::copy(trailer.begin(), trailer.end(), file.begin() + static_cast<long>(kHeaderBytes + n));
  file.resize(kFrameBytes + n);
  return file;
}

ParsedDrawing ParseDrawingFile(std::span<const uint8_t> file, Image image) {
  // Must come first: it keeps the header reads inside the file and the subtraction of the trailer
  // from wrapping below zero.
  if (file.size() < kFrameBytes) return {FileFault::TooShort, {}};
  if (!std::equal(kSignature.begin(), kSignature.end(), file.begin())) return {FileFault::NoSignature, {}};
  // A stored length of 32768 or more turns negative here and is refused next.
  const auto n = static_cast<int16_t>(file[3] | (file[4] << 8));
  if (n < 0 || kHeaderBytes + static_cast<size_t>(n) > file.size() - kTrailerBytes) {
    return {FileFault::LengthMismatch, {}};
  }
  DrawingScale scale;
  if (!ReadScale(file.subspan(file.size() - kTrailerBytes, kScaleFieldBytes), scale)) {
    return {FileFault::BadScale, {}};
  }
  // DecodeRuns reports None only when the coded bytes fill the image exactly and none are left
  // over.
  if (DecodeRuns(file.subspan(kHeaderBytes, static_cast<size_t>(n)), image) != DecodeFault::None) {
    return {FileFault::BadImage, {}};
  }
  return {FileFault::None, scale};
}

}  // namespace kestrand::drawformat
