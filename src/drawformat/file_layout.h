// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawformat/image_block.h"

namespace kestrand::drawformat {

// A drawing file: "KT2", N (16-bit little-endian), N coded bytes, the scale field, the name
// field; N + 18 bytes in all.
inline constexpr std::string_view kSignature = "KT2";
inline constexpr size_t kHeaderBytes = 5;  // signature and N
inline constexpr size_t kScaleFieldBytes = 5;
inline constexpr size_t kNameFieldBytes = 8;
inline constexpr size_t kTrailerBytes = kScaleFieldBytes + kNameFieldBytes;
inline constexpr size_t kFrameBytes = kHeaderBytes + kTrailerBytes;  // 18
inline constexpr int16_t kMinScreenWidth = 2, kMaxScreenWidth = 999;
inline constexpr char kFeetMark = '\'', kInchMark = '"';
// Metric drawings: metres and centimetres.
inline constexpr char kMetreMark = 'm', kCentimetreMark = 'c';

// " 16'" padded on the left to 5: the width as number-to-text writes it, then the unit.
std::string ScaleField(int16_t screen_width, char unit_mark);
// The base name padded on the left to 8 (cut to 8 should it be longer).
std::string NameField(std::string_view base_name);
// The name without drive and directory: what follows the last backslash.
std::string NameProper(std::string_view file_name);
// The name proper up to its first ".".
std::string BaseName(std::string_view file_name);

// The bytes of a drawing file. The width is 2 to 999 and the mark one of the four unit
// marks, as the new-drawing dialog and the reader guarantee.
std::vector<uint8_t> BuildDrawingFile(ConstImage image, int16_t screen_width, char unit_mark,
                                      std::string_view base_name);

enum class FileFault {
  None,
  TooShort,        // not even room for the header and both fields
  NoSignature,
  LengthMismatch,  // N is negative or the coded image would run into the last 13 bytes
  BadImage,        // the coded image does not decode to exactly the image
  BadScale,        // not a whole number 2 to 999 followed by a unit mark
};

struct DrawingScale {
  int16_t screen_width = 0;
  char unit_mark = kFeetMark;
};

struct ParsedDrawing {
  FileFault fault = FileFault::None;
  DrawingScale scale;  // meaningful only without a fault
  bool ok() const { return fault == FileFault::None; }
};

// Reads a drawing file's bytes into image and scale. The scale comes from the last 13 bytes
// of the file, wherever N puts the end of the coded image, so a file with bytes after the
// name field still loads. On a fault the contents of image are unspecified: decode into a
// scratch image and keep the drawing until this succeeds.
ParsedDrawing ParseDrawingFile(std::span<const uint8_t> file, Image image);

}  // namespace kestrand::drawformat
