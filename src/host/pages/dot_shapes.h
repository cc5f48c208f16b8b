// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace kestrand::host {

constexpr size_t kShapeSlack = 16;

// The ink of one dot, or of the end of a run of dots, on a square of pixels around its
// centre: drawn once by cairo for each diameter and place within a pixel, then copied
// onto the page wherever a dot of that kind falls.
struct DotShape {
  int size = 0;    // pixels across and down; the centre lies in pixel (reach, reach)
  int reach = 0;   // pixels from the centre's pixel to the edge of the square
  // size * size coverage bytes, 0 none ... 255 full, between kShapeSlack zeros on either
  // side, so that 16 bytes read from up to 15 before any row lie within.
  std::vector<uint8_t> ink;
  const uint8_t* row(int y) const { return ink.data() + kShapeSlack + size_t(y) * size; }
};

enum class DotPart : uint8_t {
  Dot,       // a lone dot
  Run,       // a whole run that starts and ends within one pixel column
  RunStart,  // a run's first dot and the stroke going on to the right
  RunEnd,    // a run's last dot and the stroke coming from the left
};

// Shapes by part, diameter and the centre's place within its pixel (in 1/2160 of a pixel
// at the page's resolution); a page needs a handful of them.
class DotShapes {
 public:
  explicit DotShapes(int dpi) : dpi_(dpi) {}
  int dpi() const { return dpi_; }
  // length: from the first dot's centre to the last's, in paper units (Run only).
  const DotShape& get(DotPart part, int32_t diameter, int32_t phase_x, int32_t phase_y, int32_t length = 0);

 private:
  DotShape draw(DotPart part, int32_t diameter, int32_t phase_x, int32_t phase_y, int32_t length) const;
  int dpi_;
  std::unordered_map<uint64_t, DotShape> shapes_;
  // The last shape found for each slot: most runs of a page take one of a few shapes,
  // found here without the map's hashing. The map's elements never move.
  struct Recent {
    uint64_t key = 0;
    const DotShape* shape = nullptr;
  };
  std::array<Recent, 64> recent_{};
};

}  // namespace kestrand::host
