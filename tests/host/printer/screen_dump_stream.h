// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bytes a print of a drawing plane sends with the default printer codes, made by the
// program's own screen dump.
#include <array>
#include <cstdint>
#include <vector>

#include "config/printer_codes.h"
#include "machine/video.h"
#include "print/screen_dump.h"

namespace kestrand::host::testing {

using Plane = std::array<uint8_t, machine::kPlaneBytes>;  // the leftmost pixel in bit 7

inline Plane EmptyPlane() { return Plane{}; }

inline void SetPixel(Plane& plane, int x, int row) {
  plane[size_t(row) * machine::kBytesPerRow + x / 8] |= uint8_t(0x80 >> (x % 8));
}

inline std::vector<uint8_t> ScreenDumpStream(const Plane& plane, PrintQuality quality) {
  std::vector<uint8_t> out;
  SendScreenDump(plane, DefaultPrinterCodes(), quality, [&out](uint8_t byte) {
    out.push_back(byte);
    return true;
  });
  return out;
}

}  // namespace kestrand::host::testing
