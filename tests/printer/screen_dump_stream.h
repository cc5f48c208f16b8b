#pragma once
// The bytes a print of the drawing plane sends with the default printer codes: the line
// spacing, then one pass of the head per 8-pixel strip of the screen, leftmost strip
// first, each from the bottom pixel row up, each pass ended by CR LF; CR LF after the last.
#include <array>
#include <cstdint>
#include <vector>

namespace kestrand::host::testing {

enum class Quality { Draft, Presentation };

constexpr int kPlaneRowBytes = 80;
constexpr int kPlaneRows = 350;

using Plane = std::vector<uint8_t>;  // 80 bytes a pixel row, the leftmost pixel in bit 7

inline Plane EmptyPlane() { return Plane(size_t(kPlaneRowBytes) * kPlaneRows, 0); }

inline void SetPixel(Plane& plane, int x, int row) {
  plane[size_t(row) * kPlaneRowBytes + x / 8] |= uint8_t(0x80 >> (x % 8));
}

// Each dot of v becomes three dots of a 24-dot column, and the column is sent four times.
inline std::array<uint8_t, 12> ExpandTo24(uint8_t v) {
  uint32_t column = 0;
  for (int bit = 7; bit >= 0; --bit) column = column << 3 | ((v >> bit) & 1 ? 7u : 0u);
  std::array<uint8_t, 12> out{};
  for (int copy = 0; copy < 4; ++copy) {
    out[3 * copy] = uint8_t(column >> 16);
    out[3 * copy + 1] = uint8_t(column >> 8);
    out[3 * copy + 2] = uint8_t(column);
  }
  return out;
}

inline std::vector<uint8_t> ScreenDumpStream(const Plane& plane, Quality quality) {
  const std::vector<uint8_t> spacing = {27, 51, 23};
  const std::vector<uint8_t> pin9 = {27, 42, 6, 188, 2};
  const std::vector<uint8_t> pin24 = {27, 42, 39, 120, 5};
  std::vector<uint8_t> out = spacing;
  for (int k = 0; k < kPlaneRowBytes; ++k) {
    const auto& codes = quality == Quality::Draft ? pin9 : pin24;
    out.insert(out.end(), codes.begin(), codes.end());
    for (int row = kPlaneRows - 1; row >= 0; --row) {
      const uint8_t v = plane[size_t(row) * kPlaneRowBytes + k];
      if (quality == Quality::Draft) {
        const uint8_t sent = v == 13 ? 12 : v;
        out.insert(out.end(), {sent, sent});
      } else {
        const auto columns = ExpandTo24(v);
        out.insert(out.end(), columns.begin(), columns.end());
      }
    }
    out.insert(out.end(), {13, 10});
  }
  out.insert(out.end(), {13, 10});
  return out;
}

}  // namespace kestrand::host::testing
