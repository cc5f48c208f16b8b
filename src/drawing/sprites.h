#pragma once
#include <array>
#include <cstdint>

namespace kestrand {

struct Program;

// The two 6 x 6 XOR images, as little-endian words the way the block calls take them.
struct Sprites {
  std::array<uint16_t, 16> StartMarker{};
  std::array<uint16_t, 16> CursorSprite{};
};

void BuildSprites(Sprites& sprites);
// XORs a sprite at a logical point; skipped when it would not lie wholly inside the
// drawing area.
void DrawSprite(Program& p, const std::array<uint16_t, 16>& sprite, float x, float y);
// The start marker and the cursor sprite, both XORed: called once to remove, once to restore.
void ToggleMarkers(Program& p);

}  // namespace kestrand
